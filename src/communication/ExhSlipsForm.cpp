/*
 * Runs the Print Exhibitor Slips dialog. Radio groups choose which entries get slips and whether
 * the pre-paid line prints, and a grid over the entry table picks the owner or dog. Print and Save
 * as PDF then pass the selection to ExhibitorSlips. The dialog changes the entry table's index
 * order whenever the choice changes, and done() restores the order and record it found on any way
 * of closing. Each button action runs through runGuarded with the data module's messages.
 */
#include "communication/ExhSlipsForm.h"

#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "ui/PrinterDialog.h"
#include "ui/RecordNavigatorWidget.h"
#include "ui/TableModel.h"

#include "dbf/Table.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

using ExhibitorSlips::Which;

// Builds a titled box of radio buttons whose ids are the items' positions. Callers cast
// checkedId() straight to Which, so the item list has to stay in the enum's order.
QButtonGroup* radioGroup(QWidget* parent, QLayout* into, const QString& title,
                         const QStringList& items)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    into->addWidget(box);
    return group;
}

} // namespace

// The table's order and record number are captured here, before chooseWhich changes the order, so
// that done() can put them back.
TExhSlipsForm::TExhSlipsForm(Tdmod& data, QWidget* parent)
    : QDialog(parent), data_(data), foundOrder_(data.TzDbf1()->order()),
      foundRecord_(data.TzDbf1()->recno())
{
    setWindowTitle(ExhibitorSlips::kCaption);
    Messages& messages = data.messages();
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    which_ = radioGroup(this, choices, ExhibitorSlips::kWhich,
                        {ExhibitorSlips::kAll, ExhibitorSlips::kOneOwner, ExhibitorSlips::kOneDog});
    prePaid_ = radioGroup(this, choices, ExhibitorSlips::kPrePaid, {"Yes", "No"});
    layout->addLayout(choices);

    lower_ = new QWidget(this);
    auto* lowerLayout = new QVBoxLayout(lower_);
    lowerCaption_ = new QLabel(lower_);
    QFont bold = lowerCaption_->font();
    bold.setBold(true);
    lowerCaption_->setFont(bold);
    hint_ = new QLabel(lower_);
    auto* tools = new QHBoxLayout;
    auto* navigator = new RecordNavigatorWidget(lower_);
    auto* findButton = new QPushButton("Find", lower_);
    tools->addWidget(lowerCaption_);
    tools->addWidget(hint_);
    tools->addStretch();
    tools->addWidget(navigator);
    tools->addWidget(findButton);
    lowerLayout->addLayout(tools);
    model_ = new TableModel(*data.TzDbf1(), this);
    grid_ = new QTableView(lower_);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lowerLayout->addWidget(grid_);
    layout->addWidget(lower_);

    auto* buttons = new QHBoxLayout;
    auto* printButton = new QPushButton("Print ", this);
    auto* pdfButton = new QPushButton("Save as PDF", this);
    close_ = new QPushButton("Close", this);
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch();
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    // Moves are clamped to the grid's rows, and an empty grid ignores them. For example, Next on
    // the last of 10 rows asks for row 10, which is clamped back to 9.
    const auto move = [this](int row) {
        if (model_->rowCount() == 0)
            return;
        row = std::clamp(row, 0, model_->rowCount() - 1);
        grid_->setCurrentIndex(model_->index(row, 0));
    };
    connect(navigator, &RecordNavigatorWidget::firstClicked, this, [=] { move(0); });
    connect(navigator, &RecordNavigatorWidget::priorClicked, this,
            [=, this] { move(grid_->currentIndex().row() - 1); });
    connect(navigator, &RecordNavigatorWidget::nextClicked, this,
            [=, this] { move(grid_->currentIndex().row() + 1); });
    connect(navigator, &RecordNavigatorWidget::lastClicked, this,
            [=, this] { move(model_->rowCount() - 1); });
    connect(findButton, &QPushButton::clicked, this,
            [this, &messages] { runGuarded(messages, [this] { find(); }); });
    connect(which_, &QButtonGroup::idClicked, this,
            [this, &messages](int id) { runGuarded(messages, [this, id] { chooseWhich(id); }); });
    connect(printButton, &QPushButton::clicked, this,
            [this, &messages] { runGuarded(messages, [this] { print(); }); });
    connect(pdfButton, &QPushButton::clicked, this,
            [this, &messages] { runGuarded(messages, [this] { saveAsPdf(); }); });
    // While printing, Close only sets abortAsked_, which the print callback reads before the next
    // slip. Otherwise it rejects the dialog, and done() restores the table.
    connect(close_, &QPushButton::clicked, this, [this] {
        if (printing_)
            abortAsked_ = true;
        else
            reject();
    });

    // chooseWhich is called directly because setChecked does not emit idClicked. The call sets the
    // order, the panel and the columns for the first choice.
    which_->button(0)->setChecked(true);
    chooseWhich(0);
    which_->button(0)->setFocus();
    // "Yes" has id 0, which selection() reads as prePaid true.
    prePaid_->button(0)->setChecked(true);
    resize(760, 520);
}

void TExhSlipsForm::chooseWhich(int which)
{
    const auto chosen = Which(which);
    dbf::Table& entries = *data_.TzDbf1();
    // The order is set on the table itself, so the grid and slipList both follow it.
    entries.setOrder(ExhibitorSlips::orderOf(chosen));
    // The grid is hidden for all entries, since no single entry needs choosing.
    lower_->setVisible(chosen != Which::AllEntries);
    if (chosen == Which::OneDog) {
        lowerCaption_->setText("Select Dog");
        hint_->setText("Highlight the Dog Name Cell");
        model_->setColumns({"reg", "dog", "last", "first"});
    } else {
        lowerCaption_->setText("Select Owner");
        hint_->setText("Highlight the Last Name Cell");
        model_->setColumns({"last", "first", "reg", "dog"});
    }
    // After the columns and order change, the model is refreshed and the grid is put on the
    // model's current row when it has one.
    model_->refresh();
    const int row = model_->currentRow();
    if (row >= 0)
        grid_->setCurrentIndex(model_->index(row, 0));
}

std::uint32_t TExhSlipsForm::chosenEntry() const
{
    // Maps the grid's current row back to a record number through the model.
    return model_->recordOfRow(grid_->currentIndex().row());
}

ExhibitorSlips::Selection TExhSlipsForm::selection() const
{
    // The chosen entry is read even for all entries; slipList and chosenEntries do not use it for
    // that choice.
    return {Which(which_->checkedId()), chosenEntry(), prePaid_->checkedId() == 0};
}

void TExhSlipsForm::find()
{
    // Owner choices search by last name and the dog choice by NUR #, using the table's current
    // order, so the typed key must suit that order.
    const bool byName = Which(which_->checkedId()) != Which::OneDog;
    const QString label = byName ? QStringLiteral("Last Name") : QStringLiteral("NUR #");
    const std::optional<QString> typed =
        data_.messages().input(label, "Enter " + label + " to find: ", lastFind_);
    if (!typed)
        return;
    QString text = *typed;
    // Trailing blanks are dropped and the text is remembered for the next prompt before it is
    // upper-cased. "smith  " is offered next time as "smith" and searched as "SMITH".
    while (text.endsWith(u' '))
        text.chop(1);
    lastFind_ = text;
    text = text.toUpper();
    const dbf::Table& entries = *data_.TzDbf1();
    const auto found = entries.findRecord(entries.order(), text.toStdString());
    // A record that is found but has no row in the grid counts as not found.
    const int row = found ? model_->rowOfRecord(*found) : -1;
    if (row < 0) {
        data_.messages().inform("Could not find " + label + " " + text);
        return;
    }
    grid_->setCurrentIndex(model_->index(row, 0));
}

LabelRun TExhSlipsForm::slips() const
{
    return ExhibitorSlips::slips(ExhibitorSlips::slipList(data_, selection()));
}

void TExhSlipsForm::finished(bool aborted)
{
    data_.messages().inform(aborted ? ExhibitorSlips::kAborted : ExhibitorSlips::kDone);
    // Any finished run, aborted or not, reports its message and then closes the dialog with
    // accept.
    accept();
}

void TExhSlipsForm::print()
{
    LabelRun run = slips();
    // The window keeps taking clicks between slips, so that "Abort
    // Printing" can end the run after the slip in progress.
    abortAsked_ = false;
    // Events are processed before each slip, so a Close click can set abortAsked_ and stop the run
    // before the next slip prints.
    run.setBeforePrint([this](const SourceRow&) {
        QCoreApplication::processEvents();
        return abortAsked_ ? LabelRun::Decision::Stop : LabelRun::Decision::Print;
    });
    printing_ = true;
    close_->setText(ExhibitorSlips::kAbort);
    // Restore's destructor clears printing_ and puts back the Close caption on every way out of
    // print, including the early return and an exception passing through.
    struct Restore {
        TExhSlipsForm* form;
        ~Restore()
        {
            form->printing_ = false;
            form->close_->setText("Close");
        }
    } restore{this};
    const auto outcome = printOnChosenPrinter(run, data_.messages(), this);
    // With no outcome, or a failed device, the dialog stays open and no done message is shown.
    if (!outcome || outcome->deviceFailed)
        return;
    // The run counts as aborted if the user asked for it or if the run reports it.
    finished(abortAsked_ || outcome->aborted);
}

void TExhSlipsForm::saveAsPdf()
{
    // Only a PDF that was written closes the dialog.
    if (askAndWrite(slips(), PrintFormat::Pdf, data_.messages()))
        finished(false);
}

// accept and reject both end here, so the table's order is restored however the dialog closes. A
// saved record number of 0 is not gone to.
void TExhSlipsForm::done(int result)
{
    dbf::Table& entries = *data_.TzDbf1();
    entries.setOrder(foundOrder_);
    if (foundRecord_ > 0)
        entries.go(foundRecord_);
    QDialog::done(result);
}

void openExhibitorSlipsWindow(Tdmod& data, QWidget* parent)
{
    // Modal: exec returns only after done() has restored the table.
    TExhSlipsForm form(data, parent);
    form.exec();
}
