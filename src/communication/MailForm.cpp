/*
 * A maintenance window for the mailing list table, built on MasterTableWindow: edit boxes and flag
 * check boxes bound to the current record, a grid coloured by deleted and stored state, sort
 * orders, a filter and view menu, reports, labels and show processing. The view_ state (category,
 * hidden deleted, stored view) becomes the table filter in applyView, and the listings, email
 * string and labels read the same view_. counts_ holds the deleted and stored totals. It is
 * recomputed by recount after deletes, packs, remove-all, stored-flag clicks and processing, and
 * changed by one on toggleStored. Actions that move off the record first call readyToWalk, which
 * saves an edit in progress and stops when the save fails.
 */
#include "communication/MailForm.h"

#include "communication/MailingListProcessing.h"
#include "print/LabelSheetTexts.h"
#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "ui/HelpText.h"
#include "ui/HelpViewerWindow.h"
#include "ui/LabelSheetWindow.h"
#include "ui/SavedGeometryWindow.h"
#include "ui/TableModel.h"
#include "ui/TextListingWindow.h"

#include "dbf/Table.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>

namespace
{

// Shown above the edit panel.
const QString kSeparateNote = QStringLiteral(
    "This database is totally separate from the Owner's database - changes made here will "
    "NOT be transferred.");
// The confirmation given to offerRemoveAll.
const QString kRemoveAllQuestion =
    QStringLiteral("Are you sure you want to permanently remove all Records?");
// The hint shown for the grid.
const QString kGridHint = QStringLiteral("Use Right-Click for quick Deletes  - ESC to cancel edit");
// Digits in the pattern 999-999-9999, the dashes stored with them.
const QString kPhoneMask = QStringLiteral("000-000-0000; ");

// Built once. buildMenus puts these hints, by position, on the first actions of the index menu, so
// this list and the orders added in the constructor must stay in the same order. The third order
// has no hint.
const QList<MasterOrder>& mailOrders()
{
    static const QList<MasterOrder> orders{
        {QStringLiteral("Last Name"), QStringLiteral("name"), QStringLiteral("Last Name"),
         QStringLiteral("Last Name"), FindKey::Text, QStringLiteral("Sort by Last Name")},
        {QStringLiteral("Zip Code"), QStringLiteral("zip"), QStringLiteral("Zip Code"),
         QStringLiteral("Zip Code"), FindKey::Text, QStringLiteral("Sort by Zip Code, Last Name")},
        {QStringLiteral("Email Address"),
         QStringLiteral("emailsrt"),
         QStringLiteral("Email Address"),
         QStringLiteral("Email Address"),
         FindKey::Text,
         {}},
    };
    return orders;
}

// Upper-cases whatever is typed and never rejects it; used for State and Zip Code.
class UpperCase : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// Paints the rows of deleted and stored people in their own colours.
class MailRowColours : public QStyledItemDelegate
{
public:
    MailRowColours(const dbf::Table& mail, QObject* parent)
        : QStyledItemDelegate(parent), mail_(mail)
    {
    }

protected:
    // The deleted flag and record number come from the model's roles. For the row being edited
    // (table not browsing and same record number) or for record number 0, the stored flag is read
    // from the table's current buffer, so an unsaved click shows at once. Other rows read the
    // written record when the number is within the record count, and rows past the count are
    // painted as not stored. When rowColours gives nothing, the default painting stays.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool deleted = index.data(TableModel::DeletedRole).toBool();
        const std::uint32_t recno = index.data(TableModel::RecordRole).toUInt();
        const bool live = mail_.state() != dbf::Table::State::Browse && recno == mail_.recno();
        bool stored = false;
        if (live || recno == 0)
            stored = mail_.logical("stored");
        else if (recno <= mail_.recordCount())
            stored = mail_.record(recno).logical("stored");
        const bool selected = option->state & QStyle::State_Selected;
        const auto colours = MailingListRecords::rowColours(deleted, stored, selected);
        if (!colours)
            return;
        // A selected row changes the highlight colours; other rows change the background brush and
        // text colour.
        if (selected) {
            option->palette.setColor(QPalette::Highlight, colours->background);
            option->palette.setColor(QPalette::HighlightedText, colours->text);
        } else {
            option->backgroundBrush = colours->background;
            option->palette.setColor(QPalette::Text, colours->text);
        }
    }

private:
    const dbf::Table& mail_;
};

// Used for the last-show and count panels beside the buttons.
QLabel* sunkenPanel(const QString& text)
{
    auto* panel = new QLabel(text);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

} // namespace

// The order of steps matters. buildPanel fills boxes_ before their textEdited signals are
// connected below, and the orders are added before buildMenus, which sets their tooltips by
// position. The counts, last show and filter are put in place before the window is shown.
TMailForm::TMailForm(Tdmod& data, const KeyboardSettings& keyboard, QWidget* parent)
    : MasterTableWindow(*data.Mail(), data.messages(), parent), data_(data)
{
    setWindowTitle(QStringLiteral("Mailing List Database"));
    setKeyboardSettings(keyboard);

    auto* panel = new QVBoxLayout(dataPanel());
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(buildPanel());

    // Fields and headers are paired by position, ten of each.
    model().setColumns({QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("lastshow"),
                        QStringLiteral("address"), QStringLiteral("phone"), QStringLiteral("city"),
                        QStringLiteral("state"), QStringLiteral("zip"), QStringLiteral("email"),
                        QStringLiteral("country")});
    const QStringList headers{QStringLiteral("First Name"), QStringLiteral("Last Name"),
                              QStringLiteral("LASTSHOW"),   QStringLiteral("Address"),
                              QStringLiteral("Phone"),      QStringLiteral("City"),
                              QStringLiteral("State"),      QStringLiteral("ZIP"),
                              QStringLiteral("EMAIL"),      QStringLiteral("Country")};
    for (int column = 0; column < headers.size(); ++column)
        model().setHeader(column, headers.at(column));
    model().setEditable(true);
    // The delegate keeps a reference to the window's table and reads the stored flag from it for
    // each painted row.
    grid()->setItemDelegate(new MailRowColours(table(), grid()));
    setHint(grid(), kGridHint);
    for (const MasterOrder& order : mailOrders())
        addOrder(order);

    // Its text comes from view_ in showViewTexts.
    filterPanel_ = new QLabel;
    filterPanel_->setObjectName(QStringLiteral("filterPanel"));
    filterPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(filterPanel_);

    offerRemoveAll(kRemoveAllQuestion);
    buildMenus();
    buildPopUps();

    // The base's own slots run first: the counts follow what they did.
    connect(deleteButton(), &QPushButton::clicked, this, &TMailForm::recount);
    connect(packAction(), &QAction::triggered, this, &TMailForm::recount);
    connect(removeAllAction(), &QAction::triggered, this, &TMailForm::recount);
    // Editing that starts in the grid or by typing in a box disables the window's own buttons.
    connect(&model(), &TableModel::editingStarted, this, &TMailForm::updateOwnButtons);
    for (QLineEdit* box : std::as_const(boxes_))
        connect(box, &QLineEdit::textEdited, this, &TMailForm::updateOwnButtons);

    showLastShow();
    recount();
    startBrowsing(0);
    // Sets the starting filter from view_ and moves to the first record that passes it.
    applyView();
}

// The box is named after its field and bound to it; boxes_ is keyed by field, so a second box for
// the same field would replace the first there.
QLineEdit* TMailForm::addBox(const QString& field, const QString& caption)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(field);
    edit->setAccessibleName(caption);
    bind(edit, field);
    boxes_.insert(field, edit);
    return edit;
}

QWidget* TMailForm::buildPanel()
{
    auto* widget = new QWidget;
    auto* columns = new QHBoxLayout(widget);
    columns->setContentsMargins(0, 0, 0, 0);

    // Two form columns stretch 3:3 beside a side column of 2 that holds the buttons and count
    // panels, with the separate-database note above them all.
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    const auto row = [this](QFormLayout* form, const QString& field, const QString& caption) {
        QLineEdit* edit = addBox(field, caption);
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        form->addRow(label, edit);
        return edit;
    };
    QLineEdit* first = row(left, QStringLiteral("first"), QStringLiteral("First Name"));
    QLineEdit* last = row(left, QStringLiteral("last"), QStringLiteral("Last Name"));
    row(left, QStringLiteral("lastshow"), QStringLiteral("Last Show Entered"));
    QLineEdit* address = row(left, QStringLiteral("address"), QStringLiteral("Address"));
    QLineEdit* city = row(left, QStringLiteral("city"), QStringLiteral("City"));
    QLineEdit* state = row(right, QStringLiteral("state"), QStringLiteral("State"));
    QLineEdit* zip = row(right, QStringLiteral("zip"), QStringLiteral("Zip Code"));
    row(right, QStringLiteral("email"), QStringLiteral("Email Address"));
    QLineEdit* country = row(right, QStringLiteral("country"), QStringLiteral("Country"));
    QLineEdit* phone = row(right, QStringLiteral("phone"), QStringLiteral("Phone"));
    // State and Zip Code are upper-cased as typed, and the name, address, city and country boxes
    // get automatic capitals.
    for (QLineEdit* box : {state, zip})
        box->setValidator(new UpperCase(box));
    // Unfilled digit positions show as spaces.
    phone->setInputMask(kPhoneMask);
    for (QLineEdit* box : {first, last, address, city, country})
        setAutoCaps(box);
    setFirstField(first);

    obedBox_ = new QCheckBox(QStringLiteral("Obed"));
    rallyBox_ = new QCheckBox(QStringLiteral("Rally"));
    storedBox_ = new QCheckBox(QStringLiteral("Stored"));
    auto* flags = new QHBoxLayout;
    for (QCheckBox* box : {obedBox_, rallyBox_, storedBox_}) {
        flags->addWidget(box);
        addColouredField(box);
    }
    flags->addStretch();
    right->addRow(flags);
    // A click writes the flag to the record at once through clickFlag rather than waiting for a
    // save.
    connect(obedBox_, &QCheckBox::clicked, this, [this] { clickFlag(obedBox_, "obed"); });
    connect(rallyBox_, &QCheckBox::clicked, this, [this] { clickFlag(rallyBox_, "rally"); });
    connect(storedBox_, &QCheckBox::clicked, this, [this] { clickFlag(storedBox_, "stored"); });

    columns->addLayout(left, 3);
    columns->addLayout(right, 3);

    auto* side = new QGridLayout;
    toggleStoredButton_ = new QPushButton(QStringLiteral("&Toggle Stored"));
    // Not auto-default, so Enter in the window does not press these buttons.
    toggleStoredButton_->setAutoDefault(false);
    setHint(toggleStoredButton_, QStringLiteral("Mark Record as Stored - Not Printed on Reports"));
    processButton_ = new QPushButton(QStringLiteral("Process A Show"));
    processButton_->setAutoDefault(false);
    connect(toggleStoredButton_, &QPushButton::clicked, this, &TMailForm::toggleStored);
    connect(processButton_, &QPushButton::clicked, this, &TMailForm::processShow);

    lastShowPanel_ = sunkenPanel(QStringLiteral("??"));
    deletedPanel_ = sunkenPanel(QStringLiteral("0"));
    storedPanel_ = sunkenPanel(QStringLiteral("0"));
    lastShowPanel_->setObjectName(QStringLiteral("lastShowPanel"));
    deletedPanel_->setObjectName(QStringLiteral("deletedPanel"));
    storedPanel_->setObjectName(QStringLiteral("storedPanel"));
    side->addWidget(toggleStoredButton_, 0, 0, 1, 2);
    side->addWidget(processButton_, 1, 0, 1, 2);
    side->addWidget(new QLabel(QStringLiteral("Last Show Processed")), 2, 0);
    side->addWidget(lastShowPanel_, 2, 1);
    side->addWidget(new QLabel(QStringLiteral("Deleted Records  ")), 3, 0);
    side->addWidget(deletedPanel_, 3, 1);
    side->addWidget(new QLabel(QStringLiteral("Stored\nRecords")), 4, 0);
    side->addWidget(storedPanel_, 4, 1);
    // Hidden until view_ gives a stored-only note in showViewTexts.
    storedOnlyNote_ = new QLabel;
    storedOnlyNote_->setObjectName(QStringLiteral("storedOnlyNote"));
    storedOnlyNote_->hide();
    side->addWidget(storedOnlyNote_, 5, 0, 1, 2);
    // The empty stretching row keeps the side column packed at the top.
    side->setRowStretch(6, 1);
    columns->addLayout(side, 2);

    auto* outer = new QWidget;
    auto* stack = new QVBoxLayout(outer);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* note = new QLabel(kSeparateNote);
    note->setWordWrap(true);
    stack->addWidget(note);
    stack->addWidget(widget);
    return outer;
}

void TMailForm::buildMenus()
{
    QMenu* file = new QMenu(QStringLiteral("Fi&le"), this);
    // File goes before the index menu on the menu bar.
    menuBar()->insertMenu(indexMenu()->menuAction(), file);
    file->addAction(QStringLiteral("Close"), this, &QWidget::close);
    // The closeAllWindows call is queued, so it runs from the event loop after this window's own
    // close.
    file->addAction(QStringLiteral("Exit Program"), this, [this] {
        close();
        // The main window closes as its own Exit does, saving what it must.
        QMetaObject::invokeMethod(qApp, &QApplication::closeAllWindows, Qt::QueuedConnection);
    });

    // The first actions of the index menu are the orders added in the constructor, in mailOrders()
    // order.
    const int orders = int(mailOrders().size());
    for (int k = 0; k < orders; ++k)
        indexMenu()->actions().at(k)->setToolTip(mailOrders().at(k).hint);

    // "&Find" and "&Toggle Stored" have F and T; Filters has no letter left.
    QMenu* filters = new QMenu(QStringLiteral("Filters"), this);
    menuBar()->insertMenu(tasksMenu()->menuAction(), filters);
    // The group is exclusive, so only one category is checked; showViewTexts checks the one in
    // view_.category.
    auto* categories = new QActionGroup(this);
    for (MailCategory category : {MailCategory::All, MailCategory::Obedience, MailCategory::Rally,
                                  MailCategory::ObedOrRally}) {
        QAction* action = filters->addAction(MailingListView::categoryCaption(category));
        action->setCheckable(true);
        categories->addAction(action);
        categoryActions_.insert(int(category), action);
        connect(action, &QAction::triggered, this, [this, category] { selectCategory(category); });
    }

    QMenu* viewMenu = new QMenu(QStringLiteral("&View"), this);
    menuBar()->insertMenu(tasksMenu()->menuAction(), viewMenu);
    // The three captions change as the view is toggled.
    hideDeletedAction_ = viewMenu->addAction(MailViewCaptions::kHideDeleted);
    hideStoredAction_ = viewMenu->addAction(MailViewCaptions::kHideStored);
    storedOnlyAction_ = viewMenu->addAction(MailViewCaptions::kStoredOnly);
    connect(hideDeletedAction_, &QAction::triggered, this, &TMailForm::toggleHideDeleted);
    connect(hideStoredAction_, &QAction::triggered, this, &TMailForm::toggleHideStored);
    connect(storedOnlyAction_, &QAction::triggered, this, &TMailForm::toggleStoredOnly);

    using Kind = MailingListings::Kind;
    QMenu* reports = new QMenu(QStringLiteral("&Reports"), this);
    menuBar()->insertMenu(tasksMenu()->menuAction(), reports);
    // Kept by kind so that listingAction() and the connections below can find them.
    listingActions_.insert(int(Kind::Full),
                           reports->addAction(QStringLiteral("Full Listing (Single line)")));
    listingActions_.insert(int(Kind::Emails),
                           reports->addAction(QStringLiteral("Names with Email Addresses")));
    QMenu* labels = reports->addMenu(QStringLiteral("Address Labels"));
    for (MailLabelMode mode : {MailLabelMode::Active, MailLabelMode::SnailMail}) {
        QAction* action = labels->addAction(MailLabels::modeText(mode));
        labelsActions_.insert(int(mode), action);
        connect(action, &QAction::triggered, this, [this, mode] { showLabels(mode); });
    }
    emailStringAction_ =
        reports->addAction(QStringLiteral("List of Email Addresses (separated by a coma)"));
    listingActions_.insert(int(Kind::Stored),
                           reports->addAction(QStringLiteral("List of Stored Records")));
    for (Kind kind : {Kind::Full, Kind::Emails, Kind::Stored})
        connect(listingActions_.value(int(kind)), &QAction::triggered, this,
                [this, kind] { showListing(kind); });
    connect(emailStringAction_, &QAction::triggered, this, &TMailForm::showEmailString);

    tasksMenu()->setTitle(QStringLiteral("Tas&ks"));
    processAction_ = new QAction(QStringLiteral("Process A Show"), this);
    // Process A Show sits just before the pack item in the Tasks menu.
    tasksMenu()->insertAction(packAction(), processAction_);
    connect(processAction_, &QAction::triggered, this, &TMailForm::processShow);
    packAction()->setText(QStringLiteral("Remove Deletes (Pack Database)"));
    removeAllAction()->setText(QStringLiteral("Remove All Records From Database"));

    // Help is appended after the menus inserted above.
    QMenu* help = addMenu(QStringLiteral("&Help"));
    helpAction_ = help->addAction(QStringLiteral("What Are Stored Records"));
    connect(helpAction_, &QAction::triggered, this, &TMailForm::showStoredHelp);
}

void TMailForm::buildPopUps()
{
    // A fresh action for each owner (grid and panel), because each widget's context menu holds its
    // own actions.
    const auto deleteAction = [this](QWidget* owner) {
        auto* action = new QAction(QStringLiteral("Delete/UnDelete"), owner);
        connect(action, &QAction::triggered, this, [this] {
            // The click goes through only while the Delete button is enabled, so the menu item
            // follows the same rules as the button.
            if (deleteButton()->isEnabled())
                deleteButton()->click();
        });
        return action;
    };
    const auto storeAction = [this](QWidget* owner) {
        auto* action = new QAction(QStringLiteral("Store/UnStore"), owner);
        connect(action, &QAction::triggered, this, &TMailForm::toggleStored);
        return action;
    };

    grid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid()->addAction(deleteAction(grid()));
    grid()->addAction(storeAction(grid()));
    auto* copy = new QAction(QStringLiteral("Copy"), grid());
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    // A widget shortcut fires only while the grid has focus, so it does not take Ctrl+C or Ctrl+V
    // from the edit boxes.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &TMailForm::copyCell);
    auto* paste = new QAction(QStringLiteral("Paste"), grid());
    paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    paste->setShortcutContext(Qt::WidgetShortcut);
    connect(paste, &QAction::triggered, this, &TMailForm::pasteCell);
    grid()->addAction(copy);
    grid()->addAction(paste);

    QWidget* panel = dataPanel();
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
    panel->addAction(deleteAction(panel));
    panel->addAction(storeAction(panel));
    // The panel's menu mirrors the Edit, Add, Save and Cancel buttons, and each item clicks its
    // button only while that button is enabled.
    for (auto [caption, button] :
         {std::pair{"Edit", editButton()}, std::pair{"Add", addButton()},
          std::pair{"Save", saveButton()}, std::pair{"Cancel", cancelButton()}}) {
        auto* action = new QAction(QString::fromLatin1(caption), panel);
        // A copy of the binding: clang 14 cannot capture a structured binding.
        QAbstractButton* target = button;
        connect(action, &QAction::triggered, this, [target] {
            if (target->isEnabled())
                target->click();
        });
        panel->addAction(action);
    }
    auto* panelCopy = new QAction(QStringLiteral("Copy"), panel);
    panelCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    // Copy and Paste act only on the line edit that has focus, and do nothing elsewhere.
    connect(panelCopy, &QAction::triggered, this, [] {
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            box->copy();
    });
    auto* panelPaste = new QAction(QStringLiteral("Paste"), panel);
    panelPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    connect(panelPaste, &QAction::triggered, this, [] {
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            box->paste();
    });
    // The boxes handle Ctrl+C and Ctrl+V themselves; the menu items only show them.
    panelCopy->setShortcutContext(Qt::WidgetShortcut);
    panelPaste->setShortcutContext(Qt::WidgetShortcut);
    panel->addAction(panelCopy);
    panel->addAction(panelPaste);
}

QAction* TMailForm::listingAction(MailingListings::Kind kind) const
{
    // A kind or mode that was never added gives a null action.
    return listingActions_.value(int(kind));
}

QAction* TMailForm::labelsAction(MailLabelMode mode) const
{
    return labelsActions_.value(int(mode));
}

bool TMailForm::runGuarded(const std::function<void()>& action)
{
    // Uses the window's Messages; callers stop when it returns false.
    return ::runGuarded(messages(), action);
}

bool TMailForm::readyToWalk()
{
    // True when nothing is being edited; otherwise it is the result of save(), so a failed save
    // keeps the user on the record.
    return !browser().editing() || save();
}

void TMailForm::applyView()
{
    // The filter is set first and the table then moves to its first record, so the current record
    // is one the filter lets through before the grid and boxes refresh.
    table().setFilter(view_.filter());
    table().first();
    refreshAll();
    showViewTexts();
}

void TMailForm::showViewTexts()
{
    filterPanel_->setText(view_.filterPanelText());
    categoryActions_.value(int(view_.category))->setChecked(true);
    storedOnlyNote_->setText(view_.storedOnlyNote());
    // The note shows only when view_ gives text.
    storedOnlyNote_->setVisible(!view_.storedOnlyNote().isEmpty());
}

void TMailForm::selectCategory(MailCategory category)
{
    if (!readyToWalk())
        return;
    view_.category = category;
    applyView();
}

void TMailForm::toggleHideDeleted()
{
    if (!readyToWalk())
        return;
    view_.hideDeleted = !view_.hideDeleted;
    hideDeletedAction_->setText(view_.hideDeletedCaption());
    applyView();
}

void TMailForm::toggleHideStored()
{
    if (!readyToWalk())
        return;
    // Hide Stored and Stored Only are two states of view_.stored. Leaving Stored Only also changes
    // that item's caption, so it is refreshed too.
    const bool storedOnlyBefore = view_.stored == StoredView::StoredOnly;
    view_.toggleHideStored();
    hideStoredAction_->setText(view_.hideStoredCaption());
    if (storedOnlyBefore)
        storedOnlyAction_->setText(view_.storedOnlyCaption());
    applyView();
}

void TMailForm::toggleStoredOnly()
{
    if (!readyToWalk())
        return;
    // The mirror of toggleHideStored: leaving Hide Stored refreshes that caption as well.
    const bool hiddenBefore = view_.stored == StoredView::HideStored;
    view_.toggleStoredOnly();
    storedOnlyAction_->setText(view_.storedOnlyCaption());
    if (hiddenBefore)
        hideStoredAction_->setText(view_.hideStoredCaption());
    applyView();
}

void TMailForm::recount()
{
    // If counting fails, counts_ keeps its previous values and those are shown.
    runGuarded([this] { counts_ = MailingListRecords::count(table()); });
    showCounts();
}

void TMailForm::showCounts()
{
    deletedPanel_->setText(QString::number(counts_.deleted));
    storedPanel_->setText(QString::number(counts_.stored));
}

void TMailForm::showLastShow()
{
    const QString last = data_.preferences().lastShow();
    lastShowPanel_->setText(last == Preferences::kUnknown ? QStringLiteral("??") : last);
}

void TMailForm::updateOwnButtons()
{
    // While a record is being edited, Toggle Stored and Process A Show are disabled both as
    // buttons and as a menu item.
    toggleStoredButton_->setEnabled(!browser().editing());
    processButton_->setEnabled(!browser().editing());
    processAction_->setEnabled(!browser().editing());
}

void TMailForm::afterRecordShown()
{
    // With an empty table and no edit, all three boxes are shown unticked.
    const bool hasRecord = !table().isEmpty() || browser().editing();
    for (auto [box, field] : {std::pair{obedBox_, "obed"}, std::pair{rallyBox_, "rally"},
                              std::pair{storedBox_, "stored"}})
        box->setChecked(hasRecord && table().logical(field));
    updateOwnButtons();
}

void TMailForm::clickFlag(QCheckBox* box, const char* field)
{
    bool written = false;
    // When the write fails or writes nothing, afterRecordShown puts the box back to the record's
    // value. Only the stored flag changes the counts.
    if (!runGuarded(
            [&] { written = MailingListRecords::setFlag(table(), field, box->isChecked()); }) ||
        !written) {
        afterRecordShown();
        return;
    }
    if (std::string_view(field) == "stored")
        recount();
    model().refresh();
    showRecord();
}

void TMailForm::toggleStored()
{
    // Ignored during an edit.
    if (browser().editing())
        return;
    bool written = false;
    if (!runGuarded([&] { written = MailingListRecords::toggleStored(table()); }) || !written)
        return;
    // The count changes by one instead of being recounted: for example, 4 stored and a record
    // toggled to stored gives 5, or 3 when it was toggled off.
    counts_.stored += table().logical("stored") ? 1 : -1;
    showCounts();
    refreshAll();
}

void TMailForm::processShow()
{
    // An edit in progress is saved first; a failed save stops the processing.
    if (!readyToWalk())
        return;
    runGuarded([this] {
        const Result<MailingListProcessing::Outcome> outcome =
            MailingListProcessing::processShow(data_);
        // A failure in the result is shown as information and does not stop the refresh below.
        if (!outcome)
            messages().inform(outcome.message());
    });
    // Processing reads the list in name order, unfiltered: the window's own
    // order and view come back.
    runGuarded([this] { browser().selectOrder(browser().currentOrder()); });
    showLastShow();
    recount();
    applyView();
}

void TMailForm::showListing(MailingListings::Kind kind)
{
    if (!readyToWalk())
        return;
    std::optional<RichListing> listing;
    if (!runGuarded(
            [&] { listing = MailingListings::listing(kind, table(), table().order(), view_); }))
        return;
    TextListingWindow window(messages(), *listing, this);
    // Only the stored-records listing keeps its size and place, saved in the preferences under
    // that window class.
    const bool remembered = kind == MailingListings::Kind::Stored;
    const QString windowClass = QStringLiteral("TStoredListForm");
    if (remembered)
        restoreWindowGeometry(&window, data_.preferences(), windowClass);
    window.exec();
    // A failure to save the geometry is reported with the preferences' own error text.
    if (remembered && !saveWindowGeometry(&window, data_.preferences(), windowClass))
        messages().error(data_.preferences().errorString());
}

void TMailForm::showEmailString()
{
    if (!readyToWalk())
        return;
    std::optional<RichListing> listing;
    // The wait cursor is restored before the result is checked, so a failed build does not leave
    // it on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool built = runGuarded([&] { listing = MailingListings::emailString(table(), view_); });
    QApplication::restoreOverrideCursor();
    if (!built)
        return;
    TextListingWindow window(messages(), *listing, this);
    window.exec();
}

void TMailForm::showLabels(MailLabelMode mode)
{
    if (!readyToWalk())
        return;
    // The count is taken before the window opens so the sheet texts can show it.
    const int count = MailLabels::count(table(), mode, view_);
    const LabelStock& stock = MailLabels::stock();
    LabelSheetWindow window(messages(), MailLabels::kCaption, stock,
                            LabelSheetTexts::forLabels(count, stock.labelsPerSheet()), this);
    window.setIntroText(MailLabels::modeText(mode));
    // The labels are made with a copy of view_ as it is when the window opens.
    window.setLabels([this, mode, view = view_](LabelPosition start) {
        return MailLabels::labels(table(), mode, view, start);
    });
    window.setDoneMessage(MailLabels::kDone);
    window.exec();
}

void TMailForm::showStoredHelp()
{
    showHelpFile(data_.root(), messages(), HelpText::storedRecords,
                 QStringLiteral("What Are Stored Records"), this);
}

void TMailForm::copyCell()
{
    const QModelIndex cell = grid()->currentIndex();
    if (!cell.isValid())
        return;
    // The text is kept in copiedCell_ as well as on the clipboard; pasteCell uses copiedCell_, not
    // the clipboard.
    copiedCell_ = cell.data(Qt::EditRole).toString();
    QApplication::clipboard()->setText(copiedCell_);
}

void TMailForm::pasteCell()
{
    const QModelIndex cell = grid()->currentIndex();
    // Nothing is pasted without a current cell or into an empty table.
    if (!cell.isValid() || table().isEmpty())
        return;
    runGuarded([&] { model().setData(cell, copiedCell_, Qt::EditRole); });
    // The edit boxes are refreshed to show the pasted value.
    showRecord();
}

void openMailWindow(Tdmod& data, const KeyboardSettings& keyboard, QWidget* parent)
{
    // The mail table is opened before the window, whose constructor uses data.Mail().
    data.OpenMail();
    TMailForm window(data, keyboard, parent);
    window.exec();
}
