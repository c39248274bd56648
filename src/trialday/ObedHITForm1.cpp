/*
 * Shows the current show's obedience results in a dialog that only reads them. There is one tab
 * per trial, and each tab shows a grid of that trial's results in the chosen index order, plus a
 * panel with the details of the dog on the current row. Changing the tab, the index or the "Hide
 * Deletes" setting refills the grid through fillGrid, unless the "no results" cover is shown.
 * fillGrid rebuilds lines_ from the results table, colours the rows through paintRow and fills the
 * panel through showDog. Menu and tab commands run inside runGuarded with the data module's
 * messages. The window's geometry is restored on opening and saved in done.
 */
#include "trialday/ObedHITForm1.h"

#include "reports/TrbReportForm.h"
#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "ui/SavedGeometryWindow.h"

#include <QActionGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

const QString kWindowClass = QStringLiteral("TObedHITForm1");
// The 11 headers must stay in the same order as the cells cellsOf returns, since column i of the
// grid shows cell i.
const QStringList kColumns{"NUR #", "Breed", "Brace", "Team", "ClassKey", "Arm",
                           "JR",    "Tie",   "Score", "Q/NQ", "Place"};
// These captions are also the keys of panel_, and showDog looks each label up by the exact string.
// In a form label "&&" displays as a single ampersand.
const QStringList kPanel{"Armband #", "Score",        "Dog's Name", "Class && Division", "NUR #",
                         "Breed",     "Owner's Name", "Handler",    "Junior ID"};

// Gives one cell per entry of kColumns, in the same order. Adding a column means changing both
// lists.
QStringList cellsOf(const HighInTrial::Line& l)
{
    return {l.reg,    l.breed, l.brace, l.team, l.classKey, l.armband,
            l.junior, l.tie,   l.score, l.nq,   l.place};
}

} // namespace

TObedHITForm1::TObedHITForm1(Tdmod& data, QWidget* parent)
    : QDialog(parent), data_(data), status_(new QLabel(HighInTrial::kNotAllScored, this)),
      order_(new QLabel(this)), tabs_(new QTabBar(this)), stack_(new QStackedWidget(this)),
      grid_(new QTableWidget(this)), cover_(new QLabel(HighInTrial::kNoResults, this)),
      runOff_(new QLabel(this))
{
    setWindowTitle(HighInTrial::kCaption);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu("File");
    preview_ = file->addAction("Print Preview");
    connect(preview_, &QAction::triggered, this,
            [this] { runGuarded(data_.messages(), [this] { previewReport(); }); });
    file->addAction("Exit", this, &QDialog::accept);
    QMenu* index = menus->addMenu("Index");
    auto* orders = new QActionGroup(this);
    // Adds one checkable action per index order. The QActionGroup makes them exclusive, and
    // orderActions_ keys them by order so selectOrder can check the right one.
    for (const HighInTrial::OrderInfo& info : HighInTrial::orders()) {
        QAction* action = index->addAction(info.caption);
        action->setCheckable(true);
        orders->addAction(action);
        orderActions_[info.order] = action;
        // The order is captured by value because info is gone once the loop moves on.
        connect(action, &QAction::triggered, this, [this, order = info.order] {
            runGuarded(data_.messages(), [this, order] { selectOrder(order); });
        });
    }
    QMenu* tasks = menus->addMenu("Tasks");
    hideDeletes_ = tasks->addAction("Hide Deletes");
    connect(hideDeletes_, &QAction::triggered, this,
            [this] { runGuarded(data_.messages(), [this] { toggleDeletes(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    auto* top = new QHBoxLayout;
    auto* close = new QPushButton("Close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    top->addWidget(status_, 1);
    top->addWidget(order_, 1);
    top->addWidget(close);
    layout->addLayout(top);
    layout->addWidget(tabs_);

    auto* panelBox = new QWidget(this);
    auto* form = new QFormLayout(panelBox);
    // Builds the dog panel from kPanel. Its values can be selected with the mouse so they can be
    // copied.
    for (const QString& caption : kPanel) {
        auto* value = new QLabel(panelBox);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, value);
        panel_[caption] = value;
    }
    form->addRow(new QLabel("Scroll down the Grid for Hi Junior", panelBox));
    form->addRow(runOff_);
    layout->addWidget(panelBox);

    // The grid can't be edited or selected. Row colours come only from paintRow, so no selection
    // highlight covers them.
    grid_->setColumnCount(int(kColumns.size()));
    grid_->setHorizontalHeaderLabels(kColumns);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->verticalHeader()->hide();
    // Section 1 is the "Breed" column, which takes the spare width.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cover_->setAlignment(Qt::AlignCenter);
    // The grid and the cover share one place, and coverShown tells which is in front by comparing
    // the current widget.
    stack_->addWidget(grid_);
    stack_->addWidget(cover_);
    layout->addWidget(stack_, 1);
    // Repaints the row being left as not current and the new one as current, then shows the new
    // row's dog. paintRow itself ignores rows outside lines_.
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                if (previous >= 0 && previous < grid_->rowCount())
                    paintRow(previous, false);
                if (row >= 0)
                    paintRow(row, true);
                runGuarded(data_.messages(), [this, row] { showDog(row); });
            });

    // What the window does on opening: the results in High Score order, a
    // tab per trial, the first trial shown.
    data_.OpenResults(data_.currentShowNumber());
    // Tab index i stands for trial i + 1 in both selectTrial and fillGrid.
    for (const QString& caption : HighInTrial::tabCaptions(data_))
        tabs_->addTab(caption);
    orderActions_[currentOrder_]->setChecked(true);
    order_->setText(HighInTrial::orderInfo(currentOrder_).indexText);
    // The signal is connected only after the tabs are added, so adding them doesn't trigger
    // selectTrial. The first trial is then shown by the explicit call that follows.
    connect(tabs_, &QTabBar::currentChanged, this,
            [this](int tab) { runGuarded(data_.messages(), [this, tab] { selectTrial(tab); }); });
    selectTrial(tabs_->currentIndex());
    // This is the default size, used when restoreWindowGeometry has nothing saved for
    // kWindowClass.
    resize(900, 640);
    restoreWindowGeometry(this, data.preferences(), kWindowClass);
}

bool TObedHITForm1::coverShown() const
{
    return stack_->currentWidget() == cover_;
}

QString TObedHITForm1::panelText(const QString& caption) const
{
    const QLabel* label = panel_.value(caption);
    // An unknown caption gives an empty string.
    return label ? label->text() : QString();
}

void TObedHITForm1::selectTrial(int index)
{
    // With no tabs currentIndex is -1, which gives trial 0 and the default Status instead of a
    // lookup.
    const int trial = index + 1;
    const HighInTrial::Status status =
        trial >= 1 ? HighInTrial::statusOf(*data_.Results(), trial) : HighInTrial::Status{};
    // With no results the cover replaces the grid, the grid and lines_ are emptied, and
    // showDog(-1) blanks the panel.
    if (!status.hasResults) {
        stack_->setCurrentWidget(cover_);
        lines_.clear();
        grid_->setRowCount(0);
        showDog(-1);
        return;
    }
    stack_->setCurrentWidget(grid_);
    status_->setText(status.scores());
    runOff_->setText(status.runOff());
    fillGrid();
}

void TObedHITForm1::selectOrder(HighInTrial::Order order)
{
    // The order is stored even while the cover is shown, so the next trial that has results is
    // filled in it.
    currentOrder_ = order;
    orderActions_[order]->setChecked(true);
    order_->setText(HighInTrial::orderInfo(order).indexText);
    if (!coverShown())
        fillGrid();
}

void TObedHITForm1::toggleDeletes()
{
    deletesHidden_ = !deletesHidden_;
    // The action's text names what the next click will do.
    hideDeletes_->setText(deletesHidden_ ? "Show Deletes" : "Hide Deletes");
    if (!coverShown())
        fillGrid();
}

void TObedHITForm1::previewReport()
{
    // The report object is handed over as a unique_ptr to the preview form.
    TrbReportForm report(std::make_unique<HighInTrial::HighInTrialReport>(data_), data_.messages(),
                         this);
    report.printToPreview();
}

void TObedHITForm1::fillGrid()
{
    const dbf::Table& results = *data_.Results();
    lines_.clear();
    // Takes the record numbers of the current tab's trial in the current order and turns each into
    // a Line. Deleted lines are dropped while deletes are hidden.
    for (std::uint32_t recno :
         HighInTrial::trialResults(results, tabs_->currentIndex() + 1, currentOrder_)) {
        HighInTrial::Line line = HighInTrial::lineOf(results, recno);
        if (!(deletesHidden_ && line.deleted))
            lines_ << line;
    }
    // The blocker lasts until the end of the function. While the grid is refilled, setRowCount and
    // setCurrentCell can't fire the currentCellChanged handler, so row 0 is painted and shown
    // explicitly below.
    const QSignalBlocker blocker(grid_);
    grid_->setRowCount(int(lines_.size()));
    for (int row = 0; row < lines_.size(); ++row) {
        const QStringList cells = cellsOf(lines_[row]);
        for (int column = 0; column < cells.size(); ++column)
            grid_->setItem(row, column, new QTableWidgetItem(cells[column]));
        paintRow(row, false);
    }
    grid_->resizeColumnsToContents();
    // An empty grid gets current cell -1, which has no row to paint.
    grid_->setCurrentCell(lines_.isEmpty() ? -1 : 0, 0);
    if (!lines_.isEmpty())
        paintRow(0, true);
    showDog(lines_.isEmpty() ? -1 : 0);
}

// Regular non-current rows keep the base colour. Deleted rows are red (regular) or maroon with
// white text. A current regular row is green with white text. Other classes are light cyan, or
// pale yellow when current.
void TObedHITForm1::paintRow(int row, bool current)
{
    if (row < 0 || row >= lines_.size())
        return;
    const HighInTrial::Line& line = lines_[row];
    QColor background = grid_->palette().base().color();
    QColor foreground = Qt::black;
    if (line.deleted) {
        background = line.regular ? QColor(Qt::red) : QColor(128, 0, 0); // maroon
        foreground = Qt::white;
    } else if (line.regular && current) {
        background = QColor(0, 128, 0);
        foreground = Qt::white;
    } else if (!line.regular) {
        background = current ? QColor(255, 248, 179) : QColor(198, 225, 225);
    }
    for (int column = 0; column < grid_->columnCount(); ++column) {
        // Cells may be missing, so only the items that exist are coloured.
        if (QTableWidgetItem* item = grid_->item(row, column)) {
            item->setBackground(background);
            item->setForeground(foreground);
        }
    }
}

void TObedHITForm1::showDog(int row)
{
    // The panel is cleared first, so an out-of-range row, including -1, leaves it blank.
    for (QLabel* label : panel_)
        label->clear();
    if (row < 0 || row >= lines_.size())
        return;
    // The details come from the record number through panelOf, not from the grid's cells.
    const HighInTrial::DogPanel dog = HighInTrial::panelOf(data_, lines_[row].recno);
    panel_["Armband #"]->setText(dog.armband);
    panel_["Score"]->setText(dog.score);
    panel_["Dog's Name"]->setText(dog.dogName);
    panel_["Class && Division"]->setText(dog.className);
    panel_["NUR #"]->setText(dog.reg);
    panel_["Breed"]->setText(dog.breed);
    panel_["Owner's Name"]->setText(dog.ownerName);
    panel_["Handler"]->setText(dog.handler);
    panel_["Junior ID"]->setText(dog.juniorId);
}

void TObedHITForm1::done(int result)
{
    // accept and reject both end in done, so the geometry is saved however the window closes.
    saveWindowGeometry(this, data_.preferences(), kWindowClass);
    QDialog::done(result);
}

void openHighInTrialWindow(Tdmod& data, QWidget* parent)
{
    TObedHITForm1 form(data, parent);
    form.exec();
}
