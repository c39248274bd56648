/*
 * Runs the entry desk: it hosts an EntryPanelWidget, turns the panel's signals and the desk's
 * button actions into calls on an EntryEditor working on the entries table, and redraws the panel
 * after each one. Every action goes through run, which drops calls made while another is running,
 * emits editingChanged when the table moves in or out of Browse, refreshes the record status, and
 * only then hands focus to a button. Before most editor calls, storeBoxes copies what was typed
 * from the panel into the table's buffer and the editor's dog details. An event filter on the
 * panel's boxes maps keys to moving between fields, saving and cancelling.
 */
#include "entry/EntryDeskWidget.h"

#include "entry/EntryOrders.h"
#include "entry/EntryPanelWidget.h"
#include "entry/OwnerDialog.h"
#include "masters/BreedPickList.h"
#include "masters/OwnerEditForm.h"
#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "storage/SessionSettings.h"
#include "storage/TableBackup.h"
#include "storage/TextRules.h"
#include "ui/AutoCaps.h"
#include "ui/DataEntryKeys.h"

#include "dbf/Table.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

// The owner dialog of the desktop as the entry editor asks for it.
class EntryDeskWidget::OwnerFormDialog : public OwnerDialog
{
public:
    // Passes the entry editor's owner requests on to the desk's TOwnerEditForm, which the desk
    // owns and which outlives this reference.
    explicit OwnerFormDialog(TOwnerEditForm& form) : form_(form) {}
    OwnerHandOver run(bool adding, const QString& typedName) override
    {
        return form_.run(adding, typedName);
    }

private:
    TOwnerEditForm& form_;
};

// The form, the dialog and the editor are built in a chain, with each one referring to the one
// before it.
EntryDeskWidget::EntryDeskWidget(Tdmod& data, SessionSettings& session, Messages& messages,
                                 QWidget* parent)
    : QWidget(parent), data_(data), session_(session), messages_(messages),
      ownerForm_(std::make_unique<TOwnerEditForm>(data, session, this)),
      ownerDialog_(std::make_unique<OwnerFormDialog>(*ownerForm_)),
      editor_(std::make_unique<EntryEditor>(data, session.armbands, *ownerDialog_)),
      panel_(new EntryPanelWidget(this))
{
    setObjectName(QStringLiteral("entryDesk"));
    connect(panel_, &EntryPanelWidget::deletionShown, this, &EntryDeskWidget::deletionShown);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel_);

    connect(panel_, &EntryPanelWidget::typingStarted, this, [this] {
        // Typing starts editing only on a table that has records and is not already being edited.
        if (!editing() && !data_.TzDbf1()->isEmpty())
            run([this] { editor_->beginEditing(); });
    });
    connect(panel_, &EntryPanelWidget::registrationLeft, this, [this] {
        // The signal is ignored when no widget of the application has focus.
        if (!editing() || QApplication::focusWidget() == nullptr)
            return;
        run([this] {
            storeBoxes();
            const bool wasAdding = editor_->adding();
            const QString focus = editor_->leaveRegistration();
            // Leaving the registration box can turn an add into the existing entry with that
            // registration, so the editor reloads as after a move.
            if (!editor_->adding() && wasAdding) {
                afterMove(); // went to the entry there was
            } else {
                showCurrent();
            }
            focusOn(focus);
        });
    });
    connect(panel_, &EntryPanelWidget::breedLeft, this, [this] {
        if (!editing())
            return;
        run([this] {
            storeBoxes();
            // When leaveBreed returns true, the breed list is reloaded from the data.
            if (editor_->leaveBreed())
                reloadBreeds();
            editor_->dogDetailsTouched();
        });
    });
    connect(panel_, &EntryPanelWidget::armbandLeft, this, [this] {
        if (!editing())
            return;
        run([this] {
            storeBoxes();
            // A rejected armband sends the focus back to the armband box.
            if (!editor_->leaveArmband())
                focusOn(QStringLiteral("arm"));
        });
    });
    connect(panel_, &EntryPanelWidget::ownerPickListLeft, this,
            &EntryDeskWidget::leaveOwnerPickList);
    connect(panel_, &EntryPanelWidget::ownerFieldEntered, this, [this] {
        // On an empty table, entering an owner field does nothing unless an add is under way.
        if (data_.TzDbf1()->isEmpty() && !editing())
            return;
        run([this] {
            if (editing())
                storeBoxes();
            const QString focus = editor_->enterOwnerField();
            showCurrent();
            focusOn(focus);
        });
    });
    connect(panel_, &EntryPanelWidget::dogDetailsEntered, this, [this] {
        if (!data_.TzDbf1()->isEmpty() || editing())
            run([this] {
                const bool was = editing();
                editor_->dogDetailsTouched();
                // editingChanged is sent here only when editing was off before the details were
                // touched.
                if (!was)
                    emit editingChanged(true);
            });
    });
    connect(panel_, &EntryPanelWidget::classLabelClicked, this,
            [this](const ClassCodes::ClassCode* cls) {
                run([this, cls] {
                    if (editing())
                        storeBoxes();
                    editor_->enterInAllTrials(*cls);
                    showCurrent();
                });
            });
    connect(panel_, &EntryPanelWidget::changeOwnerClicked, this, [this] {
        run([this] {
            if (editing())
                storeBoxes();
            const QString focus = editor_->changeOwner();
            showCurrent();
            focusOn(focus);
        });
    });
    connect(panel_, &EntryPanelWidget::ownerHelpClicked, this, [this] { emit showHelp(); });
    watchKeys();
}

EntryDeskWidget::~EntryDeskWidget() = default;

// With no entries table open, nothing counts as editing.
bool EntryDeskWidget::editing() const
{
    return data_.TzDbf1() && data_.TzDbf1()->state() != dbf::Table::State::Browse;
}

template <typename Step> void EntryDeskWidget::run(Step step)
{
    // A step started while another runs is dropped, not queued. This covers focus changes inside a
    // step that fire more panel signals.
    if (handling_)
        return;
    handling_ = true;
    const bool wasEditing = editing();
    runGuarded(messages_, step);
    handling_ = false;
    // Editing is compared before and after, so each step sends at most one editingChanged from
    // here.
    if (editing() != wasEditing)
        emit editingChanged(editing());
    updateStatus();
    // A button takes the focus once the buttons are enabled for the new state.
    if (pendingFocus_) {
        emit focusButton(*pendingFocus_);
        pendingFocus_.reset();
    }
}

void EntryDeskWidget::leaveOwnerPickList(const QString& typed)
{
    // The typed text is captured by value because the step runs after this call's arguments may be
    // gone.
    run([this, typed] {
        storeBoxes();
        const QString focus = editor_->leaveOwnerPickList(typed);
        showCurrent();
        focusOn(focus);
    });
}

void EntryDeskWidget::watchKeys()
{
    // A drop-down list's own parts are left alone: the arrows that move from
    // box to box must move through an open list.
    const auto insideList = [this](const QWidget* box) {
        // Walks up the parents, stopping at the panel.
        for (const QWidget* up = box->parentWidget(); up && up != panel_; up = up->parentWidget()) {
            if (qobject_cast<const QComboBox*>(up))
                return true;
        }
        return false;
    };
    for (QWidget* box : panel_->findChildren<QWidget*>()) {
        // The filter goes on line edits, combo boxes and any other widget that takes focus.
        if ((qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box) ||
             box->focusPolicy() != Qt::NoFocus) &&
            !insideList(box))
            box->installEventFilter(this);
    }
    // Automatic capitals in names, addresses and notes, and from word to word
    // in the breeder, sire, dam and co-owner boxes.
    auto* textStart = new AutoCapsFilter(AutoCapsRule::TextStart, this);
    auto* wordStart = new AutoCapsFilter(AutoCapsRule::WordStart, this);
    for (const char* field : {"dog", "handler", "notes"})
        textStart->watch(panel_->fieldBox(QString::fromLatin1(field)));
    for (const char* name : {"breeder", "sire", "dam", "owner2"})
        wordStart->watch(panel_->dogBox(QString::fromLatin1(name)));
    auto* nameList = new AutoCapsFilter(AutoCapsRule::NameList, this);
    nameList->watch(panel_->ownerPickList(), panel_->ownerPickList()->lineEdit());
    for (AutoCapsFilter* filter : {textStart, wordStart, nameList})
        filter->setEnabled(session_.keyboard.autoCaps);
}

bool EntryDeskWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The settings are copied, so the session's own Enter-as-Tab is unchanged.
    KeyboardSettings keys = session_.keyboard;
    keys.enterAsTab = keys.mainEnterAsTab; // the entry desk keeps its own Enter-as-Tab
    switch (dataEntryKey(keys, key->key(), key->modifiers())) {
    case DataEntryKey::NextField:
        if (watched == panel_->ownerPickList())
            return false; // the pick list takes its Enter itself
        focusNextChild();
        return true;
    case DataEntryKey::PreviousField:
        focusPreviousChild();
        return true;
    case DataEntryKey::Save:
        // The Save and Cancel keys are consumed even when nothing is being edited.
        if (editing())
            save();
        return true;
    case DataEntryKey::Cancel:
        if (editing())
            cancel();
        return true;
    case DataEntryKey::None:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void EntryDeskWidget::showOpened()
{
    // Opening resets the filter, shows deleted entries, sorts by last name and moves to the first
    // entry before the editor and panel are filled.
    dbf::Table& entries = *data_.TzDbf1();
    entries.clearFilter();
    deletesHidden_ = false;
    entries.setOrder(EntryOrders::lastName().tag.toString().toStdString());
    entries.first();
    editor_->showOpened();
    panel_->enableClasses(editor_->offered());
    reloadBreeds();
    afterMove();
    emit orderStatusChanged(EntryOrders::lastName().status.toString());
    // Focus is sent straight away here because this call does not go through run and its
    // pendingFocus_.
    if (entries.recordCount() == 0) {
        messages_.inform(QStringLiteral(
            "         This is a New (Empty) show.;;      Click the ADD button to begin entering "
            "data.;;Be sure to click the SAVE button after the data is inputted."));
        panel_->showMaxCodes({});
        emit focusButton(EntryButton::Add);
    } else {
        emit focusButton(EntryButton::Find);
    }
}

void EntryDeskWidget::detach()
{
    // While detached, afterMove does nothing; reattach redraws through refresh.
    detached_ = true;
}

void EntryDeskWidget::reattach()
{
    detached_ = false;
    refresh();
}

void EntryDeskWidget::refresh()
{
    // A redraw is skipped while editing so it does not overwrite boxes the user has typed in.
    if (!data_.TzDbf1() || editing())
        return;
    afterMove();
}

void EntryDeskWidget::showAllFromTheStart()
{
    run([this] {
        dbf::Table& entries = *data_.TzDbf1();
        entries.clearFilter();
        deletesHidden_ = false;
        entries.setOrder(EntryOrders::lastName().tag.toString().toStdString());
        entries.first();
        afterMove();
        emit orderStatusChanged(EntryOrders::lastName().status.toString());
    });
}

void EntryDeskWidget::afterMove()
{
    if (detached_)
        return;
    editor_->recordMoved();
    showCurrent();
    updateStatus();
}

void EntryDeskWidget::showCurrent()
{
    const dbf::Table& entries = *data_.TzDbf1();
    panel_->showEntry(entries, editor_->owner().display(), editor_->dog());
    // The pick list is filled with the text of each item the editor holds.
    if (editor_->ownerPickListShown()) {
        QStringList owners;
        for (const OwnerPickList::Item& item : editor_->owner().pickList().items())
            owners << item.text;
        panel_->showOwnerPickList(true, owners);
    } else {
        panel_->showOwnerPickList(false);
    }
    panel_->showMaxCodes(data_.maxLinkCodes());
}

void EntryDeskWidget::storeBoxes()
{
    // Outside editing the boxes are not copied, so the buffer is left alone.
    if (!editing())
        return;
    panel_->storeEntry(*data_.TzDbf1());
    editor_->dog() = panel_->dogDetails();
}

void EntryDeskWidget::focusOn(const QString& target)
{
    // The button names are only remembered, and run gives focus to the button after the buttons
    // are enabled. Other names are field boxes, and a name with no box is ignored.
    if (target == u"Add")
        pendingFocus_ = EntryButton::Add;
    else if (target == u"Edit")
        pendingFocus_ = EntryButton::Edit;
    else if (target == u"Find")
        pendingFocus_ = EntryButton::Find;
    else if (target == u"ownerPickList")
        panel_->ownerPickList()->setFocus();
    else if (QWidget* box = panel_->fieldBox(target))
        box->setFocus();
}

void EntryDeskWidget::updateStatus()
{
    const dbf::Table& entries = *data_.TzDbf1();
    // While inserting, the record number shows as 0 because the new entry has no number yet.
    const qint64 recno = entries.state() == dbf::Table::State::Insert ? 0 : entries.recno();
    emit recordStatusChanged(QStringLiteral("Rec # ") + TextRules::RightAligned(recno, 5) +
                             QStringLiteral(" / ") +
                             TextRules::RightAligned(entries.recordCount(), 5));
}

void EntryDeskWidget::move(void (dbf::Table::*step)())
{
    run([this, step] {
        // A pending edit is saved first. If the save throws, the step stops before the table
        // moves.
        if (editing()) {
            storeBoxes();
            editor_->save();
        }
        (data_.TzDbf1()->*step)();
        afterMove();
    });
}

void EntryDeskWidget::goFirst()
{
    move(&dbf::Table::first);
}

void EntryDeskWidget::goPrior()
{
    move(&dbf::Table::prior);
}

void EntryDeskWidget::goNext()
{
    move(&dbf::Table::next);
}

void EntryDeskWidget::goLast()
{
    move(&dbf::Table::last);
}

void EntryDeskWidget::add()
{
    run([this] {
        const QString focus = editor_->add();
        showCurrent();
        focusOn(focus);
    });
}

void EntryDeskWidget::edit()
{
    run([this] {
        // The focus moves only when the editor names a target.
        if (const auto focus = editor_->edit())
            focusOn(*focus);
    });
}

void EntryDeskWidget::save()
{
    // An owner typed into the pick list and saved straight away is taken
    // first, as leaving the list would take it.
    const QComboBox* pickList = panel_->ownerPickList();
    if (editing() && pickList->isVisible() && !pickList->currentText().trimmed().isEmpty())
        leaveOwnerPickList(pickList->currentText());
    run([this] {
        storeBoxes();
        const EntryEditor::SaveOutcome saved = editor_->save();
        showCurrent();
        focusOn(saved.focus);
    });
}

void EntryDeskWidget::cancel()
{
    run([this] {
        editor_->cancel();
        showCurrent();
    });
}

void EntryDeskWidget::toggleDeleted()
{
    run([this] {
        editor_->toggleDeleted();
        // The panel's deletion mark is redrawn from the table after the toggle.
        panel_->showDeleted(data_.TzDbf1()->deleted());
    });
}

void EntryDeskWidget::find()
{
    run([this] {
        const EntryFind::Outcome found = finder_.find(*data_.TzDbf1(), messages_);
        // Any other outcome leaves the view as it was.
        if (found == EntryFind::Outcome::Found || found == EntryFind::Outcome::NotFound)
            afterMove();
    });
}

void EntryDeskWidget::selectOrder(MenuAction action)
{
    const EntryOrder* order = EntryOrders::forAction(action);
    if (!order)
        return;
    run([this, order] {
        // Changing the order keeps the current record and does not redraw the panel.
        data_.TzDbf1()->setOrder(order->tag.toString().toStdString());
        emit orderStatusChanged(order->status.toString());
    });
}

QString EntryDeskWidget::toggleHideDeletes()
{
    run([this] {
        dbf::Table& entries = *data_.TzDbf1();
        deletesHidden_ = !deletesHidden_;
        if (deletesHidden_)
            entries.setFilter([](const dbf::RecordView& entry) { return !entry.deleted(); });
        else
            entries.clearFilter();
        // Move to the first entry when there is no current record, or when the current one is
        // deleted and now hidden.
        if (entries.recno() == 0 || (deletesHidden_ && entries.deleted()))
            entries.first();
        afterMove();
    });
    // The label returned names the next toggle's action, for the menu.
    return deletesHidden_ ? QStringLiteral("Show Deletes") : QStringLiteral("Hide Deletes");
}

void EntryDeskWidget::pack()
{
    run([this] {
        MessageRequest question;
        question.text =
            QStringLiteral("Packing the database will permanently remove;all the records marked as "
                           "\"Deleted\".;Are you sure that is what you want?");
        question.buttons = QStringLiteral("Cancel Pack");
        question.kind = MessageKind::Question;
        // Answering C cancels; only P goes on to pack.
        question.cautiousAnswer = u'C';
        dbf::Table& entries = *data_.TzDbf1();
        if (messages_.ask(question) == u'P') {
            // The table is packed only after a backup succeeds. Restore puts the cursor back even
            // if packing throws.
            const Result<QString> backup = [&] {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                struct Restore {
                    ~Restore() { QApplication::restoreOverrideCursor(); }
                } restore;
                Result<QString> taken = TableBackup::take(entries);
                if (taken)
                    entries.pack();
                return taken;
            }();
            if (backup)
                messages_.inform(QStringLiteral("The deleted entries are removed.;") +
                                 TableBackup::savedText(*backup));
            else
                messages_.error(TableBackup::refusedText(backup.message()));
        }
        // The desk returns to the first entry whatever the answer.
        entries.first();
        afterMove();
    });
}

void EntryDeskWidget::reloadBreeds()
{
    // The panel's breed list is rebuilt from the data module.
    panel_->setBreeds(breedPickList(data_));
}
