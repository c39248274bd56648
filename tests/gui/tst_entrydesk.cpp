#include "MnemonicClashes.h"
#include "ScriptedMessages.h"

#include "entry/EntryDeskWidget.h"
#include "entry/EntryPanelWidget.h"
#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "storage/DataModule.h"
#include "storage/DataRoot.h"
#include "storage/SessionSettings.h"

#include "dbf/Table.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

// The entry desk as the secretary uses it: a show opened, an entry typed from
// the keyboard and saved, deleted and undeleted, the class boxes a show offers.
class TestEntryDesk : public QObject
{
    Q_OBJECT

private:
    // A show whose trials offer the given flags ("t1or", "t3or", "t1rr"),
    // with one owner, opened through File, Open as the secretary would.
    void openShow(const QStringList& offered)
    {
        root_ = std::make_unique<QTemporaryDir>();
        DataRoot(root_->path()).layOut();
        messages_ = std::make_unique<ScriptedMessages>();
        data_ = std::make_unique<Tdmod>(root_->path(), *messages_);
        dbf::Table& dates = *data_->ShowDates();
        dates.append();
        dates.setNumber("show_num", 1);
        dates.setNumber("num_trials", 3);
        dates.setDate("show_date",
                      dbf::Date{std::chrono::year(2027), std::chrono::April, std::chrono::day(10)});
        for (const QString& flag : offered)
            dates.setLogical(flag.toStdString(), true);
        dates.post();
        data_->CreateShowEntryTable(1, "04/10/2027");
        data_->CloseShow();
        dbf::Table& owners = *data_->Owners();
        owners.append();
        owners.setText("owner_id", "00007");
        owners.setText("first", "Mary");
        owners.setText("last", "Smith");
        owners.setText("city", "Lindenford");
        owners.post();

        session_ = std::make_unique<SessionSettings>();
        form_ = std::make_unique<TMainForm>(data_->preferences(), *session_, *messages_);
        connectMenuCommands(*form_, *data_, *session_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        messages_->answerText(root_->path() + "/shows/Show-00001-04-10-2027.dbf");
        form_->action(MenuAction::OpenShow)->trigger();
        QVERIFY(form_->entryDesk()->isVisible());
    }

    EntryPanelWidget& panel() { return *form_->entryDesk()->panel(); }
    QLineEdit* box(const char* field)
    {
        return qobject_cast<QLineEdit*>(panel().fieldBox(QString::fromLatin1(field)));
    }
    const ClassCodes::ClassCode& cls(QStringView key) { return *ClassCodes::findClass(key); }

    // Keys as a typist's reach the program: to the window in front, which
    // routes them to its focus widget, filters and shortcuts included.
    QWindow* front()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window) {
            // A window manager gives the main window back its activation when
            // a dialog closes; the offscreen platform leaves that to us.
            form_->activateWindow();
            QTest::qWaitForWindowActive(form_.get());
            window = form_.get();
        }
        return window->windowHandle();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(front(), key, modifiers);
    }
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(front(), c.toLatin1());
    }
    // Enter from box to box until the focus is on `target`, as a typist goes
    // down the desk; false when it never gets there.
    bool enterUntil(QWidget* target)
    {
        for (int step = 0; step < 40 && QApplication::focusWidget() != target; ++step)
            press(Qt::Key_Return);
        return QApplication::focusWidget() == target;
    }
    // The owner dialog, once it is in front: the address typed, then Alt+S.
    void answerOwnerDialog(const QString& address)
    {
        QTimer::singleShot(0, this, [this, address] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            type(address);
            press(Qt::Key_S, Qt::AltModifier);
        });
    }

private slots:
    void anEntryTypedFromTheKeyboardIsSaved()
    {
        openShow({"t1or", "t3or"});
        QVERIFY(messages_->texts.last().contains("This is a New (Empty) show."));
        QVERIFY(form_->button(EntryButton::Add)->hasFocus());
        QVERIFY(!form_->button(EntryButton::Save)->isEnabled());

        QTest::mouseClick(form_->button(EntryButton::Add), Qt::LeftButton);
        QVERIFY(form_->button(EntryButton::Save)->isEnabled());
        QVERIFY(!form_->button(EntryButton::Add)->isEnabled());
        QVERIFY(box("reg")->hasFocus());
        QVERIFY(panel().ownerPickList()->isVisible());

        QTest::keyClicks(box("reg"), "dn555");
        QTest::keyClick(box("reg"), Qt::Key_Return); // Enter as Tab, and the number is checked
        QVERIFY2(box("reg_ctry")->hasFocus(), "the registration check sends the focus on");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(box("dog")->hasFocus());
        QTest::keyClicks(box("dog"), "rex of the hill");
        QCOMPARE(box("dog")->text(), QStringLiteral("Rex Of The Hill")); // automatic capitals

        QComboBox* owners = panel().ownerPickList();
        QVERIFY(enterUntil(owners));
        type("Smith");
        press(Qt::Key_Return);
        QVERIFY(!owners->isVisible());
        QCOMPARE(panel().ownerBox("city")->text(), QStringLiteral("Lindenford"));
        QVERIFY(box("notes")->hasFocus());

        QTest::mouseClick(panel().classLabel(cls(u"ORNA")), Qt::LeftButton);
        QVERIFY(panel().classBox(cls(u"ORNA"), 1)->isChecked());
        QVERIFY2(!panel().classBox(cls(u"ORNA"), 2)->isChecked(), "trial 2 offers no obedience");
        QVERIFY(panel().classBox(cls(u"ORNA"), 3)->isChecked());

        QTest::mouseClick(form_->button(EntryButton::Save), Qt::LeftButton);
        QVERIFY(form_->button(EntryButton::Add)->hasFocus());
        const dbf::RecordView saved = data_->TzDbf1()->record(1);
        QCOMPARE(QString::fromStdString(saved.text("reg")), QStringLiteral("dn555"));
        QCOMPARE(QString::fromStdString(saved.text("dog")), QStringLiteral("Rex Of The Hill"));
        QCOMPARE(QString::fromStdString(saved.text("owner_id")), QStringLiteral("00007"));
        QCOMPARE(QString::fromStdString(saved.text("last")), QStringLiteral("Smith"));
        QVERIFY(saved.logical("t1orna") && saved.logical("t3orna") && !saved.logical("t2orna"));
        QCOMPARE(QString::fromStdString(saved.text("srtkey")), QStringLiteral("010"));
        QCOMPARE(data_->Dogs()->recordCount(), 1u);
        QCOMPARE(form_->findChild<QLabel*>("recordPanel")->text(),
                 QStringLiteral("Rec #     1 /     1"));
    }

    // Keyed as a typist keys them: every key to the window in front. A
    // returning owner is picked by typing the start of the name (automatic
    // capitals and completion), a new one through the owner dialog, and
    // PgDn saves with the owner attached.
    void aTypistKeysEntriesWithReturningAndNewOwners()
    {
        openShow({"t1or"});
        // As the preferences window leaves them: the owner dialog reads
        // missing keys as off, for every window.
        data_->preferences().writeMany({PreferenceKeys::pgdnAsSave.with("1"),
                                        PreferenceKeys::autoCaps.with("1"),
                                        PreferenceKeys::enterAsTab.with("1")});
        QComboBox* owners = panel().ownerPickList();

        // Alt+A clicks Add at once: the keys typed straight after it land
        // in the registration number.
        press(Qt::Key_A, Qt::AltModifier);
        QVERIFY(box("reg")->hasFocus());
        type("dn1");
        press(Qt::Key_Return);
        QVERIFY(enterUntil(box("dog")));
        type("rex");
        QVERIFY(enterUntil(owners));
        type("smi");
        QCOMPARE(owners->currentText(), QStringLiteral("Smith, Mary"));
        press(Qt::Key_Return);
        QVERIFY(!owners->isVisible());
        QVERIFY(box("last")->isVisible());
        QCOMPARE(panel().ownerBox("city")->text(), QStringLiteral("Lindenford"));
        press(Qt::Key_PageDown);
        QCOMPARE(QString::fromStdString(data_->TzDbf1()->record(1).text("owner_id")),
                 QStringLiteral("00007"));

        press(Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(box("reg")->hasFocus());
        type("dn2");
        press(Qt::Key_Return);
        QVERIFY(enterUntil(box("dog")));
        type("moss");
        QVERIFY(enterUntil(owners));
        type("anderson, mary");
        QCOMPARE(owners->currentText(), QStringLiteral("Anderson, Mary"));
        answerOwnerDialog(QStringLiteral("1 elm st"));
        press(Qt::Key_Tab);
        QVERIFY(!owners->isVisible());
        QCOMPARE(box("first")->text(), QStringLiteral("Mary"));
        QCOMPARE(box("last")->text(), QStringLiteral("Anderson"));
        press(Qt::Key_PageDown);
        QVERIFY(!form_->button(EntryButton::Save)->isEnabled());
        const dbf::RecordView saved = data_->TzDbf1()->record(2);
        QCOMPARE(QString::fromStdString(saved.text("owner_id")), QStringLiteral("00008"));
        const auto owner = data_->Owners()->seekRecord("OWNERID", "00008");
        QVERIFY(owner.has_value());
        QCOMPARE(QString::fromStdString(data_->Owners()->record(*owner).text("last")),
                 QStringLiteral("Anderson"));
        QCOMPARE(QString::fromStdString(data_->Owners()->record(*owner).text("address")),
                 QStringLiteral("1 Elm St"));
    }

    // Alt and a menu's letter opens the menu, whatever button underlines the
    // same letter; no letter is claimed twice.
    void altLettersOpenTheMenus()
    {
        openShow({"t1or"});
        QCOMPARE(mnemonicClashes(form_.get()), QStringList());
        const struct {
            Qt::Key key;
            const char* menu;
        } menus[] = {{Qt::Key_F, "&File"}, {Qt::Key_D, "&Databases"}, {Qt::Key_R, "&Reports"}};
        for (const auto& m : menus) {
            press(m.key, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(open);
            QCOMPARE(open->title(), QString::fromLatin1(m.menu));
            open->close();
        }
        QVERIFY(!form_->button(EntryButton::Save)->isEnabled());
    }

    // The breed list opened from the keyboard: it opens on the breed in the
    // box, the arrows move through it, and opening it asks nothing about the
    // letters typed so far.
    void theBreedListWorksFromTheKeyboard()
    {
        openShow({"t1or"});
        auto* breed = qobject_cast<QComboBox*>(panel().fieldBox(QStringLiteral("breed")));
        QVERIFY(breed && breed->count() > 3);
        press(Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(box("reg")->hasFocus());
        QVERIFY(enterUntil(breed));
        const QString third = breed->itemText(2);
        type(third.left(3).toLower());
        const int asked = int(messages_->texts.size());
        press(Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(breed->view()->isVisible());
        QCOMPARE(int(messages_->texts.size()), asked);
        QCOMPARE(breed->view()->currentIndex().row(), 2);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!breed->view()->isVisible());
        // Letters no breed begins with: opening the list still asks nothing.
        press(Qt::Key_End);
        type("q");
        press(Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(breed->view()->isVisible());
        QVERIFY2(int(messages_->texts.size()) == asked, qPrintable(messages_->texts.last()));
        press(Qt::Key_Down);
        QVERIFY(breed->view()->isVisible());
        QCOMPARE(breed->view()->currentIndex().row(), 3);
        press(Qt::Key_Return);
        QTRY_VERIFY(!breed->view()->isVisible());
        QCOMPARE(breed->currentText(), breed->itemText(3));
        QVERIFY2(int(messages_->texts.size()) == asked, "a breed of the list is no new one");
    }

    void deleteTogglesTheMarkAndTheColours()
    {
        openShow({"t1or"});
        form_->button(EntryButton::Add)->click();
        box("reg")->setText("DN1");
        box("dog")->setText("Moss");
        form_->button(EntryButton::Save)->click();

        QCOMPARE(form_->button(EntryButton::Delete)->text(), QStringLiteral("&Delete "));
        messages_->answer(u'O');
        form_->button(EntryButton::Delete)->click();
        QVERIFY(data_->TzDbf1()->record(1).deleted());
        QCOMPARE(form_->button(EntryButton::Delete)->text(), QStringLiteral("Un&Delete"));
        QCOMPARE(panel().deletedLabel()->text(), QStringLiteral("DELETED"));
        QVERIFY(box("dog")->styleSheet().contains("#ffb6c1"));
        form_->button(EntryButton::Delete)->click();
        QVERIFY(!data_->TzDbf1()->record(1).deleted());
        QCOMPARE(form_->button(EntryButton::Delete)->text(), QStringLiteral("&Delete "));
        QCOMPARE(panel().deletedLabel()->text(), QStringLiteral("  "));
        QVERIFY(box("dog")->styleSheet().isEmpty());
    }

    void theShowsOfferedClassesEnableTheirBoxes()
    {
        openShow({"t1or", "t3or", "t1obr"});
        QVERIFY(panel().classBox(cls(u"OROB"), 1)->isEnabled());
        QVERIFY(!panel().classBox(cls(u"OROB"), 2)->isEnabled());
        QVERIFY(panel().classBox(cls(u"OROB"), 3)->isEnabled());
        QVERIFY(panel().classBox(cls(u"ONBR"), 1)->isEnabled());
        QVERIFY(!panel().classBox(cls(u"ONBR"), 3)->isEnabled());
        QVERIFY(!panel().classBox(cls(u"RRNA"), 1)->isEnabled());
        QCOMPARE(panel().classTabs()->currentIndex(), 0);
        QVERIFY(form_->menu(MenuId::ObedienceJumpHeights)->menuAction()->isEnabled());
        QVERIFY(!form_->menu(MenuId::RallyJumpHeights)->menuAction()->isEnabled());
    }

    void aRallyOnlyShowShowsTheRallyTab()
    {
        openShow({"t1rr", "t2rr"});
        for (const ClassCodes::ClassCode& c : ClassCodes::classesOf(ClassCodes::Section::Obedience))
            for (int trial = 1; trial <= 4; ++trial)
                QVERIFY(!panel().classBox(c, trial)->isEnabled());
        QVERIFY(panel().classBox(cls(u"RREA"), 2)->isEnabled());
        QCOMPARE(panel().classTabs()->currentIndex(), 1);
    }

    void cleanup()
    {
        form_.reset();
        data_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<ScriptedMessages> messages_;
    std::unique_ptr<Tdmod> data_;
    std::unique_ptr<SessionSettings> session_;
    std::unique_ptr<TMainForm> form_;
};

QTEST_MAIN(TestEntryDesk)
#include "tst_entrydesk.moc"
