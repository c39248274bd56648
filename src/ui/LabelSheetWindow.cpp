/*
 * Builds the window shown before a label run and carries out its two actions. print() and
 * saveAsPdf() both ask the caller's Labels callback for the run from the start position chosen in
 * the LabelStartWidget, then hand that run to the printer or the PDF writer. When that succeeds,
 * finish() tells the done message and accepts the dialog. Until setLabels gives a callback, both
 * actions do nothing.
 */
#include "ui/LabelSheetWindow.h"

#include "storage/CommandGuard.h"
#include "storage/Messages.h"
#include "ui/LabelSheetButtonsWidget.h"
#include "ui/LabelStartWidget.h"
#include "ui/PrinterDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LabelSheetWindow::LabelSheetWindow(Messages& messages, const QString& caption,
                                   const LabelStock& stock, const LabelSheetTexts& texts,
                                   QWidget* parent)
    : QDialog(parent), messages_(messages), intro_(new QLabel(this)),
      start_(new LabelStartWidget(stock, this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    intro_->setWordWrap(true);
    intro_->hide();
    layout->addWidget(intro_);
    // Only the count lines the caller filled in are shown; an empty one adds no blank label to the
    // layout.
    for (const QString& line : {texts.count, texts.sheets, texts.lastSheet})
        if (!line.isEmpty())
            layout->addWidget(new QLabel(line, this));
    layout->addWidget(new QLabel("Insert the labels in your printer ", this));

    layout->addWidget(new QLabel("Select the Label to start printing with", this));
    layout->addWidget(new QLabel(stock.caption, this));
    layout->addWidget(new QLabel(stock.layoutText(), this));
    layout->addWidget(start_);

    layout->addWidget(new LabelSheetButtonsWidget(
        this, messages_, QStringLiteral("Print "), QStringLiteral("Cancel "), [this] { print(); },
        [this] { saveAsPdf(); }, this));
}

void LabelSheetWindow::setIntroText(const QString& text)
{
    intro_->setText(text);
    intro_->setVisible(!text.isEmpty());
}

int LabelSheetWindow::startLabel() const
{
    return start_->startLabel();
}

LabelPosition LabelSheetWindow::startPosition() const
{
    return start_->startPosition();
}

QAbstractButton* LabelSheetWindow::startButton(int label) const
{
    return start_->startButton(label);
}

void LabelSheetWindow::showEvent(QShowEvent* event)
{
    // Every opening starts from the first label: a partly used sheet is a
    // choice made for one run only.
    start_->startAtFirst();
    QDialog::showEvent(event);
}

void LabelSheetWindow::finish()
{
    if (!doneMessage_.isEmpty())
        messages_.inform(doneMessage_);
    accept();
}

void LabelSheetWindow::print()
{
    if (!labels_)
        return;
    // With no outcome, or when the device failed, the window stays open and nothing more is told
    // here. An aborted job with no aborted message falls through to the second branch and finishes
    // as if printed.
    const auto outcome = printOnChosenPrinter(labels_(startPosition()), messages_, this);
    if (outcome && outcome->aborted && !abortedMessage_.isEmpty())
        messages_.inform(abortedMessage_);
    else if (outcome && !outcome->deviceFailed)
        finish();
}

void LabelSheetWindow::saveAsPdf()
{
    if (labels_ && askAndWrite(labels_(startPosition()), PrintFormat::Pdf, messages_))
        finish();
}
