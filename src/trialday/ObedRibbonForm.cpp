/*
 * Prints ribbon labels for a loaded class in a two-page dialog held in a stacked widget. The first
 * page asks for one or two labels per placement and shows a sample label layout. Begin builds the
 * label list and adds a second page with the label count, the start position and the Print and PDF
 * buttons. print and saveAsPdf both make a LabelRun from list_ and the start position, then close
 * out through printFinished. openRibbonLabelsWindow refuses without a loaded class and empties the
 * ribbon table before showing the window.
 */
#include "trialday/ObedRibbonForm.h"

#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "ui/LabelSheetButtonsWidget.h"
#include "ui/LabelStartWidget.h"
#include "ui/PrinterDialog.h"
#include "ui/SavedGeometryWindow.h"

#include "dbf/Table.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{

const QString kWindowClass = QStringLiteral("TObedRibbonForm");

// Builds a picture of one label's layout from fixed captions, with the class and the dog's name in
// bold. It holds no data.
QWidget* sampleLabel(QWidget* parent)
{
    auto* sample = new QGroupBox(parent);
    auto* grid = new QGridLayout(sample);
    const auto add = [&](const char* text, int row, int column, bool bold = false) {
        auto* label = new QLabel(QString::fromLatin1(text), sample);
        if (bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        grid->addWidget(label, row, column);
    };
    add("Show Date", 0, 0);
    add("Club Name", 0, 1);
    add("Class & Div ", 1, 0, true);
    add("Trial #", 1, 1);
    add("NUR #", 1, 2);
    add("Judge Name ", 2, 0);
    add("Score", 2, 1);
    add("Placing", 2, 2);
    add("Dog's Name", 3, 0, true);
    return sample;
}

} // namespace

TObedRibbonForm::TObedRibbonForm(Tdmod& data, const RibbonLabels::LoadedClass& loaded,
                                 QWidget* parent)
    : QDialog(parent), data_(data), messages_(data.messages()), loaded_(loaded),
      pages_(new QStackedWidget(this))
{
    setWindowTitle(RibbonLabels::kCaption);
    auto* first = new QWidget(pages_);
    auto* layout = new QVBoxLayout(first);
    auto* intro = new QLabel("This will print Ribbon labels for your show. Labels will be printed "
                             "in Placement order followed by other Q's.",
                             first);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* box = new QGroupBox("How Many Placement Labels?  ", first);
    auto* boxLayout = new QVBoxLayout(box);
    copies_ = new QButtonGroup(box);
    for (const char* caption :
         {"Print only One label for each Placement", "Print Two labels per Placement"}) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), box);
        // Button ids follow the order of adding: 0 is one label per placement and 1 is two, which
        // is what begin tests with checkedId() == 1.
        copies_->addButton(button, int(copies_->buttons().size()));
        boxLayout->addWidget(button);
    }
    // One label per placement is the default.
    copies_->button(0)->setChecked(true);
    layout->addWidget(box);
    auto* note = new QLabel("Print Two Labels if you want to put a label on both the Placement "
                            "Ribbon and the Qualifying Ribbon",
                            first);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(sampleLabel(first));
    layout->addWidget(new QLabel("Avery Labels #  5160 or similiar (30 Labels Per Page)", first));
    auto* buttons = new QHBoxLayout;
    auto* beginButton = new QPushButton("&Begin", first);
    auto* close = new QPushButton("&Close", first);
    buttons->addStretch();
    buttons->addWidget(beginButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(beginButton, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { begin(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    pages_->addWidget(first);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(pages_);
    // The geometry is restored after the layout is set, and done saves it again.
    restoreWindowGeometry(this, data.preferences(), kWindowClass);
}

TObedRibbonForm::~TObedRibbonForm() = default;

QStringList TObedRibbonForm::countLines() const
{
    QStringList lines;
    // Returns the texts in the order they appear on the second page.
    for (const QLabel* label : countLabels_)
        lines << label->text();
    return lines;
}

int TObedRibbonForm::labelCount() const
{
    // Gives 0 until begin has built the list.
    return list_ ? list_->rowCount() : 0;
}

void TObedRibbonForm::begin()
{
    // The second argument is true only when "Two labels per Placement" is checked.
    list_ = RibbonLabels::labelList(data_, loaded_, copies_->checkedId() == 1);
    const LabelSheetTexts texts = RibbonLabels::sheetTexts(list_->rowCount());

    auto* page = new QWidget(pages_);
    auto* layout = new QVBoxLayout(page);
    countLabels_.clear();
    // Empty texts are skipped, so countLabels_ can hold fewer than three labels.
    for (const QString& line : {texts.count, texts.sheets, texts.lastSheet}) {
        if (line.isEmpty())
            continue;
        countLabels_ << new QLabel(line, page);
        layout->addWidget(countLabels_.last());
    }
    layout->addWidget(new QLabel("Insert the labels in your printer ", page));
    layout->addWidget(new QLabel("Select the Label to start printing with", page));
    layout->addWidget(new QLabel(RibbonLabels::stock().caption, page));
    layout->addWidget(new QLabel("3 - Across -- 30 labels per page", page));
    start_ = new LabelStartWidget(RibbonLabels::stock(), page);
    // The start position begins at the first label on the sheet.
    start_->startAtFirst();
    layout->addWidget(start_);
    // The buttons widget calls print or saveAsPdf through the two lambdas.
    layout->addWidget(new LabelSheetButtonsWidget(
        this, messages_, QStringLiteral("Print "), QStringLiteral("Cancel "), [this] { print(); },
        [this] { saveAsPdf(); }, page));
    pages_->addWidget(page);
    pages_->setCurrentWidget(page);
    // The sheet of labels makes the window taller: it grows as far as the
    // screen lets it, its buttons and title on the screen.
    fitOnScreen(this, sizeHint().expandedTo(size()));
}

LabelRun TObedRibbonForm::labels() const
{
    // Needs begin to have run, since start_ and list_ are set there. print and saveAsPdf check
    // list_ first.
    return RibbonLabels::labels(list_, start_->startPosition());
}

void TObedRibbonForm::printFinished(const PrintOutcome& outcome)
{
    if (outcome.aborted) {
        // The window stays open after an abort so the run can be tried again.
        messages_.inform(RibbonLabels::kAborted);
        return;
    }
    if (outcome.deviceFailed)
        return; // the printer's failure was told already
    // Only a finished run closes the window. accept goes through done, which saves the geometry.
    messages_.inform(RibbonLabels::kDone);
    accept();
}

void TObedRibbonForm::print()
{
    if (!list_)
        return;
    // The run asks the printer before each label, so a job cancelled in
    // the queue stops at the next label instead of printing on.
    if (const auto outcome = printOnChosenPrinter(labels(), messages_, this))
        printFinished(*outcome);
}

void TObedRibbonForm::saveAsPdf()
{
    // A written PDF is closed out with a default outcome, taking the same path as a finished
    // print.
    if (list_ && askAndWrite(labels(), PrintFormat::Pdf, messages_))
        printFinished(PrintOutcome{});
}

void TObedRibbonForm::done(int result)
{
    saveWindowGeometry(this, data_.preferences(), kWindowClass);
    QDialog::done(result);
}

void openRibbonLabelsWindow(Tdmod& data, const RibbonLabels::LoadedClass& loaded, QWidget* parent)
{
    // Without a loaded class the user is told so and nothing opens.
    if (!loaded.loaded()) {
        data.messages().inform(RibbonLabels::kNoClass);
        return;
    }
    data.OpenRibbons();
    // The ribbon table is emptied only when it holds records, so each window starts from an empty
    // table.
    if (data.Ribbons()->recordCount() > 0)
        data.Ribbons()->zap();
    TObedRibbonForm form(data, loaded, parent);
    form.exec();
}
