/*
 * Builds the application's main window: a menu bar laid out from the menu map, a tool bar of entry
 * buttons tied to menu commands, a four-panel status bar, and a stacked central area that swaps a
 * no-show picture for the entry desk. Commands are connected through setCommand, which routes each
 * handler through runCommand; there the menu gate decides whether the command runs and whether it
 * detaches, and a counter makes nested detached commands signal the desk only once each way.
 * refreshMenus applies the menu rules to the current state and runs after every change of show
 * state. The constructor builds the menus before the tool bar because each button looks up its
 * command by action id.
 */
#include "entry/MainForm.h"

#include "entry/EntryDeskWidget.h"
#include "entry/Hint.h"
#include "storage/CommandGuard.h"
#include "storage/DefaultsForm.h"
#include "storage/Messages.h"
#include "storage/Preferences.h"
#include "storage/SessionSettings.h"
#include "ui/SavedGeometryWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

const QString kTitle = QStringLiteral("Ringvale 2.6");
const QString kGeometrySection = QStringLiteral("TMainForm");

// Hint holds two parts: the short one becomes the tooltip, the long one the status tip that
// event() copies into the help panel.
void setHint(QAction* action, QStringView hint)
{
    action->setToolTip(Hint::shortPart(hint));
    action->setStatusTip(Hint::longPart(hint));
}

void setHint(QWidget* widget, QStringView hint)
{
    widget->setToolTip(Hint::shortPart(hint));
    widget->setStatusTip(Hint::longPart(hint));
}

// Asked only for buttons whose caption is empty; any such button not listed falls to the default
// picture.
QStyle::StandardPixmap pictureOf(EntryButton button)
{
    switch (button) {
    case EntryButton::First:
        return QStyle::SP_MediaSkipBackward;
    case EntryButton::Prior:
        return QStyle::SP_MediaSeekBackward;
    case EntryButton::Next:
        return QStyle::SP_MediaSeekForward;
    case EntryButton::Last:
        return QStyle::SP_MediaSkipForward;
    case EntryButton::NewShow:
        return QStyle::SP_FileIcon;
    case EntryButton::OpenShow:
        return QStyle::SP_DialogOpenButton;
    default: // Close Show; the other buttons show their captions
        return QStyle::SP_DialogCloseButton;
    }
}

// Alt and a button's letter clicks the button at once, in every window of
// the program. Qt's buttons take their letter by an animated click that ends
// a tenth of a second later, so the keys a typist sends straight after it
// (Alt+A and the registration number) went to the box that had the focus
// before, or were lost.
class ImmediateButtonLetters : public QObject
{
public:
    using QObject::QObject;

protected:
    // Installed on the application, this filter sees the Shortcut events of every object. It
    // returns false, leaving Qt its usual handling, for anything but an unambiguous shortcut that
    // is exactly an enabled button's own. On ambiguous keys Qt moves the focus between the
    // claimants instead.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!button || shortcut->isAmbiguous() || !button->isEnabled() ||
            shortcut->key() != button->shortcut())
            return false;
        button->click(); // the focus stays where it is, as with Qt's own click
        return true;
    }
};

} // namespace

TMainForm::TMainForm(Preferences& preferences, SessionSettings& session, Messages& messages,
                     QWidget* parent)
    : QMainWindow(parent), preferences_(preferences), session_(session), messages_(messages)
{
    setWindowTitle(kTitle);
    // The static pointer installs the filter once per process, however many main windows are
    // built; parenting it to qApp keeps it alive for the whole run.
    static ImmediateButtonLetters* letters = nullptr;
    if (!letters) {
        letters = new ImmediateButtonLetters(qApp);
        qApp->installEventFilter(letters);
    }
    buildMenus();
    buildToolBar();
    buildStatusBar();

    pages_ = new QStackedWidget;
    noShowPicture_ = buildNoShowPicture();
    pages_->addWidget(noShowPicture_);
    setCentralWidget(pages_);

    connectWorkingCommands();
    // Read after the commands are connected, so the session holds what the preferences file says
    // at start.
    session_.reload(preferences_);

    resize(1000, 700);
    // 1000 by 700 holds only when no saved size is found; the saved size replaces it, while the
    // position is left to the window manager.
    restoreWindowGeometry(this, preferences_, kGeometrySection, RestoredGeometry::SizeOnly);
    // Last, because it needs the picture, the buttons, the panels and the actions already built.
    showNoShowState();
}

// QHash::value yields nullptr for an id that was never inserted, so callers must check before use.
QAction* TMainForm::action(MenuAction id) const
{
    return actions_.value(id);
}

QMenu* TMainForm::menu(MenuId id) const
{
    return menus_.value(id);
}

QAbstractButton* TMainForm::button(EntryButton id) const
{
    return buttons_.value(id);
}

void TMainForm::buildMenus()
{
    // Radio items exclude one another only within the menu that holds them, so
    // choosing a jump height checks both it and its submenu's own item.
    QHash<MenuId, QActionGroup*> radioGroups;
    // The reference into the hash lets a group made lazily on first use be stored for later items
    // of the same parent menu.
    const auto radioGroupOf = [&](MenuId parent) {
        QActionGroup*& group = radioGroups[parent];
        if (!group)
            group = new QActionGroup(this);
        return group;
    };

    // Each entry's parent must already be in menus_ (or be the bar), so in menuMap a submenu must
    // come before the items it holds.
    for (const MenuEntry& entry : menuMap()) {
        const QString caption = entry.caption.toString();
        QAction* shown = nullptr;
        if (entry.isSubmenu()) {
            QMenu* submenu = entry.parent == MenuId::Bar
                                 ? menuBar()->addMenu(caption)
                                 : menus_.value(entry.parent)->addMenu(caption);
            menus_.insert(entry.submenu, submenu);
            shown = submenu->menuAction();
        } else {
            shown = menus_.value(entry.parent)->addAction(caption);
            actions_.insert(entry.action, shown);
            // A command stays disabled until its window is there to open.
            shown->setEnabled(false);
        }
        if (!entry.hint.isEmpty())
            setHint(shown, entry.hint);
        if (entry.flags & MenuFlag::Radio) {
            shown->setCheckable(true);
            radioGroupOf(entry.parent)->addAction(shown);
        }
    }
}

void TMainForm::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Entries"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);

    // A separator goes before Add and before NewShow, splitting the navigator, editing and show
    // buttons into groups.
    for (const EntryButtonEntry& entry : entryButtons()) {
        QAbstractButton* button = nullptr;
        if (entry.caption.isEmpty()) {
            auto* picture = new QToolButton;
            picture->setIcon(style()->standardIcon(pictureOf(entry.id)));
            picture->setAutoRaise(true);
            button = picture;
        } else {
            button = new QPushButton;
            setCaption(button, entry.caption.toString());
        }
        setHint(button, entry.hint);
        buttons_.insert(entry.id, button);

        if (entry.id == EntryButton::Add || entry.id == EntryButton::NewShow)
            bar->addSeparator();
        bar->addWidget(button);

        // Buttons whose action id has no menu item get no command and keep their own enabled
        // state.
        if (QAction* command = action(entry.action)) {
            // The button is another way to the menu command: it runs it and
            // follows its enabled state.
            connect(button, &QAbstractButton::clicked, command, &QAction::trigger);
            connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
            // enabledChanged reports only later changes, so the current state is copied once here.
            button->setEnabled(command->isEnabled());
        }
    }
}

void TMainForm::buildStatusBar()
{
    helpPanel_ = new QLabel;
    showPanel_ = new QLabel;
    recordPanel_ = new QLabel;
    orderPanel_ = new QLabel;
    helpPanel_->setObjectName(QStringLiteral("helpPanel"));
    showPanel_->setObjectName(QStringLiteral("showPanel"));
    recordPanel_->setObjectName(QStringLiteral("recordPanel"));
    orderPanel_->setObjectName(QStringLiteral("orderPanel"));
    for (QLabel* panel : {helpPanel_, showPanel_, recordPanel_, orderPanel_})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Stretch factors 3:1:1:2 share the bar's width, giving the help text the widest panel.
    statusBar()->addWidget(helpPanel_, 3);
    statusBar()->addWidget(showPanel_, 1);
    statusBar()->addWidget(recordPanel_, 1);
    statusBar()->addWidget(orderPanel_, 2);
}

QWidget* TMainForm::buildNoShowPicture()
{
    auto* picture = new QWidget;
    picture->setObjectName(QStringLiteral("noShowPicture"));

    auto* name = new QLabel(QStringLiteral("Ringvale"));
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 4);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);

    auto* note = new QLabel;
    note->setObjectName(QStringLiteral("showNote"));
    QFont noteFont = note->font();
    noteFont.setPointSizeF(noteFont.pointSizeF() * 1.5);
    note->setFont(noteFont);
    note->setAlignment(Qt::AlignCenter);
    // The placeholder role draws the note in the dimmed colour used for hint text.
    note->setForegroundRole(QPalette::PlaceholderText);

    auto* layout = new QVBoxLayout(picture);
    layout->addStretch();
    layout->addWidget(name);
    layout->addWidget(note);
    layout->addStretch();
    return picture;
}

void TMainForm::connectWorkingCommands()
{
    // Only these three commands are connected by the window itself; every other one stays disabled
    // until connected from outside with setCommand.
    setCommand(MenuAction::Exit, [this] { close(); });
    setCommand(MenuAction::Preferences, [this] { editPreferences(); });
    setCommand(MenuAction::About, [this] { showAbout(); });
}

void TMainForm::setCommand(MenuAction id, std::function<void()> handler)
{
    QAction* command = action(id);
    connect(command, &QAction::triggered, this,
            [this, id, handler = std::move(handler)] { runCommand(id, handler); });
    // refreshMenus enables only actions recorded here; the rest keep the disabled state buildMenus
    // gave them.
    working_.insert(id);
    refreshMenus();
}

void TMainForm::setMenuStateSource(std::function<MenuState()> source)
{
    menuStateSource_ = std::move(source);
    refreshMenus();
}

MenuState TMainForm::menuState() const
{
    // Without a source the rules see a default MenuState with only showOpen filled in.
    if (menuStateSource_)
        return menuStateSource_();
    MenuState state;
    state.showOpen = showOpen_;
    return state;
}

void TMainForm::runCommand(MenuAction id, const std::function<void()>& handler)
{
    // Everything below runs inside the command guard, which reports through messages_.
    runGuarded(messages_, [&] {
        const MenuState state = menuState();
        const GateDecision decision = MenuGate::decide(id, state);
        if (!decision.runs) {
            messages_.inform(decision.message);
            return;
        }
        if (!MenuGate::detaches(id, state)) {
            handler();
            return;
        }
        // The hooks come back however the command ends.
        struct Detached {
            TMainForm& form;
            explicit Detached(TMainForm& f) : form(f)
            {
                // The counter makes nested detached commands signal once each way: A starts (0 to
                // 1, hooks detached), B starts inside it (1 to 2, silent), B ends (2 to 1,
                // silent), A ends (1 to 0, hooks reattached). The destructor also runs when the
                // handler throws.
                if (form.detachedCommands_++ == 0)
                    emit form.entryHooksDetached();
            }
            ~Detached()
            {
                if (--form.detachedCommands_ == 0)
                    emit form.entryHooksReattached();
            }
        } detached(*this);
        handler();
    });
}

void TMainForm::refreshMenus()
{
    const MenuState state = menuState();
    for (const MenuEntry& entry : menuMap()) {
        const bool allowed = MenuGate::enabled(entry, state);
        // A submenu is enabled through its menu action; items not in working_ are skipped and stay
        // disabled.
        if (entry.isSubmenu())
            menu(entry.submenu)->menuAction()->setEnabled(allowed);
        else if (working_.contains(entry.action))
            action(entry.action)->setEnabled(allowed);
    }
}

void TMainForm::setCloseShowBeforePreferences(std::function<void()> closeShow)
{
    closeShowBeforePreferences_ = std::move(closeShow);
}

void TMainForm::setEntryDesk(EntryDeskWidget* desk)
{
    desk_ = desk;
    pages_->addWidget(desk);
    // Each entry button clicks straight into the desk slot paired with it here; these buttons have
    // no menu command.
    const std::pair<EntryButton, void (EntryDeskWidget::*)()> handlers[] = {
        {EntryButton::First, &EntryDeskWidget::goFirst},
        {EntryButton::Prior, &EntryDeskWidget::goPrior},
        {EntryButton::Next, &EntryDeskWidget::goNext},
        {EntryButton::Last, &EntryDeskWidget::goLast},
        {EntryButton::Add, &EntryDeskWidget::add},
        {EntryButton::Edit, &EntryDeskWidget::edit},
        {EntryButton::Delete, &EntryDeskWidget::toggleDeleted},
        {EntryButton::Save, &EntryDeskWidget::save},
        {EntryButton::Cancel, &EntryDeskWidget::cancel},
        {EntryButton::Find, &EntryDeskWidget::find},
    };
    for (const auto& [id, handler] : handlers)
        connect(button(id), &QAbstractButton::clicked, desk, handler);
    connect(desk, &EntryDeskWidget::editingChanged, this, &TMainForm::showEntryButtons);
    connect(desk, &EntryDeskWidget::deletionShown, this, &TMainForm::showDeleteCaption);
    connect(desk, &EntryDeskWidget::recordStatusChanged, recordPanel_, &QLabel::setText);
    connect(desk, &EntryDeskWidget::orderStatusChanged, orderPanel_, &QLabel::setText);
    // The desk asks for a button by id and the window focuses it, as the desk does not hold the
    // tool bar.
    connect(desk, &EntryDeskWidget::focusButton, this,
            [this](EntryButton id) { button(id)->setFocus(); });
    connect(this, &TMainForm::entryHooksDetached, desk, &EntryDeskWidget::detach);
    connect(this, &TMainForm::entryHooksReattached, desk, &EntryDeskWidget::reattach);
}

void TMainForm::showDeleteCaption(bool deleted)
{
    // Both captions mark D as the Alt letter, and setCaption withdraws it whenever a menu title
    // claims D as well.
    setCaption(button(EntryButton::Delete),
               deleted ? QStringLiteral("Un&Delete") : QStringLiteral("&Delete "));
}

// Alt and a letter opens the menu of the bar that holds it, as the desktop's
// menu bars have always had it, even where a button's caption underlines the
// same letter (File and Find, Databases and Delete): two claims would leave
// Qt to move the focus between them and open neither.
void TMainForm::setCaption(QAbstractButton* button, const QString& caption)
{
    button->setText(caption);
    // mnemonic returns Alt plus the letter after '&', or an empty sequence when the caption marks
    // none.
    const QKeySequence letter = QKeySequence::mnemonic(caption);
    if (letter.isEmpty())
        return;
    for (const QAction* menu : menuBar()->actions()) {
        if (QKeySequence::mnemonic(menu->text()) == letter) {
            // setText has just set the button's shortcut from its mnemonic; clearing it leaves the
            // letter to the menu.
            button->setShortcut(QKeySequence());
            return;
        }
    }
}

// While an entry is browsed the navigator, Add, Edit, Delete and Find work;
// while one is edited or added only Save and Cancel do.
void TMainForm::showEntryButtons(bool editing)
{
    for (const EntryButtonEntry& entry : entryButtons()) {
        // The show buttons (new, open, close) are left to their menu commands.
        if (!worksOnEntries(entry.id))
            continue;
        const bool saveOrCancel = entry.id == EntryButton::Save || entry.id == EntryButton::Cancel;
        // With a show open and editing true, Save and Cancel turn on while Next turns off; with no
        // show open every entry button is off.
        button(entry.id)->setEnabled(showOpen_ && (saveOrCancel ? editing : !editing));
    }
}

void TMainForm::showShowOpenState(int showNumber, const QString& showDateText)
{
    showOpen_ = true;
    setWindowTitle(QStringLiteral("Ringvale  --  Show Date of ") + showDateText);
    refreshMenus();
    showPanel_->setText(QStringLiteral("Show #  ") + QString::number(showNumber));
    if (desk_) {
        pages_->setCurrentWidget(desk_);
        // A newly opened show starts in Last Name order, so that radio item is checked to match.
        action(MenuAction::OrderLastName)->setChecked(true);
        showEntryButtons(false);
        desk_->showOpened();
    }
    // Found by the object name set in buildNoShowPicture; the note shows when the picture is next
    // brought back.
    noShowPicture_->findChild<QLabel*>(QStringLiteral("showNote"))
        ->setText(QStringLiteral("Show # %1 is open").arg(showNumber));
}

void TMainForm::showNoShowState()
{
    showOpen_ = false;
    setWindowTitle(kTitle);
    noShowPicture_->findChild<QLabel*>(QStringLiteral("showNote"))
        ->setText(QStringLiteral("No show is open"));
    pages_->setCurrentWidget(noShowPicture_);
    for (const EntryButtonEntry& entry : entryButtons()) {
        if (worksOnEntries(entry.id))
            button(entry.id)->setEnabled(false);
    }
    refreshMenus();
    showPanel_->setText(QStringLiteral("Show # "));
    recordPanel_->setText(QStringLiteral("Rec # "));
    orderPanel_->setText(QStringLiteral("Current Index ="));
}

bool TMainForm::event(QEvent* event)
{
    // The first panel of the status bar shows the help text of whatever is
    // under the mouse; the other panels stay as they are.
    if (event->type() == QEvent::StatusTip) {
        // Returning true keeps QMainWindow from writing the tip as a temporary message over the
        // whole status bar.
        helpPanel_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A failed save is reported, but the window closes all the same.
    if (!saveWindowGeometry(this, preferences_, kGeometrySection))
        messages_.error(preferences_.errorString());
    event->accept();
}

void TMainForm::editPreferences()
{
    // Runs before the preferences dialog opens so that no show stays open while its settings
    // change.
    if (closeShowBeforePreferences_)
        closeShowBeforePreferences_();
    TDefaultsForm form(preferences_, session_, messages_, this);
    form.exec();
    // The window may have written new keyboard and armband settings, or the
    // file may have changed under it; what is in the file now holds.
    session_.reload(preferences_);
}

void TMainForm::showAbout()
{
    // The window title doubles as the about text.
    messages_.inform(kTitle, QStringLiteral("About"));
}
