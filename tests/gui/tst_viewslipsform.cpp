/*
 * Opens the main window, loads a show through its own Open Show menu action and drives "View Entry
 * Confirmation for Current Dog". Without club information the action opens nothing and shows
 * MenuGate::kNeedsClubInfo. With it, a TViewSlipsForm opens on the entry the desk shows; its
 * edited text is read back and its Send Email button emits sendEmailRequested. init adds two
 * entries (owners 00001 and 00002), closes the show and reopens it with the file name queued
 * through answerText.
 */
#include "DataRootFixture.h"

#include "communication/ViewSlipsForm.h"
#include "entry/EntryDeskWidget.h"
#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "entry/MenuGate.h"
#include "storage/SessionSettings.h"

#include "dbf/Table.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <functional>

// "View Entry Confirmation for Current Dog" on the main window: the
// confirmation of the entry the desk shows, editable, with "Send Email".
class ViewSlipsFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;
    // Held by pointer so init can build the session for each test and cleanup can choose the order
    // of destruction.
    std::unique_ptr<SessionSettings> session;
    std::unique_ptr<TMainForm> form;

    Tdmod& data() { return fixture->data(); }
    dbf::Table& entries() { return *data().TzDbf1(); }

    // Sets only the club and secretary names; no address is needed to open the confirmation.
    void setClubInfo()
    {
        QVERIFY(data().preferences().writeMany({PreferenceKeys::clubName.with("Riverbend Dog Club"),
                                                PreferenceKeys::secretaryName.with("Ann Lee")}));
    }

    // Acts on the modal window the item opens, then closes it; false when
    // none opened.
    bool whileOpen(std::function<void(QWidget*)> act)
    {
        bool acted = false;
        // Armed before the trigger so it runs in the modal's loop; closing the modal lets
        // trigger() return, and acted stays false when no modal opened.
        QTimer::singleShot(0, this, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                act(modal);
                acted = true;
                modal->close();
            }
        });
        form->action(MenuAction::ViewEntryConfirmation)->trigger();
        return acted;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        fixture->addShowDates(1, QDate(2027, 4, 10), 1);
        data().CreateShowEntryTable(1, "04/10/2027");
        // Entry 1 is Baker with Ash for owner 00001, entry 2 Smith with Birch for owner 00002;
        // goLast later lands on entry 2.
        for (const auto& [owner, last, dog] :
             {std::tuple{"00001", "Baker", "Ash"}, std::tuple{"00002", "Smith", "Birch"}}) {
            entries().append();
            entries().setText("first", "Pat");
            entries().setText("last", last);
            entries().setText("owner_id", owner);
            entries().setText("dog", dog);
            entries().post();
        }
        // The show is closed so that the menu's OpenShow loads it again, as the main window would.
        data().CloseShow();
        session = std::make_unique<SessionSettings>();
        form = std::make_unique<TMainForm>(data().preferences(), *session, fixture->messages);
        connectMenuCommands(*form, data(), *session);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Queues the show file name as the answer to the open-show prompt before the action asks
        // for it.
        fixture->messages.answerText(data().root().showEntryFile(1));
        form->action(MenuAction::OpenShow)->trigger();
        QVERIFY(form->entryDesk()->isVisible());
    }

    void cleanup()
    {
        // The form goes first because it was built on the session and the fixture's preferences;
        // session and fixture then go in reverse order of creation.
        form.reset();
        session.reset();
        fixture.reset();
    }

    void withoutClubInfoNothingOpens()
    {
        // Clears the messages of init so the check sees only this trigger's.
        fixture->messages.texts.clear();
        QVERIFY(!whileOpen([](QWidget*) {}));
        QVERIFY(fixture->messages.texts.contains(MenuGate::kNeedsClubInfo));
    }

    void theCurrentEntrysConfirmationCanBeEditedAndSent()
    {
        setClubInfo();
        // Moves to the last entry, Birch of owner 00002, which the window must show.
        form->entryDesk()->goLast();
        const std::uint32_t current = entries().recno();
        const bool opened = whileOpen([&](QWidget* modal) {
            auto* window = qobject_cast<TViewSlipsForm*>(modal);
            QVERIFY(window);
            QCOMPARE(window->windowTitle(),
                     QStringLiteral("View Exhibitor Confirmation for Current Dog"));
            QCOMPARE(window->entryRecno(), current);
            QCOMPARE(window->ownerId(), QStringLiteral("00002"));
            // The first line is the heading with the club name from setClubInfo.
            QCOMPARE(window->currentLines().first(),
                     QStringLiteral("Entry Confirmation - Riverbend Dog Club"));
            QVERIFY(window->currentLines().join('\n').contains("Dog Info:    Birch"));

            // The secretary's edit is what goes out.
            QTextCursor cursor(window->document());
            // The edit is made through the window's document; currentLines reads it back, so the
            // last line is the text added.
            cursor.movePosition(QTextCursor::End);
            cursor.insertText("\nSee you there!");
            QCOMPARE(window->currentLines().last(), QStringLiteral("See you there!"));

            // Only the signal is checked here; whether mail goes out is up to the command it is
            // connected to.
            QSignalSpy sent(window, &TViewSlipsForm::sendEmailRequested);
            QPushButton* send = window->sendEmailButton();
            QCOMPARE(send->text(), QStringLiteral("Send Email"));
            QTest::mouseClick(send, Qt::LeftButton);
            QCOMPARE(sent.count(), 1);
        });
        QVERIFY(opened);
        // Viewing and sending leave the entry table on the same record.
        QCOMPARE(entries().recno(), current);
    }
};

QTEST_MAIN(ViewSlipsFormTest)
#include "tst_viewslipsform.moc"
