/*
 * Dialog that reads the check-in envelope rows and writes them to the work table as soon as it is
 * constructed, before anything is shown, then lets the user pick a format with four linked check
 * boxes. Begin adds a second stacked page with the count lines, a start-position picker and the
 * print buttons. print and saveAsPdf each build a fresh LabelRun from the same rows, the current
 * format and the picked start. start_ is set only in begin, so both depend on begin having run.
 */
#include "labels/CheckInLabs2Form1.h"

#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "ui/LabelSheetButtonsWidget.h"
#include "ui/LabelStartWidget.h"
#include "ui/PrinterDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TCheckInLabs2Form1::TCheckInLabs2Form1(Tdmod& data, QWidget* parent)
    : QDialog(parent), data_(data), messages_(data.messages()), pages_(new QStackedWidget(this))
{
    setWindowTitle(QStringLiteral("Check-In Envelope Labels"));
    // The rows are read once here, and the counts and every run use them for the life of the
    // dialog.
    envelopes_ = CheckInLabels::envelopes(data);
    CheckInLabels::writeWorkFile(data, *envelopes_);

    auto* first = new QWidget(pages_);
    auto* layout = new QVBoxLayout(first);
    auto* formats = new QGroupBox("Select Label Format", first);
    auto* boxes = new QVBoxLayout(formats);
    withArmbands_ = new QCheckBox("With Armband #'s", formats);
    ownerOnly_ = new QCheckBox("Owner's Name Only", formats);
    thirty_ = new QCheckBox("30 labels per page", formats);
    eighty_ = new QCheckBox("80 labels per page", formats);
    for (QCheckBox* box : {withArmbands_, ownerOnly_, thirty_, eighty_}) {
        boxes->addWidget(box);
        // Every box routes through keepOptionsApart, which toggles other boxes itself; settling_
        // stops those nested toggles from re-entering.
        connect(box, &QCheckBox::toggled, this, [this, box] { keepOptionsApart(box); });
    }
    // This is checked after the connections exist, so keepOptionsApart runs, checks thirty_,
    // leaves eighty_ unchecked and unchecks ownerOnly_.
    withArmbands_->setChecked(true);
    layout->addWidget(formats);
    auto* samples = new QHBoxLayout;
    auto* withDogs = new QGroupBox(first);
    auto* withDogsLines = new QVBoxLayout(withDogs);
    // Fixed sample texts that show the two looks; nothing here is read from the show.
    withDogsLines->addWidget(new QLabel("<b>Lee, Ann</b>", withDogs));
    withDogsLines->addWidget(new QLabel("  101  Meadowlark Quick Silver", withDogs));
    withDogsLines->addWidget(new QLabel("  102  Birchwood Tam O'Shanter", withDogs));
    auto* nameOnly = new QGroupBox(first);
    (new QVBoxLayout(nameOnly))->addWidget(new QLabel("<b>Lee, Ann</b>", nameOnly));
    samples->addWidget(withDogs);
    samples->addWidget(nameOnly);
    layout->addLayout(samples);
    layout->addWidget(
        new QLabel("Use these labels to prepare Self-Check-In Envelopes for your trial.  ", first));
    auto* buttons = new QHBoxLayout;
    auto* beginButton = new QPushButton("Begin", first);
    auto* close = new QPushButton("Close", first);
    buttons->addStretch();
    buttons->addWidget(beginButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(beginButton, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { begin(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    pages_->addWidget(first);
    (new QVBoxLayout(this))->addWidget(pages_);
}

// Keeps the boxes in one of three states: armbands on 30, owner on 30, or owner on 80. For
// example, checking eighty_ unchecks thirty_, then withArmbands_, then checks ownerOnly_.
// Unchecking ownerOnly_ after that brings back armbands on 30.
void TCheckInLabs2Form1::keepOptionsApart(QCheckBox* changed)
{
    // The setChecked calls below emit toggled again; those nested calls return here.
    if (settling_)
        return;
    settling_ = true;
    const auto armbandsOnThirty = [this] {
        thirty_->setChecked(true);
        eighty_->setChecked(false);
    };
    if (changed == withArmbands_ && withArmbands_->isChecked())
        armbandsOnThirty();
    // The two content boxes work as a pair: checking one unchecks the other, and going back to
    // armbands also forces 30 per page.
    if (changed == ownerOnly_) {
        withArmbands_->setChecked(!ownerOnly_->isChecked());
        if (withArmbands_->isChecked())
            armbandsOnThirty();
    }
    if (changed == thirty_)
        eighty_->setChecked(!thirty_->isChecked());
    if (changed == eighty_)
        thirty_->setChecked(!eighty_->isChecked());
    // The armband lines need the larger labels: they and 80 per page never
    // go together.
    if (eighty_->isChecked())
        withArmbands_->setChecked(false);
    // Run last, so ownerOnly_ is always the opposite of withArmbands_ after any change, including
    // the one forced by 80 per page.
    ownerOnly_->setChecked(!withArmbands_->isChecked());
    settling_ = false;
}

CheckInLabels::Format TCheckInLabs2Form1::format() const
{
    if (withArmbands_->isChecked())
        return CheckInLabels::Format::WithArmbands;
    // Without armbands the format depends only on eighty_.
    return eighty_->isChecked() ? CheckInLabels::Format::OwnerOnly80
                                : CheckInLabels::Format::OwnerOnly30;
}

int TCheckInLabs2Form1::envelopeCount() const
{
    return envelopes_->rowCount();
}

QStringList TCheckInLabs2Form1::countLines() const
{
    QStringList lines;
    for (const QLabel* label : countLabels_)
        lines << label->text();
    return lines;
}

void TCheckInLabs2Form1::begin()
{
    // The texts and the start picker use the format chosen when Begin is pressed.
    const LabelStock& stock = CheckInLabels::stockOf(format());
    const LabelSheetTexts texts =
        CheckInLabels::sheetTexts(envelopes_->rowCount(), stock.labelsPerSheet());
    auto* page = new QWidget(pages_);
    auto* layout = new QVBoxLayout(page);
    // Cleared so that countLines reports only the lines of this page.
    countLabels_.clear();
    // Empty lines, such as an absent last-sheet line, get no label.
    for (const QString& line : {texts.count, texts.sheets, texts.lastSheet}) {
        if (line.isEmpty())
            continue;
        countLabels_ << new QLabel(line, page);
        layout->addWidget(countLabels_.last());
    }
    layout->addWidget(
        new QLabel(stock.labelsPerSheet() == 80
                       ? "Specify the Column and Row of the Label to start printing with"
                       : "Select the Label to start printing with",
                   page));
    start_ = new LabelStartWidget(stock, page);
    start_->startAtFirst();
    layout->addWidget(start_);
    layout->addWidget(new LabelSheetButtonsWidget(
        this, messages_, QStringLiteral("Print"), QStringLiteral("Cancel"), [this] { print(); },
        [this] { saveAsPdf(); }, page));
    pages_->addWidget(page);
    pages_->setCurrentWidget(page);
}

void TCheckInLabs2Form1::print()
{
    // An empty outcome returns without any message.
    const auto outcome = printOnChosenPrinter(
        CheckInLabels::labels(envelopes_, format(), start_->startPosition()), messages_, this);
    if (!outcome)
        return;
    // An aborted job reports kAborted. When the device failed, neither message is shown here;
    // otherwise kDone.
    if (outcome->aborted)
        messages_.inform(CheckInLabels::kAborted);
    else if (!outcome->deviceFailed)
        messages_.inform(CheckInLabels::kDone);
}

void TCheckInLabs2Form1::saveAsPdf()
{
    // kDone is shown only when askAndWrite reports success.
    if (askAndWrite(CheckInLabels::labels(envelopes_, format(), start_->startPosition()),
                    PrintFormat::Pdf, messages_))
        messages_.inform(CheckInLabels::kDone);
}

void openCheckInLabelsWindow(Tdmod& data, QWidget* parent)
{
    // The dialog lives on the stack and is modal for the length of exec.
    TCheckInLabs2Form1 form(data, parent);
    form.exec();
}
