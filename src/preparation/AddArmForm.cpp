/*
 * A modal window for giving armband numbers to the entries in TzDbf1. The Index menu sets the
 * table's order from kOrders, the grid shows the table through ArmbandGridModel, and the arrow
 * buttons, the grid and Find all move the same current record. Every move or task first calls
 * save(), which commits any open cell editor and posts pending edits. recordMoved() then updates
 * the class and record panels. Auto Assign and Clear All Numbers run ArmbandNumbering passes
 * inside a Transaction. FormActivate runs once, queued after the first show.
 */
#include "preparation/AddArmForm.h"

#include "preparation/ArmbandNumbering.h"
#include "setup/ConfirmSortKeysForm.h"
#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/TextRules.h"
#include "storage/Transaction.h"
#include "ui/TableModel.h"

#include "dbf/Table.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <optional>

namespace
{

// Says which Index submenu an order's action goes into. None places it directly in the Index menu.
enum class Submenu { None, ObedienceHeights, RallyHeights };

// One row per Index order. The tag is given both to setOrder and to ArmbandNumbering as the pass
// order.
struct ArmbandOrder {
    QStringView caption;
    QStringView tag;    // empty: input order, by record number
    QStringView status; // after "Current Index = "
    QStringView findAs; // the name Find asks for; empty: no Find by jump height
    Submenu submenu;
};

// What Find asks for in the orders that go to a record number.
constexpr QStringView kRecordNumber = u"Record #";

// In the order of TAddArmForm::Order, which is the Index menu's.
constexpr std::array<ArmbandOrder, 9> kOrders = {{
    {u"Last Name", u"name", u"Last Name", u"Last Name", Submenu::None},
    {u"NUR #", u"regnum", u"NUR #", u"NUR #", Submenu::None},
    {u"Armband #", u"armband", u"Armband #", u"Armband #", Submenu::None},
    {u"Catalog Order (SrtKey)", u"srtkey", u"", kRecordNumber, Submenu::None},
    {u"Ascending Jump Hts", u"aobjmpht", u"Ascending Obedience Jump Heights", u"",
     Submenu::ObedienceHeights},
    {u"Descending Jump Hts", u"dobjmpht", u"Descending Obedience Jump Heights", u"",
     Submenu::ObedienceHeights},
    {u"Ascending Heights", u"arallyht", u"Ascending Rally Jump Heights", u"",
     Submenu::RallyHeights},
    {u"Descending Heights", u"drallyht", u"Descending Rally Jump Heights", u"",
     Submenu::RallyHeights},
    {u"Input Order", u"", u"Input Order", kRecordNumber, Submenu::None},
}};

// The menu item's text switches between these two, so it names what the next click will do.
const QString kHideDeletes = QStringLiteral("Hide Deletes");
const QString kShowDeletes = QStringLiteral("Show Deletes");

// The grid's fields and their headers; only the armband and the jump heights
// may be typed into (a sort key that is not three digits would break the catalog).
const QStringList kColumns = {"reg",        "first", "last",  "handler", "ob_jmpht",
                              "rallyjmpht", "arm",   "breed", "srtkey"};
// These are paired with kColumns by position, so the ninth header belongs to "srtkey".
const QStringList kHeaders = {"reg",      "first",   "last",  "handler", "ob_ht",
                              "rally_ht", "Armband", "breed", "srtkey"};
// typedInto looks up a column's field name in this list, so a column counts as editable only if
// its name appears here.
const QStringList kEditable = {"ob_jmpht", "rallyjmpht", "arm"};

const QColor kMaroon(128, 0, 0);

// The text last searched for, kept until the program ends.
QString& lastFindText()
{
    // A function-local static, shared by every open of this window for the life of the program.
    static QString text;
    return text;
}

class ArmbandGridModel : public TableModel
{
public:
    using TableModel::TableModel;

    bool typedInto(const QModelIndex& index) const
    {
        // columns().value gives an empty name for an out-of-range column, and that name is not in
        // kEditable.
        return index.isValid() && kEditable.contains(columns().value(index.column()));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags flags = TableModel::flags(index);
        // The whole model is set editable, so the flag is removed here for every column except the
        // three in kEditable.
        return typedInto(index) ? flags : flags & ~Qt::ItemIsEditable;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        // Writes to other columns are refused even when they arrive without a cell editor.
        return typedInto(index) && TableModel::setData(index, value, role);
    }
};

// Cell editors as wide as their fields; Enter in one ends the typing and
// moves on as Enter in the grid does.
class GridDelegate : public QStyledItemDelegate
{
public:
    GridDelegate(const dbf::Table& table, std::function<void()> enter, QObject* parent)
        : QStyledItemDelegate(parent), table_(table), enter_(std::move(enter))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const auto* model = static_cast<const TableModel*>(index.model());
        // fieldIndex returns a negative value when the table has no field of that name, and the
        // editor's length is then left unlimited.
        const int position = table_.fieldIndex(model->columns().at(index.column()).toStdString());
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && position >= 0)
            line->setMaxLength(table_.fields().at(position).width);
        return editor;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The value is committed and the editor closed before enter_ runs, so enterInGrid
                // works on the model with the new value already in it.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                enter_();
                // Consuming the key keeps the view from handling the same Enter a second time.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    const dbf::Table& table_;
    std::function<void()> enter_;
};

QLabel* fixedText(const QString& text, const QColor& colour = {}, bool bold = false)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    // The default colour is invalid, so callers that pass none keep the label's normal palette.
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QPushButton* button(const QString& caption)
{
    auto* button = new QPushButton(caption);
    // Enter belongs to the grid and to Enter-as-Tab, never to a default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TAddArmForm::TAddArmForm(Tdmod& data, const KeyboardSettings& keyboard, QWidget* parent)
    : QDialog(parent), data_(data), keyboard_(keyboard)
{
    setWindowTitle(QStringLiteral("Add Armband Numbers"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    buildMenus(layout);

    auto* navigator = new QHBoxLayout;
    const QStringList hints = {QStringLiteral("First record"), QStringLiteral("Prior record"),
                               QStringLiteral("Next record"), QStringLiteral("Last record")};
    const QList<Qt::ArrowType> arrows = {Qt::UpArrow, Qt::LeftArrow, Qt::RightArrow, Qt::DownArrow};
    // The four buttons are appended in first, prior, next, last order, and the connections below
    // pick them by that index.
    for (int i = 0; i < 4; ++i) {
        auto* step = new QToolButton;
        step->setArrowType(arrows.at(i));
        step->setToolTip(hints.at(i));
        step->setStatusTip(hints.at(i));
        navigator->addWidget(step);
        navigator_ << step;
    }
    navigator->addStretch();
    connect(navigator_.at(0), &QToolButton::clicked, this, &TAddArmForm::goFirst);
    connect(navigator_.at(1), &QToolButton::clicked, this, &TAddArmForm::goPrior);
    connect(navigator_.at(2), &QToolButton::clicked, this, &TAddArmForm::goNext);
    connect(navigator_.at(3), &QToolButton::clicked, this, &TAddArmForm::goLast);
    layout->addLayout(navigator);

    layout->addWidget(buildTexts());
    layout->addWidget(buildButtons());
    buildGrid();
    layout->addWidget(grid_, 1);
    buildStatusBar(layout);

    // This shows order_'s status until FormActivate selects Last Name.
    indexPanel_->setText(QStringLiteral("Current Index = ") + kOrders[order_].status.toString());
    updateRecordPanel();
    resize(1000, 660);
}

TAddArmForm::~TAddArmForm() = default;

dbf::Table& TAddArmForm::entries() const
{
    return *data_.TzDbf1();
}

void TAddArmForm::buildMenus(QLayout* layout)
{
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);

    QMenu* index = bar->addMenu(QStringLiteral("&Index"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    // Actions are appended in kOrders order, so orderActions_.at(order) matches the Order value
    // that selectOrder receives.
    for (std::size_t i = 0; i < kOrders.size(); ++i) {
        const ArmbandOrder& order = kOrders[i];
        QMenu* parent = index;
        if (order.submenu == Submenu::ObedienceHeights) {
            // Each submenu is created when the first order that needs it comes up.
            if (!obedienceHeights_)
                obedienceHeights_ =
                    index->addMenu(QStringLiteral("By Obedience High Jump Heights"));
            parent = obedienceHeights_;
        } else if (order.submenu == Submenu::RallyHeights) {
            if (!rallyHeights_)
                rallyHeights_ = index->addMenu(QStringLiteral("By Rally Jump Heights"));
            parent = rallyHeights_;
        }
        QAction* action = parent->addAction(order.caption.toString());
        action->setCheckable(true);
        group->addAction(action);
        orderActions_ << action;
        // i is captured by value, so each action selects its own order.
        connect(action, &QAction::triggered, this, [this, i] { selectOrder(Order(i)); });
    }
    // Enabled on activation when the show offers classes of the kind.
    obedienceHeights_->menuAction()->setEnabled(false);
    rallyHeights_->menuAction()->setEnabled(false);

    QMenu* tasks = bar->addMenu(QStringLiteral("&Tasks"));
    hideDeletes_ = tasks->addAction(kHideDeletes);
    autoAssignAction_ = tasks->addAction(QStringLiteral("Auto Assign (Select Index First)"));
    clearAllNumbers_ = tasks->addAction(QStringLiteral("Clear All Numbers"));
    confirmSortKeys_ = tasks->addAction(QStringLiteral("Confirm Sort Keys"));
    connect(hideDeletes_, &QAction::triggered, this, &TAddArmForm::HideDeletes1Click);
    connect(autoAssignAction_, &QAction::triggered, this, &TAddArmForm::AutoAssign1Click);
    connect(clearAllNumbers_, &QAction::triggered, this, &TAddArmForm::ClearAllNumbers1Click);
    connect(confirmSortKeys_, &QAction::triggered, this, &TAddArmForm::ConfirmSortKeys1Click);
}

QWidget* TAddArmForm::buildTexts()
{
    auto* texts = new QWidget;
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(
        fixedText(QStringLiteral("Editing allowed only in Armband Field"), Qt::red, true));
    preferenceLine_ = fixedText(QStringLiteral("Current Armband Preferences = "));
    column->addWidget(preferenceLine_);
    column->addWidget(
        fixedText(QStringLiteral("Select a SORT ORDER under INDEX prior to choosing AUTO ASSIGN."),
                  Qt::blue, true));
    column->addWidget(
        fixedText(QStringLiteral("To separate multiple dogs for the same owner, manually change "
                                 "the armband  numbers for some records then look at Armband "
                                 "Order")));
    column->addWidget(fixedText(
        QStringLiteral("NOTE:  Only one armband number will be assigned per dog and will apply to "
                       "all classes for the show unless duplicate records are created."),
        kMaroon));
    classEntered_ = fixedText(QStringLiteral("Class Entered = "), {}, true);
    column->addWidget(classEntered_);
    column->addWidget(fixedText(QStringLiteral("SrtKey = Lowest Class Entered for the show")));
    return texts;
}

QWidget* TAddArmForm::buildButtons()
{
    auto* row = new QWidget;
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    closeButton_ = button(QStringLiteral("Cl&ose"));
    closeButton_->setToolTip(QStringLiteral("Close Window"));
    closeButton_->setStatusTip(QStringLiteral("Close Window"));
    findButton_ = button(QStringLiteral("&Find"));
    autoAssignButton_ = button(QStringLiteral("&Auto Assign"));
    for (QPushButton* b : {closeButton_, findButton_, autoAssignButton_})
        buttons->addWidget(b);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(findButton_, &QPushButton::clicked, this, &TAddArmForm::FindButtonClick);
    connect(autoAssignButton_, &QPushButton::clicked, this, &TAddArmForm::AutoAssign1Click);
    buttons->addSpacing(24);

    jumpHeightChoice_ = new QGroupBox(QStringLiteral("For 5-Digit Numbers "));
    auto* choice = new QHBoxLayout(jumpHeightChoice_);
    choice->addWidget(new QLabel(QStringLiteral("Include Jump Ht in Armband # ? ")));
    jumpHeightYes_ = new QRadioButton(QStringLiteral("Yes"));
    jumpHeightNo_ = new QRadioButton(QStringLiteral("No"));
    auto* answers = new QButtonGroup(jumpHeightChoice_);
    answers->addButton(jumpHeightYes_);
    answers->addButton(jumpHeightNo_);
    choice->addWidget(jumpHeightYes_);
    choice->addWidget(jumpHeightNo_);
    // Only five-digit numbers have room for the height, and only a jump-height
    // order makes it mean anything: enabled once both are so.
    jumpHeightChoice_->setEnabled(false);
    buttons->addWidget(jumpHeightChoice_);
    buttons->addStretch();
    return row;
}

void TAddArmForm::buildGrid()
{
    // The model and the delegate keep a reference to entries(), so the table must outlive this
    // form.
    auto* model = new ArmbandGridModel(entries(), this);
    model_ = model;
    model_->setColumns(kColumns);
    for (int i = 0; i < kHeaders.size(); ++i)
        model_->setHeader(i, kHeaders.at(i));
    model_->setEditable(true);

    grid_ = new QTableView;
    grid_->setModel(model_);
    // Enter inside a cell editor leads to enterInGrid, the same as Enter on the grid itself.
    grid_->setItemDelegate(new GridDelegate(
        entries(), [this] { enterInGrid(); }, grid_));
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts editing as soon as the user types. On cells that cannot be edited,
    // eventFilter consumes such keys first.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->verticalHeader()->hide();
    // There are nine widths, one for each entry of kColumns in the same order.
    const int widths[] = {110, 110, 130, 150, 50, 60, 70, 200, 50};
    for (int i = 0; i < kColumns.size(); ++i)
        grid_->setColumnWidth(i, widths[i]);
    // The form filters the grid's keys for Enter and for typing into cells that cannot be edited.
    grid_->installEventFilter(this);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TAddArmForm::followGrid);
}

void TAddArmForm::buildStatusBar(QLayout* layout)
{
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    hintPanel_ = new QLabel;
    showPanel_ = new QLabel(QStringLiteral("Show #  "));
    recordPanel_ = new QLabel;
    indexPanel_ = new QLabel;
    // The hint panel takes the spare width, and the other three panels stay at the right.
    bar->addWidget(hintPanel_, 1);
    for (QLabel* panel : {showPanel_, recordPanel_, indexPanel_}) {
        panel->setFrameShape(QFrame::StyledPanel);
        bar->addPermanentWidget(panel);
    }
    layout->addWidget(bar);
}

// --- Activation and the record-move hook -----------------------------------

void TAddArmForm::FormActivate()
{
    // save() is called because FormActivate also runs again after Confirm Sort Keys, while an edit
    // may be pending.
    save();
    Preferences& preferences = data_.preferences();
    // Only the first letter matters. The default "AfterAutomatic" gives "AFTER - 4 Digits" when
    // digits_ is 4, and any other first letter leaves the line without a mode.
    const QString creation =
        preferences.readText(PreferenceKeys::armbands, QStringLiteral("AfterAutomatic"))
            .trimmed()
            .toUpper();
    digits_ = preferences.armbandDigits();
    start_ = preferences.armbandStart();
    QString line = QStringLiteral("Current Armband Preferences = ");
    const QString digitsText = QString::number(digits_) + QStringLiteral(" Digits");
    if (creation.startsWith(u'A'))
        line += QStringLiteral("AFTER - ") + digitsText;
    else if (creation.startsWith(u'I'))
        line += QStringLiteral("AS INPUTTED - ") + digitsText;
    else if (creation.startsWith(u'M'))
        line += QStringLiteral("MANUAL - ") + digitsText;
    preferenceLine_->setText(line);

    // The filter is cleared and deletesHidden_ reset together, so the menu text and the table
    // agree.
    entries().clearFilter();
    deletesHidden_ = false;
    hideDeletes_->setText(kHideDeletes);
    // A jump-height submenu is enabled only when the current show has classes of that kind.
    obedienceHeights_->menuAction()->setEnabled(data_.ShowHasObedience());
    rallyHeights_->menuAction()->setEnabled(data_.ShowHasRally());
    showPanel_->setText(QStringLiteral("Show #  ") + QString::number(data_.currentShowNumber()));

    // Every activation returns to the Last Name order and its first record.
    selectOrder(LastName);
    entries().first();
    selectGridRow();
    recordMoved();
}

void TAddArmForm::recordMoved(bool warn)
{
    QString className;
    // An empty table leaves the class name blank.
    if (!entries().isEmpty()) {
        const QString sortKey = RecordValues::text(entries(), "srtkey");
        // A sort key of "999" shows as class "Unknown". warn lets a caller leave out the message
        // when it has already been shown for this record.
        if (sortKey != QLatin1String("999")) {
            className = data_.ClassNameForSortKey(sortKey).trimmed();
        } else {
            className = QStringLiteral("Unknown");
            if (warn)
                data_.messages().inform(QStringLiteral(
                    "Sort Key of 999 found.;Suggest you do CONFIRM SORT KEYS under TASKS"));
        }
    }
    classEntered_->setText(QStringLiteral("Class Entered = ") + className);
    updateRecordPanel();
}

void TAddArmForm::updateRecordPanel()
{
    // Both numbers are right-aligned to width 5, so the panel keeps its width as the record
    // changes.
    recordPanel_->setText(QStringLiteral("Rec # ") + TextRules::RightAligned(entries().recno(), 5) +
                          QStringLiteral(" / ") +
                          TextRules::RightAligned(entries().recordCount(), 5));
}

// --- Orders, moves and the grid ---------------------------------------------

void TAddArmForm::selectOrder(Order order)
{
    save();
    const ArmbandOrder& chosen = kOrders[order];
    // If setOrder fails, order_, the checked action and the panel all stay as they were.
    if (!runGuarded(data_.messages(),
                    [&] { entries().setOrder(chosen.tag.toString().toStdString()); }))
        return;
    order_ = order;
    orderActions_.at(order)->setChecked(true);
    indexPanel_->setText(QStringLiteral("Current Index = ") + chosen.status.toString());
    // Orders with an empty findAs, the jump-height ones, turn Find off.
    findButton_->setEnabled(!chosen.findAs.isEmpty());
    // The jump-height choice is enabled only for a jump-height order when the preference is five
    // digits.
    if (chosen.submenu != Submenu::None && digits_ == 5)
        jumpHeightChoice_->setEnabled(true);
    refreshGrid();
}

// The step is a pointer to a Table member, so the four arrow buttons share the same save, move and
// refresh.
void TAddArmForm::move(void (dbf::Table::*step)())
{
    save();
    (entries().*step)();
    selectGridRow();
    recordMoved();
}

void TAddArmForm::goFirst()
{
    move(&dbf::Table::first);
}

void TAddArmForm::goPrior()
{
    move(&dbf::Table::prior);
}

void TAddArmForm::goNext()
{
    move(&dbf::Table::next);
}

void TAddArmForm::goLast()
{
    move(&dbf::Table::last);
}

void TAddArmForm::refreshGrid()
{
    // The current column is kept across the refresh, so the cursor stays in the same field.
    const int column = grid_->currentIndex().column();
    model_->refresh();
    selectGridRow(column);
}

void TAddArmForm::selectGridRow(int column)
{
    // A negative row means the model has no current record, so nothing is selected.
    const int row = model_->currentRow();
    if (row < 0)
        return;
    // The default column of -1 keeps the grid's current column, or the first column when there is
    // none.
    if (column < 0)
        column = std::max(0, grid_->currentIndex().column());
    const QModelIndex target = model_->index(row, column);
    // Returning early when nothing changes avoids an extra currentChanged signal.
    if (grid_->currentIndex() == target)
        return;
    // syncingGrid_ makes followGrid ignore the currentChanged signal that this call sets off.
    syncingGrid_ = true;
    grid_->setCurrentIndex(target);
    grid_->scrollTo(target);
    syncingGrid_ = false;
}

void TAddArmForm::followGrid(const QModelIndex& current, const QModelIndex& previous)
{
    if (syncingGrid_ || !current.isValid())
        return;
    // A record number of 0 means the row maps to no record, so the table is not moved.
    const std::uint32_t target = model_->recordOfRow(current.row());
    const bool rowChanged = target != entries().recno();
    // Leaving a column, or the row, saves what was typed, as the data-aware grids do.
    if (rowChanged || (previous.isValid() && previous.column() != current.column()))
        save();
    if (!rowChanged || target == 0)
        return;
    // The grid drives the table here: the click moves the table to the clicked record, and the
    // panels follow.
    entries().go(target);
    selectGridRow(current.column());
    recordMoved();
}

void TAddArmForm::enterInGrid()
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    // Enter moves one column to the right. From the last column ("srtkey", index 8), it posts the
    // record and goes to the next record in that same column.
    const int last = model_->columnCount() - 1;
    if (current.column() < last) {
        grid_->setCurrentIndex(model_->index(current.row(), current.column() + 1));
        return;
    }
    save();
    entries().next();
    // On the last record there is no next one, so the window beeps and the grid is not reselected.
    if (entries().eof()) {
        QApplication::beep();
        return;
    }
    selectGridRow(last);
    recordMoved();
}

void TAddArmForm::commitGridEditor()
{
    QWidget* focus = QApplication::focusWidget();
    // This does nothing unless focus is in a widget inside the grid's viewport, meaning a cell
    // editor is open.
    if (!focus || !grid_->viewport()->isAncestorOf(focus))
        return;
    QWidget* editor = focus;
    // The loop walks up to the viewport's direct child, which is the editor widget the delegate
    // created.
    while (editor->parentWidget() != grid_->viewport())
        editor = editor->parentWidget();
    emit grid_->itemDelegate()->commitData(editor);
    emit grid_->itemDelegate()->closeEditor(editor);
}

bool TAddArmForm::save()
{
    commitGridEditor();
    // Browse state means nothing is pending, so the grid is not refreshed.
    if (entries().state() == dbf::Table::State::Browse)
        return true;
    const bool saved = runGuarded(data_.messages(), [this] { entries().post(); });
    // A post that fails is cancelled, so the table does not stay in edit state and block later
    // moves.
    if (!saved)
        entries().cancel();
    // The grid is refreshed so it shows the stored values, whether the post went through or was
    // cancelled.
    refreshGrid();
    return saved;
}

// --- Tasks -------------------------------------------------------------------

void TAddArmForm::AutoAssign1Click()
{
    save();
    ArmbandNumbering::Pass pass;
    // The pass follows the current order's tag. Input Order's tag is empty.
    pass.order = kOrders[order_].tag.toString().toStdString();
    // If neither radio button is checked, the pass gets no jump-height prefix.
    pass.jumpHeightPrefix = jumpHeightYes_->isChecked();
    pass.digits = digits_;
    pass.start = start_;
    QSet<std::uint32_t> reported;
    // numbered stays empty if the guarded body did not finish, so no Result message is shown.
    std::optional<Result<int>> numbered;
    runGuarded(data_.messages(), [&] {
        // Every entry gets its new number, or none does: a pass cut short
        // would leave one number on two entries.
        Transaction transaction(data_.root());
        numbered = ArmbandNumbering::assign(entries(), pass, passHook(reported));
        transaction.commit();
    });
    // A Result that failed carries its own message, which is shown here after the transaction.
    if (numbered && !*numbered)
        data_.messages().inform(numbered->message());
    refreshGrid();
    // The record where the pass ends is warned about only if the hook has not already reported it.
    // For example, a pass that ends on record 1 after visiting it does not show the "999" message
    // twice.
    recordMoved(!reported.contains(entries().recno()));
}

void TAddArmForm::ClearAllNumbers1Click()
{
    save();
    QSet<std::uint32_t> reported;
    runGuarded(data_.messages(), [&] {
        Transaction transaction(data_.root());
        // Numbers are cleared in the current order, with the same hook and transaction as Auto
        // Assign.
        ArmbandNumbering::clear(entries(), kOrders[order_].tag.toString().toStdString(),
                                passHook(reported));
        transaction.commit();
    });
    refreshGrid();
    recordMoved(!reported.contains(entries().recno()));
}

ArmbandNumbering::Visit TAddArmForm::passHook(QSet<std::uint32_t>& reported)
{
    // The pass ends back on the first record: an entry it has just reported
    // is not reported again there.
    return [this, &reported](const dbf::Table& table) {
        // Each visited record is noted, and its class panel is updated as the pass reaches it.
        reported.insert(table.recno());
        recordMoved();
    };
}

void TAddArmForm::HideDeletes1Click()
{
    save();
    deletesHidden_ = !deletesHidden_;
    if (deletesHidden_)
        entries().setFilter([](const dbf::RecordView& entry) { return !entry.deleted(); });
    else
        entries().clearFilter();
    hideDeletes_->setText(deletesHidden_ ? kShowDeletes : kHideDeletes);
    // When deletes are hidden while the current record is deleted, the table moves to the first
    // record still shown.
    const bool hidden = deletesHidden_ && !entries().isEmpty() && entries().deleted();
    if (hidden)
        entries().first();
    refreshGrid();
    if (hidden)
        recordMoved();
}

void TAddArmForm::ConfirmSortKeys1Click()
{
    save();
    {
        TConfirmSortKeysForm form(data_, this);
        form.exec();
    }
    // The sort keys, and so the orders built on them, may have changed.
    FormActivate();
}

void TAddArmForm::FindButtonClick()
{
    const ArmbandOrder& order = kOrders[order_];
    if (order.findAs.isEmpty())
        return;
    save();
    const QString name = order.findAs.toString();
    const std::optional<QString> typed =
        data_.messages().input(QStringLiteral("Find Record"),
                               QStringLiteral("Enter ") + name + QStringLiteral(" to find: "),
                               lastFindText().leftJustified(20, u' '));
    if (!typed)
        return;
    // The text is trimmed and put in upper case before it is searched for and kept for the next
    // Find.
    const QString text = typed->trimmed().toUpper();
    lastFindText() = text;
    const QString notFound = QStringLiteral("Could not find ") + name + u' ' + text;

    // Catalog Order and Input Order jump by record number instead of searching the index.
    if (name == kRecordNumber) {
        const int number = TextRules::TextToInt(text);
        // Only numbers from 1 to the record count are accepted. With 42 records, 0 and 43 are both
        // refused.
        if (number < 1 || std::uint32_t(number) > entries().recordCount()) {
            data_.messages().inform(notFound);
            return;
        }
        entries().go(std::uint32_t(number));
    } else {
        // A number Auto Assign gave is right-aligned ("  101"): typing 101
        // finds it whole first, and any armband beginning with 101 after.
        const std::optional<QString> stored =
            order_ == ArmbandNumber ? ArmbandNumbering::storedNumber(text, digits_) : std::nullopt;
        bool found = false;
        runGuarded(data_.messages(), [&] {
            // The short-circuit tries the stored form first and the typed text only when the
            // stored form is not found.
            found = (stored && entries().find(stored->toStdString())) ||
                    entries().find(text.toStdString());
        });
        if (!found) {
            data_.messages().inform(notFound);
            return;
        }
    }
    selectGridRow();
    recordMoved();
}

// --- Keys and events ---------------------------------------------------------

void TAddArmForm::watchEnterAsTab()
{
    // Only the widgets that exist at the first show are watched. The grid and its editors are left
    // out because they handle Enter themselves.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child != grid_ && !grid_->isAncestorOf(child) && child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
    }
}

bool TAddArmForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The grid treats Enter as moving on, whether or not Enter-as-Tab is on.
    if (watched == grid_) {
        if (enter) {
            enterInGrid();
            return true;
        }
        // Typing into a cell that cannot be edited must not jump to another
        // row by its first letter.
        const bool typing = !key->text().isEmpty() && key->text().front().isPrint() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // A printable key without Ctrl or Alt is consumed on a cell that cannot be edited. For
        // example, typing "S" on "last" neither edits the cell nor jumps to a row starting with S.
        return typing && !(model_->flags(grid_->currentIndex()) & Qt::ItemIsEditable);
    }
    // Outside the grid, Enter moves the focus on only when the keyboard setting asks for it.
    if (enter && keyboard_.enterAsTab) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TAddArmForm::event(QEvent* event)
{
    // A dialog has no status bar of its own to show the hints in.
    if (event->type() == QEvent::StatusTip) {
        // The status tips of the navigator and the Close button appear here.
        hintPanel_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true; // the window closes by Close only
    return QDialog::event(event);
}

void TAddArmForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs every time the window is shown, and activated_ limits the setup to the first
    // time.
    if (activated_)
        return;
    activated_ = true;
    watchEnterAsTab();
    // After the window is on the screen, so a "999" message shows over it.
    QMetaObject::invokeMethod(
        this, [this] { runGuarded(data_.messages(), [this] { FormActivate(); }); },
        Qt::QueuedConnection);
}

void TAddArmForm::done(int result)
{
    // Every way the dialog ends goes through done, so a pending cell edit is posted before it
    // closes.
    save();
    QDialog::done(result);
}

void openAddArmWindow(Tdmod& data, const KeyboardSettings& keyboard, QWidget* parent)
{
    // The form lives on the stack, and exec blocks until the Close button ends it.
    TAddArmForm form(data, keyboard, parent);
    form.exec();
}
