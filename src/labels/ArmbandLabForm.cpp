/*
 * Shows a two-page modal dialog for printing armband labels. The first page collects size, count,
 * sort order and which lines to print through radio groups. Begin turns those choices into
 * ArmbandLabels::Options, builds the label list and writes the work file. It then adds a second
 * page with the sheet counts, a start-position picker and print and PDF buttons. Printing or
 * saving reads the radio groups again through options(), and a completed job empties the work file
 * and closes the dialog. Window geometry is restored in the constructor and saved in done.
 */
#include "labels/ArmbandLabForm.h"

#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "ui/LabelSheetButtonsWidget.h"
#include "ui/LabelStartWidget.h"
#include "ui/PrinterDialog.h"
#include "ui/SavedGeometryWindow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{

const QString kWindowClass = QStringLiteral("TArmbandLabForm");

// Button ids are the item indexes, so checkedId() later returns the index of the chosen caption.
// checked must be a valid index, because button(checked) is used without a test. The group is
// parented to its box, which the caller's layout takes in.
QButtonGroup* radioGroup(QWidget* parent, QLayout* into, const QString& title,
                         const QStringList& items, int checked)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    group->button(checked)->setChecked(true);
    into->addWidget(box);
    return group;
}

} // namespace

TArmbandLabForm::TArmbandLabForm(Tdmod& data, QWidget* parent)
    : QDialog(parent), data_(data), messages_(data.messages()), pages_(new QStackedWidget(this))
{
    setWindowTitle(QStringLiteral("Armband Labels"));
    int trials = 1;
    // The trial count feeds the count captions. With no show dates record, or a stored value below
    // 1, one trial is assumed.
    if (const auto show = data.showDatesRecord())
        trials = std::max(1, int(show->number("num_trials")));

    auto* first = new QWidget(pages_);
    auto* layout = new QVBoxLayout(first);
    for (const char* line :
         {"This will print Armband labels for all entries in your show.",
          "The same information will be printed for both sizes.",
          "(Begin) will obtain  a count of the number of labels needed.  You will then be able "
          "to specify the exact label position to start printing - permits using the same sheet "
          "more than once if needed to conserve labels."}) {
        auto* text = new QLabel(QString::fromLatin1(line), first);
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);
    const QStringList yesNo{"Yes", "No"};
    size_ = radioGroup(first, left, "Select Your Label Size   ", ArmbandLabels::sizeCaptions(), 0);
    count_ = radioGroup(first, left, "Number of labels to print  ",
                        ArmbandLabels::countCaptions(trials), 0);
    order_ = radioGroup(first, left, "Select the Sort Order  ", ArmbandLabels::orderCaptions(), 0);
    // In every Yes/No group, id 0 is Yes. Call name starts on No; registration and owner start on
    // Yes.
    callName_ = radioGroup(first, right, "Call Name   ", yesNo, 1);
    registration_ = radioGroup(first, right, "Reg #   ", yesNo, 0);
    owner_ = radioGroup(first, right, "Owner Name   ", yesNo, 0);
    auto* sample = new QGroupBox(first);
    auto* sampleLayout = new QGridLayout(sample);
    sampleLayout->addWidget(new QLabel("Call Name", sample), 0, 0);
    sampleLayout->addWidget(new QLabel("Reg #", sample), 0, 1, Qt::AlignRight);
    auto* number = new QLabel("ARMBAND #", sample);
    QFont big = number->font();
    big.setBold(true);
    big.setPointSize(16);
    number->setFont(big);
    sampleLayout->addWidget(number, 1, 0, 1, 2, Qt::AlignCenter);
    sampleLayout->addWidget(new QLabel("Owner's Name", sample), 2, 1, Qt::AlignRight);
    right->addWidget(sample);
    auto* buttons = new QHBoxLayout;
    auto* beginButton = new QPushButton("&Begin", first);
    auto* cancel = new QPushButton("&Cancel", first);
    buttons->addStretch();
    buttons->addWidget(beginButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(beginButton, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { begin(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    pages_->addWidget(first);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(pages_);
    restoreWindowGeometry(this, data.preferences(), kWindowClass);
}

TArmbandLabForm::~TArmbandLabForm() = default;

ArmbandLabels::Options TArmbandLabForm::options() const
{
    ArmbandLabels::Options chosen;
    chosen.size = size_->checkedId() == 1 ? ArmbandLabels::Size::TenPerPage
                                          : ArmbandLabels::Size::ThirtyPerPage;
    const int count = count_->checkedId();
    // Count ids map to trials as 0 to 0, 1 to kEachTrial, and any higher id to id minus 1; for
    // example, id 3 gives trial 2.
    chosen.trial = count == 0 ? 0 : count == 1 ? ArmbandLabels::kEachTrial : count - 1;
    chosen.order = order_->checkedId() == 1 ? ArmbandLabels::Order::Numerical
                                            : ArmbandLabels::Order::OwnerName;
    chosen.callName = callName_->checkedId() == 0;
    chosen.registration = registration_->checkedId() == 0;
    chosen.ownerName = owner_->checkedId() == 0;
    return chosen;
}

QStringList TArmbandLabForm::countLines() const
{
    QStringList lines;
    for (const QLabel* label : countLabels_)
        lines << label->text();
    return lines;
}

int TArmbandLabForm::labelCount() const
{
    // Zero until Begin has built a list.
    return list_ ? list_->rowCount() : 0;
}

void TArmbandLabForm::begin()
{
    const ArmbandLabels::Options chosen = options();
    // list_ is replaced on each Begin, and print and saveAsPdf use whichever list was built last.
    list_ = ArmbandLabels::labelList(data_, chosen);
    ArmbandLabels::writeWorkFile(data_, *list_);
    const LabelStock& stock = ArmbandLabels::stockOf(chosen.size);
    const LabelSheetTexts texts =
        ArmbandLabels::sheetTexts(list_->rowCount(), stock.labelsPerSheet());

    sheetPage_ = new QWidget(pages_);
    auto* layout = new QVBoxLayout(sheetPage_);
    countLabels_.clear();
    // Empty texts, such as the last-sheet line when it does not apply, get no label, so
    // countLabels_ holds only the lines shown.
    for (const QString& line : {texts.count, texts.sheets, texts.lastSheet}) {
        if (line.isEmpty())
            continue;
        countLabels_ << new QLabel(line, sheetPage_);
        layout->addWidget(countLabels_.last());
    }
    layout->addWidget(new QLabel("Insert the labels in your printer ", sheetPage_));
    layout->addWidget(new QLabel("Select the Label to start printing with", sheetPage_));
    // The stock caption and the two-across note appear only for the ten-per-page size.
    if (chosen.size == ArmbandLabels::Size::TenPerPage) {
        layout->addWidget(new QLabel(stock.caption, sheetPage_));
        layout->addWidget(new QLabel("2 - Across -- 10 labels per page", sheetPage_));
    }
    start_ = new LabelStartWidget(stock, sheetPage_);
    start_->startAtFirst();
    layout->addWidget(start_);
    layout->addWidget(new LabelSheetButtonsWidget(
        this, messages_, QStringLiteral("Print "), QStringLiteral("Cancel "), [this] { print(); },
        [this] { saveAsPdf(); }, sheetPage_));
    pages_->addWidget(sheetPage_);
    pages_->setCurrentWidget(sheetPage_);
}

LabelRun TArmbandLabForm::labels() const
{
    // options() is read again here, so the printed lines follow the radio groups as they stand at
    // print time, not as they stood at Begin. The start position comes from the picker on the
    // sheet page.
    return ArmbandLabels::labels(list_, options(), start_->startPosition());
}

void TArmbandLabForm::printed()
{
    // print and saveAsPdf both end here after a completed job: the work file is emptied, then the
    // dialog is accepted.
    ArmbandLabels::emptyWorkFile(data_);
    messages_.inform(ArmbandLabels::kDone);
    accept();
}

void TArmbandLabForm::print()
{
    if (!list_)
        return;
    // With no outcome, the method returns without a message and the dialog stays open.
    const auto outcome = printOnChosenPrinter(labels(), messages_, this);
    if (!outcome)
        return;
    // An aborted job printed only some of the labels: the list stays for
    // another try, and the secretary is told so instead of "All Done!".
    if (outcome->aborted)
        messages_.inform(ArmbandLabels::kAborted);
    else if (!outcome->deviceFailed)
        printed();
}

void TArmbandLabForm::saveAsPdf()
{
    // A PDF counts as done only when askAndWrite reports success; otherwise the dialog stays open
    // with its list.
    if (list_ && askAndWrite(labels(), PrintFormat::Pdf, messages_))
        printed();
}

void TArmbandLabForm::done(int result)
{
    // accept and reject both pass through done, so the geometry is saved however the dialog
    // closes.
    saveWindowGeometry(this, data_.preferences(), kWindowClass);
    QDialog::done(result);
}

void openArmbandLabelsWindow(Tdmod& data, QWidget* parent)
{
    // The dialog is modal and lives only for this call; exec returns when it closes.
    TArmbandLabForm form(data, parent);
    form.exec();
}
