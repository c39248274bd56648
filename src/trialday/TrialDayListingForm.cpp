/*
 * Base dialog for trial-day listings: option widgets sit to the left of a column with Get Report
 * and Close. Get Report builds the listing and embeds it as a TextListingWindow inside this
 * dialog. A failure while building is reported through the data's messages by runGuarded rather
 * than escaping the click.
 */
#include "trialday/TrialDayListingForm.h"

#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "ui/TextListingWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TrialDayListingForm::TrialDayListingForm(Tdmod& data, const QString& caption,
                                         const QString& closeCaption, QWidget* parent)
    : QDialog(parent), data_(data), options_(new QHBoxLayout),
      getReport_(new QPushButton(QStringLiteral("Get Report"), this)),
      close_(new QPushButton(closeCaption, this)), hint_(new QLabel(kHint, this))
{
    setWindowTitle(caption);
    hint_->setWordWrap(true);
    hint_->hide();
    connect(getReport_, &QPushButton::clicked, this,
            [this] { runGuarded(data_.messages(), [this] { Button2Click(); }); });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(getReport_);
    buttons->addWidget(close_);
    buttons->addStretch();
    options_->addStretch();
    options_->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options_);
    layout->addWidget(hint_);
    resize(900, 420);
}

void TrialDayListingForm::addOption(QWidget* option)
{
    // The row ends with a stretch and the button column, so inserting at count() - 2 keeps each
    // new option before both, in the order added.
    options_->insertWidget(options_->count() - 2, option);
}

void TrialDayListingForm::setPatienceText(const QString& text)
{
    patience_ = new QLabel(text, this);
    patience_->setObjectName(QStringLiteral("patience"));
    patience_->hide();
    static_cast<QVBoxLayout*>(layout())->addWidget(patience_);
}

void TrialDayListingForm::Button2Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor hides the patience text and restores the cursor even when build() throws.
    struct Restore {
        QLabel* patience;
        ~Restore()
        {
            if (patience)
                patience->hide();
            QApplication::restoreOverrideCursor();
        }
    } restore{patience_};
    if (patience_) {
        patience_->show();
        patience_->repaint(); // seen before the data is gathered
    }
    const RichListing built = build();
    // Deleting the previous listing makes a repeated Get Report replace it instead of stacking a
    // second one.
    delete listing_;
    // The listing lives inside this window; its Exit and Close close it.
    listing_ = new TextListingWindow(data_.messages(), built, this);
    // Qt::Widget turns the dialog into a child widget of this window rather than a separate
    // top-level window.
    listing_->setWindowFlags(Qt::Widget);
    connect(listing_, &QDialog::accepted, this, &QDialog::accept);
    static_cast<QVBoxLayout*>(layout())->addWidget(listing_, 1);
    listing_->show();
    hint_->show();
    // The window grows to at least 720 pixels high but never shrinks.
    resize(width(), std::max(height(), 720));
}
