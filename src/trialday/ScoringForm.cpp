/*
 * A modal dialog for typing the results of one class, in the obedience or the rally section. build
 * lays out the controls, and each time the window is shown activate opens the show's results,
 * resets the grid model and fills the trial tabs. Choosing a tab lists its classes; loadEntries
 * loads one, installs the ResultsSaving hooks on the results table and shows the grid. Every move,
 * reorder, tab change, report and close first saves the record being edited through saveRecord,
 * and stops if the save fails. The grid's current cell and the table's current record are kept
 * together by moveToCell and followGrid, with syncingGrid_ marking moves the code makes itself.
 * The hooks and the class filter are taken off again on close and in the destructor.
 */
#include "trialday/ScoringForm.h"

#include "preparation/CatalogPreviewForm1.h"
#include "preparation/CatalogPrintForm.h"
#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "storage/TextRules.h"
#include "storage/Transaction.h"
#include "trialday/AwardFormCommands.h"
#include "ui/RecordNavigatorWidget.h"
#include "ui/TableModel.h"

#include "dbf/Table.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

using ClassCodes::Section;

namespace
{

// The grid's columns from which Enter goes on to the next dog, and where it
// lands there (the first column typed for a dog).
constexpr int kLastEnterColumn = 6;
// Columns 0 to 2 are NUR #, Breed and Armband. Next comes the class's code column when it has one,
// then the score columns, so what column 4 holds depends on the class.
constexpr int kFirstScoreColumn = 4;
// NUR #, Breed and Armband come from the entry and are not typed here.
constexpr int kFirstEditableColumn = 3;

// Typing starts in the cell; Enter in the cell saves and moves on at once,
// so a score costs one key press more than its digits.
class ScoreCellDelegate : public QStyledItemDelegate
{
public:
    // The form is the delegate's parent, so the delegate is deleted with the form.
    ScoreCellDelegate(ScoringForm* form) : QStyledItemDelegate(form), form_(form) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // Returning no editor keeps the three entry columns read-only, although the model itself
        // is editable.
        if (index.column() < kFirstEditableColumn)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

protected:
    // QStyledItemDelegate installs this filter on each editor it creates, so Enter is seen here
    // before the editor acts on it.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* editor = qobject_cast<QWidget*>(object);
                // The value is committed and the editor closed without a hint, so the view does
                // not move on by itself. enterPressed then saves and chooses the next cell.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                form_->enterPressed();
                // Returning true stops the editor and the view from also handling this Enter.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ScoringForm* form_;
};

void setHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

QString recordText(const dbf::Table& table)
{
    // Record 3 of 12 shows the two numbers right-aligned in five places each.
    return QStringLiteral("Rec # ") + TextRules::RightAligned(table.recno(), 5) +
           QStringLiteral(" / ") + TextRules::RightAligned(table.recordCount(), 5);
}

// The previous entries of the find boxes, kept while the program runs.
QString& rememberedFind()
{
    // Function-local statics, shared by every ScoringForm and kept between openings of the window.
    static QString text;
    return text;
}

QString& rememberedGoTo()
{
    static QString text;
    return text;
}

} // namespace

QStringList ScoringForm::instructionsBeforeLoading()
{
    return {QStringLiteral("   Results are entered by the Selected Class by Armband #."),
            QStringLiteral(" "), QStringLiteral("   First Select the Trial #.   "),
            QStringLiteral("   Now Select the Class from the drop-down list.  If NO classes shown "
                           "then none offered."),
            QStringLiteral("   Then click LOAD ENTRIES")};
}

ScoringForm::ScoringForm(Tdmod& data, Section section, QWidget* parent)
    : QDialog(parent), data_(data), section_(section)
{
    // Widgets are not built here; build is a separate step.
    setModal(true);
}

ScoringForm::~ScoringForm()
{
    // Other users of the results table must not inherit this window's save hooks or class filter.
    if (dbf::Table* results = data_.Results()) {
        ResultsSaving::remove(*results);
        results->clearFilter();
    }
}

void ScoringForm::build()
{
    setWindowTitle(caption());

    auto* tools = new QHBoxLayout;
    navigator_ = new RecordNavigatorWidget;
    tools->addWidget(navigator_);
    // step turns a Table move into a slot. It does nothing without a loaded class or when the save
    // fails, and otherwise moves and brings the grid to the new record.
    const auto step = [this](void (dbf::Table::*move)()) {
        return [this, move] {
            if (!loaded_ || !saveRecord())
                return;
            run([&] { (data_.Results()->*move)(); });
            showRecord();
        };
    };
    connect(navigator_, &RecordNavigatorWidget::firstClicked, this, step(&dbf::Table::first));
    connect(navigator_, &RecordNavigatorWidget::priorClicked, this, step(&dbf::Table::prior));
    connect(navigator_, &RecordNavigatorWidget::nextClicked, this, step(&dbf::Table::next));
    connect(navigator_, &RecordNavigatorWidget::lastClicked, this, step(&dbf::Table::last));
    findButton_ = new QPushButton(QStringLiteral("Find"));
    setHint(findButton_, QStringLiteral("Find a record in this class by Armband #"));
    goToButton_ = new QPushButton(QStringLiteral("Go To Armband #"));
    placingsButton_ = new QPushButton(QStringLiteral("Calculate Placings"));
    setHint(placingsButton_, QStringLiteral("Calculate the Placings for this class"));
    printButton_ = new QPushButton(printCaption());
    setHint(printButton_, QStringLiteral("Print the Judge's Book for this class"));
    closeButton_ = new QPushButton(QStringLiteral("Close"));
    for (QPushButton* button :
         {findButton_, goToButton_, placingsButton_, printButton_, closeButton_}) {
        // autoDefault off keeps Enter from clicking a button of the dialog.
        button->setAutoDefault(false);
        tools->addWidget(button);
    }
    tools->addStretch();
    connect(findButton_, &QPushButton::clicked, this, &ScoringForm::find);
    connect(goToButton_, &QPushButton::clicked, this, &ScoringForm::goToArmband);
    connect(placingsButton_, &QPushButton::clicked, this, &ScoringForm::calculatePlacings);
    connect(printButton_, &QPushButton::clicked, this, [this] { run([this] { printClass(); }); });
    connect(closeButton_, &QPushButton::clicked, this, &ScoringForm::reject);

    instructions_ = new QPlainTextEdit;
    instructions_->setReadOnly(true);
    instructions_->setFont(QFont(QStringLiteral("Monospace"), 9));
    instructions_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Seven text lines tall plus 10 pixels, enough for the instruction texts.
    instructions_->setFixedHeight(instructions_->fontMetrics().lineSpacing() * 7 + 10);

    tabs_ = new QTabBar;
    tabs_->setExpanding(false);
    connect(tabs_, &QTabBar::currentChanged, this, &ScoringForm::selectTrial);
    selectLabel_ = new QLabel(kSelectClass);
    classList_ = new QComboBox;
    classList_->setMaxVisibleItems(20);
    classList_->setMinimumContentsLength(28);
    loadButton_ = new QPushButton(QStringLiteral("Load Entries"));
    loadButton_->setAutoDefault(false);
    setHint(loadButton_, QStringLiteral("Load Entries for the Selected Class"));
    // Load stays disabled until the secretary picks a class; selectTrial clears the choice and
    // disables it again.
    connect(classList_, &QComboBox::activated, this,
            [this] { loadButton_->setEnabled(classList_->currentIndex() >= 0); });
    connect(loadButton_, &QPushButton::clicked, this, &ScoringForm::loadEntries);
    // The class list's filter gives Enter the Tab behaviour when the preference asks for it.
    classList_->installEventFilter(this);
    linkNote_ = new QLabel(linkNoteText());
    linkNote_->setWordWrap(true);
    auto* classRow = new QHBoxLayout;
    classRow->addWidget(selectLabel_);
    classRow->addWidget(classList_);
    classRow->addWidget(loadButton_);
    classRow->addWidget(linkNote_, 1);
    classRow->addStretch();

    grid_ = new QTableView;
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked);
    grid_->setItemDelegate(new ScoreCellDelegate(this));
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // The grid's filter handles Enter pressed while no editor is open.
    grid_->installEventFilter(this);
    // The grid stays hidden until a class is loaded.
    grid_->hide();

    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    hintPanel_ = new QLabel;
    showPanel_ = new QLabel;
    recordPanel_ = new QLabel;
    indexPanel_ = new QLabel;
    status->addWidget(hintPanel_, 1);
    for (QLabel* panel : {showPanel_, recordPanel_, indexPanel_}) {
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        status->addPermanentWidget(panel);
    }
    // The minimum widths fit the longest texts, so the panels do not change size as their text
    // changes.
    recordPanel_->setMinimumWidth(
        recordPanel_->fontMetrics().horizontalAdvance(QStringLiteral("Rec # 99999 / 99999")) + 16);
    indexPanel_->setMinimumWidth(indexPanel_->fontMetrics().horizontalAdvance(
                                     QStringLiteral("Current Index = Armband # Order")) +
                                 16);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    connect(file->addAction(QStringLiteral("Exit")), &QAction::triggered, this,
            &ScoringForm::reject);
    QMenu* index = bar->addMenu(QStringLiteral("&Index"));
    auto* orders = new QActionGroup(this);
    armbandOrder_ = index->addAction(QStringLiteral("Armband #"));
    placingsOrder_ = index->addAction(QStringLiteral("Placings (High Score)"));
    registrationOrder_ = index->addAction(QStringLiteral("NUR #"));
    // The group makes the three orders exclusive. Adding them to classActions_ ties their enabled
    // state to a loaded class.
    for (QAction* order : {armbandOrder_, placingsOrder_, registrationOrder_}) {
        order->setCheckable(true);
        orders->addAction(order);
        classActions_ << order;
    }
    armbandOrder_->setChecked(true);
    connect(armbandOrder_, &QAction::triggered, this, &ScoringForm::orderByArmband);
    connect(placingsOrder_, &QAction::triggered, this, &ScoringForm::orderByPlacings);
    connect(registrationOrder_, &QAction::triggered, this, &ScoringForm::orderByRegistration);
    addViewMenu(bar);
    addReportMenu(bar->addMenu(QStringLiteral("&Report")));
    tasksMenu_ = bar->addMenu(QStringLiteral("&Tasks"));
    connect(tasksMenu_->addAction(QStringLiteral("Calculate Placings")), &QAction::triggered, this,
            &ScoringForm::calculatePlacings);

    layout->addLayout(tools);
    layout->addWidget(instructions_);
    layout->addWidget(tabs_);
    layout->addLayout(classRow);
    layout->addWidget(grid_, 1);
    layout->addStretch();
    layout->addWidget(status);
    resize(1100, 680);
}

// Adds nothing; no View menu comes from this definition.
void ScoringForm::addViewMenu(QMenuBar*) {}

// An action added after build joins the class actions and starts enabled only if a class is loaded
// now.
void ScoringForm::enableWithClass(QAction* action)
{
    classActions_ << action;
    action->setEnabled(loaded_.has_value());
}

void ScoringForm::addCatalogWithScores(QMenu* report, const QString& previewCaption)
{
    // Each catalog item goes through openCatalogWithScores, which checks the preferences and saves
    // first.
    connect(report->addAction(previewCaption), &QAction::triggered, this,
            [this] { run([this] { openCatalogWithScores(openCatalogPreviewWindow); }); });
    QMenu* print = report->addMenu(QStringLiteral("Print Catalog With Scores  (All Trials)"));
    connect(print->addAction(QStringLiteral("Booklet Format")), &QAction::triggered, this,
            [this] { run([this] { openCatalogWithScores(openCatalogBookletWindow); }); });
    connect(print->addAction(QStringLiteral("Full Page Format")), &QAction::triggered, this,
            [this] { run([this] { openCatalogWithScores(openCatalogFullPageWindow); }); });
}

void ScoringForm::addRibbonLabels(QMenu* report)
{
    QAction* ribbons = report->addAction(QStringLiteral("Print Ribbon Labels"));
    enableWithClass(ribbons);
    connect(ribbons, &QAction::triggered, this, [this] {
        run([this] {
            // The edited record is saved first, so the labels see the score just typed.
            if (!saveRecord())
                return;
            RibbonLabels::LoadedClass cls;
            // Without a loaded class cls keeps trial 0, which LoadedClass::loaded treats as no
            // class, and the label list comes out empty.
            if (loaded_)
                cls = {loaded_->trial, loaded_->key};
            openRibbonLabelsWindow(data_, cls, this);
        });
    });
}

// A linear search of every child action by exact text; the first match is returned, or null when
// none matches.
QAction* ScoringForm::action(const QString& caption) const
{
    for (QAction* found : findChildren<QAction*>()) {
        if (found->text() == caption)
            return found;
    }
    return nullptr;
}

void ScoringForm::run(const std::function<void()>& step)
{
    // Callers that need to know whether the step ran to its end set a flag as its last statement,
    // as saveRecord does.
    runGuarded(data_.messages(), step);
}

bool ScoringForm::event(QEvent* event)
{
    // A dialog has no status bar of its own to show the hints of its controls.
    if (event->type() == QEvent::StatusTip) {
        // Status tips of child controls arrive at the dialog as StatusTip events and are shown in
        // the hint panel.
        hintPanel_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void ScoringForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // activated_ keeps a later show event from resetting a window already in use; reject clears it
    // so the next opening starts afresh.
    if (!activated_)
        run([this] { activate(); });
}

// Each time the window opens: the class must be loaded again.
void ScoringForm::activate()
{
    activated_ = true;
    data_.OpenResults(data_.currentShowNumber());
    dbf::Table& results = *data_.Results();
    // Hooks and a filter left from an earlier loading are taken off before the window starts
    // again.
    ResultsSaving::remove(results);
    results.clearFilter();
    // A model is made only when none exists or the results table is a different object. Keeping it
    // avoids connecting followGrid twice to the same selection model.
    if (!model_ || &model_->table() != &results) {
        delete model_;
        model_ = new TableModel(results, this);
        model_->setEditable(true);
        grid_->setModel(model_);
        connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { followGrid(current); });
    }
    loaded_.reset();
    showPanel_->setText(QStringLiteral("Show #  ") + QString::number(data_.currentShowNumber()));
    recordPanel_->setText(recordText(results));
    indexPanel_->setText(QStringLiteral("Current Index = Armband Order"));
    instructions_->setPlainText(instructionsBeforeLoading().join(u'\n'));
    setLoadedControls(false);
    trialTabList_ = ScoringChoices::trialTabs(data_, section_);
    {
        // Blocking the tab bar keeps each tab removed or added from calling selectTrial.
        // selectTrial(0) is then called once, explicitly.
        const QSignalBlocker blocker(tabs_);
        while (tabs_->count() > 0)
            tabs_->removeTab(0);
        for (const ScoringChoices::TrialTab& tab : trialTabList_)
            tabs_->addTab(tab.caption);
        tabs_->setCurrentIndex(0);
    }
    selectLabel_->setText(kSelectThenLoad);
    selectTrial(0);
}

void ScoringForm::reject()
{
    // A record that will not save keeps the window open.
    if (!saveRecord())
        return;
    activated_ = false;
    if (dbf::Table* results = data_.Results()) {
        ResultsSaving::remove(*results);
        results->clearFilter();
    }
    QDialog::reject();
}

void ScoringForm::setLoadedControls(bool loaded)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{navigator_, findButton_, goToButton_,
                                                           placingsButton_, printButton_})
        widget->setEnabled(loaded);
    for (QAction* action : classActions_)
        action->setEnabled(loaded);
    tasksMenu_->menuAction()->setEnabled(loaded);
}

void ScoringForm::selectTrial(int index)
{
    // A tab change saves first; when the save fails the class lists are left as they were.
    if (!saveRecord())
        return;
    // Leaving a loaded class takes off its hooks and filter, and the controls return to the state
    // before loading.
    if (loaded_) {
        ResultsSaving::remove(*data_.Results());
        data_.Results()->clearFilter();
        loaded_.reset();
        setLoadedControls(false);
        instructions_->setPlainText(instructionsBeforeLoading().join(u'\n'));
    }
    classList_->clear();
    classes_.clear();
    grid_->hide();
    loadButton_->setEnabled(false);
    linkNote_->setVisible(section_ == Section::Rally);
    // An index of -1 (no tabs) leaves the class list empty.
    if (index < 0 || index >= trialTabList_.size())
        return;
    // If the step does not finish, classes_ stays empty and the list shows no classes.
    run([&] {
        classes_ = ScoringChoices::classesOffered(data_, section_, trialTabList_.at(index).trial);
    });
    for (const ScoringChoices::ScoringClass& cls : classes_)
        classList_->addItem(cls.name);
    // No class is preselected, so Load waits for a choice.
    classList_->setCurrentIndex(-1);
}

void ScoringForm::loadEntries()
{
    const int chosen = classList_->currentIndex();
    const int tab = tabs_->currentIndex();
    // A class and a tab must be chosen, and the edited record must save.
    if (chosen < 0 || tab < 0 || !saveRecord())
        return;
    // The override cursor is restored right after the step, before the outcome is checked.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<LoadedClass> loaded;
    run([&] {
        // The old class's hooks come off before the load replaces the class.
        if (loaded_)
            ResultsSaving::remove(*data_.Results());
        Result<LoadedClass> load = ResultsClassLoad::load(
            data_, section_, trialTabList_.at(tab).trial, classes_.at(chosen).key);
        if (load)
            loaded = load.value();
    });
    QApplication::restoreOverrideCursor();
    // loaded_ is set only from a load that succeeded; a failure leaves the controls off and the
    // grid hidden.
    loaded_ = loaded;
    if (!loaded_) {
        setLoadedControls(false);
        grid_->hide();
        return;
    }
    dbf::Table& results = *data_.Results();
    // Installed after loaded_ is set, so each later post runs the score rules of this class.
    run([&] { ResultsSaving::install(results, *loaded_, data_.messages()); });
    QStringList fields{"reg", "breed", "armband"};
    QStringList titles{"NUR #", "Breed", "Armband"};
    if (!loaded_->codeField.isEmpty()) {
        fields << loaded_->codeField;
        titles << loaded_->codeTitle;
    }
    fields << scoreFields();
    titles << scoreTitles();
    model_->setColumns(fields);
    for (int column = 0; column < titles.size(); ++column)
        model_->setHeader(column, titles.at(column));
    refreshGrid();
    const int unit = grid_->fontMetrics().horizontalAdvance(u'0');
    // Breed is 30 digit widths, NUR # 14 and every other column 9, each plus 12 pixels: with
    // digits 7 pixels wide, Breed is 222.
    for (int column = 0; column < fields.size(); ++column)
        grid_->setColumnWidth(column, unit * (column == 1 ? 30 : column == 0 ? 14 : 9) + 12);
    linkNote_->setVisible(linkNoteShown(*loaded_));
    armbandOrder_->setChecked(true);
    setLoadedControls(true);
    instructions_->setPlainText(instructionsAfterLoading().join(u'\n'));
    grid_->show();
    // Typing starts in column 4 of the current record's row.
    moveToCell(model_->currentRow(), kFirstScoreColumn);
    grid_->setFocus();
}

bool ScoringForm::saveRecord()
{
    dbf::Table* results = data_.Results();
    // Nothing to save (no table, or the table in browse state) counts as saved.
    if (!results || results->state() == dbf::Table::State::Browse)
        return true;
    bool saved = false;
    run([&] {
        results->post();
        saved = true;
    });
    // The grid is refreshed only after a post that finished, so in placings order a rescored dog
    // shows in its new row.
    if (saved)
        refreshGrid();
    return saved;
}

void ScoringForm::refreshGrid()
{
    if (!model_)
        return;
    const QModelIndex current = grid_->currentIndex();
    // The current column is kept across the refresh, or the first score column is used when no
    // cell is current.
    const int column = current.isValid() ? current.column() : kFirstScoreColumn;
    // The flag makes followGrid ignore the current-cell changes the model reset causes.
    syncingGrid_ = true;
    model_->refresh();
    syncingGrid_ = false;
    const int row = model_->currentRow();
    // A row of -1 means the current record is not in the view; then only the record panel is
    // updated.
    if (row >= 0)
        moveToCell(row, column);
    else
        showRecord();
}

void ScoringForm::showRecord()
{
    if (dbf::Table* results = data_.Results())
        recordPanel_->setText(recordText(*results));
    if (!model_ || !loaded_)
        return;
    const int row = model_->currentRow();
    // The grid is already on the record's row, so nothing moves.
    if (row < 0 || row == grid_->currentIndex().row())
        return;
    const QModelIndex current = grid_->currentIndex();
    moveToCell(row, current.isValid() ? current.column() : kFirstScoreColumn);
}

void ScoringForm::moveToCell(int row, int column)
{
    // Rows out of range are ignored, including the -1 that rowOfRecord gives for a record outside
    // the view.
    if (row < 0 || row >= model_->rowCount())
        return;
    const std::uint32_t recno = model_->recordOfRow(row);
    dbf::Table& results = *data_.Results();
    // A row without a record number (0) leaves the table where it is, and the table moves only
    // when the record differs.
    if (recno != 0 && recno != results.recno())
        run([&] { results.go(recno); });
    // setCurrentIndex emits currentChanged, which would otherwise make followGrid save and move a
    // second time.
    syncingGrid_ = true;
    grid_->setCurrentIndex(model_->index(row, column));
    grid_->scrollTo(grid_->currentIndex());
    syncingGrid_ = false;
    recordPanel_->setText(recordText(results));
}

// A click or an arrow key in the grid: leaving a cell saves the record.
void ScoringForm::followGrid(const QModelIndex& current)
{
    // Moves made by the code itself, and invalid indexes, are ignored.
    if (syncingGrid_ || !current.isValid())
        return;
    const std::uint32_t recno = model_->recordOfRow(current.row());
    dbf::Table& results = *data_.Results();
    const bool otherRecord = recno != 0 && recno != results.recno();
    // A record being edited is saved first. Its row is then looked up again, because the save may
    // have reordered rows.
    if (results.state() != dbf::Table::State::Browse) {
        if (!saveRecord())
            return;
        // The save may have moved the row (in placings order); go where asked.
        const int row = model_->rowOfRecord(recno);
        if (row >= 0)
            moveToCell(row, current.column());
        return;
    }
    // In browse state a move within the same record only changes the column, which the grid
    // already shows.
    if (otherRecord)
        moveToCell(current.row(), current.column());
}

void ScoringForm::enterPressed()
{
    const QModelIndex current = grid_->currentIndex();
    if (!loaded_ || !current.isValid())
        return;
    const int column = current.column();
    if (!saveRecord())
        return;
    // The row is read after the save, since the save may have moved the record.
    const int row = model_->currentRow();
    // Enter in column 4 goes to 5; from column 6 on it goes to column 4 of the next dog, with a
    // beep on the last row.
    if (column >= kLastEnterColumn) {
        if (row + 1 >= model_->rowCount())
            QApplication::beep();
        else
            moveToCell(row + 1, kFirstScoreColumn);
    } else {
        moveToCell(row, column + 1);
    }
}

bool ScoringForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter on the grid with no editor open acts as it does inside an editor.
        if (enter && watched == grid_) {
            enterPressed();
            return true;
        }
        // With the enterAsTab preference, Enter in the class list moves focus to the next control.
        if (enter && watched == classList_ && data_.preferences().enterAsTab()) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<std::uint32_t> ScoringForm::askAndFind(ResultsFind::By by, QString& remembered)
{
    const QString label = ResultsFind::label(by);
    const std::optional<QString> typed = data_.messages().input(
        QStringLiteral("?"), QStringLiteral("Enter ") + label + QStringLiteral(" to find: "),
        remembered);
    // No text means the prompt was cancelled: nothing is remembered and nothing is searched.
    if (!typed)
        return std::nullopt;
    // The text is remembered before the search, so a text that found nothing is offered again next
    // time.
    remembered = *typed;
    const auto found = ResultsFind::find(*data_.Results(), *loaded_, by, *typed);
    if (!found)
        data_.messages().inform(ResultsFind::notFoundMessage(by, *typed));
    return found;
}

void ScoringForm::find()
{
    if (!loaded_ || !saveRecord())
        return;
    const std::string order = data_.Results()->order();
    // Finding is refused while the grid is in placings order.
    if (order == loaded_->placingsTag()) {
        data_.messages().inform(ResultsFind::kNoFindByPlacings);
        return;
    }
    // The REGKEY order finds by NUR #; every other order finds by armband.
    const auto by = order == "REGKEY" ? ResultsFind::By::Registration : ResultsFind::By::Armband;
    run([&] {
        // The column is kept. A record outside the view gives row -1, and moveToCell ignores it.
        if (const auto found = askAndFind(by, rememberedFind()))
            moveToCell(model_->rowOfRecord(*found), grid_->currentIndex().column());
    });
    grid_->setFocus();
}

void ScoringForm::goToArmband()
{
    if (!loaded_ || !saveRecord())
        return;
    run([&] {
        if (const auto found = askAndFind(ResultsFind::By::Armband, rememberedGoTo()))
            moveToCell(model_->rowOfRecord(*found), kFirstScoreColumn);
    });
    grid_->setFocus();
}

void ScoringForm::calculatePlacings()
{
    if (!loaded_ || !saveRecord())
        return;
    run([this] {
        dbf::Table& results = *data_.Results();
        // The class is placed whole: no two dogs left holding one place.
        Transaction transaction(data_.root());
        Placings::CalculatePlacings(results, *loaded_);
        transaction.commit();
        results.first();
    });
    // The grid is refreshed and put on the first score column of the current row.
    refreshGrid();
    moveToCell(model_->currentRow(), kFirstScoreColumn);
}

void ScoringForm::setOrder(const std::string& tag, const QString& status, QAction* check)
{
    if (!loaded_ || !saveRecord())
        return;
    run([&] { data_.Results()->setOrder(tag); });
    // The menu check and the index panel are set after the step, so they change even when the step
    // does not finish.
    check->setChecked(true);
    indexPanel_->setText(status);
    refreshGrid();
}

void ScoringForm::orderByArmband()
{
    if (!loaded_)
        return;
    // The armband order tag comes from the loaded class.
    setOrder(armbandOrderOf(*loaded_), QStringLiteral("Current Index = Armband # Order"),
             armbandOrder_);
}

void ScoringForm::orderByPlacings()
{
    if (!loaded_)
        return;
    setOrder(loaded_->placingsTag(), QStringLiteral("Current Index = Placings Order"),
             placingsOrder_);
}

void ScoringForm::orderByRegistration()
{
    if (!loaded_)
        return;
    setOrder("REGKEY", QStringLiteral("Current Index = NUR # Order"), registrationOrder_);
}

void ScoringForm::setIndexStatus(const QString& order)
{
    indexPanel_->setText(order);
}

void ScoringForm::openCatalogWithScores(void (*open)(Tdmod&, QWidget*,
                                                     std::optional<ClassCodes::Section>))
{
    const SecretaryInfo secretary = data_.preferences().secretary();
    const QString club = data_.preferences().clubName();
    // Both the club name and the secretary's name must be set in the preferences before any
    // catalog opens.
    if (club == Preferences::kUnknown || secretary.name == Preferences::kUnknown) {
        data_.messages().inform(
            QStringLiteral("Enter Club Info and Secretary Info under TOOLS\\PREFERENCES first"));
        return;
    }
    if (!saveRecord())
        return;
    dbf::Table& results = *data_.Results();
    // The catalog reads every class's results through lookups that ignore
    // the filter; it is lifted all the same, and put back afterwards.
    results.clearFilter();
    // The catalog window gets this window's section.
    open(data_, this, section_);
    if (loaded_) {
        const LoadedClass cls = *loaded_;
        // The filter captures a copy of the loaded class, so it does not follow later changes to
        // loaded_.
        results.setFilter([cls](const dbf::RecordView& r) { return cls.holds(r); });
    }
    // The grid is refreshed because lifting and restoring the filter may have changed its rows.
    refreshGrid();
}
