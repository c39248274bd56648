/*
 * Qt Test cases for the mailing-list window, each run over a mail table that init fills with three
 * people and then opens the window on. Mary Smith is in obedience and has an e-mail. Al Adams is
 * in obedience and stored. Bob Baker is neither and is marked deleted. The window works on the
 * fixture's own tables, so changes made through its buttons are read back from the same table.
 * Modal listings, help and the main-menu path are inspected through whenModalOpens.
 */
#include "DataRootFixture.h"
#include "MnemonicClashes.h"

#include "communication/MailForm.h"
#include "communication/MailingListProcessing.h"
#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "storage/SessionSettings.h"
#include "ui/HelpViewerWindow.h"
#include "ui/TextListingWindow.h"

#include "dbf/Table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace
{

// Acts on the modal window the next event loop shows, then closes it.
void whenModalOpens(std::function<void(QWidget*)> act)
{
    // A zero-delay timer fires inside the nested loop the modal window starts, where that window
    // is the active modal widget. It must be armed before the call that opens the window, because
    // that call blocks until the window closes.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        act(modal);
        // The window is closed only if act has not already closed it.
        if (modal->isVisible())
            modal->close();
    });
}

} // namespace

// The mailing list window's main path: the panels and counts, the stored
// toggle, the filters, Process A Show and the reports.
class MailFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;
    // The window is held as a member so cleanup can destroy it before the fixture whose tables it
    // reads.
    std::unique_ptr<TMailForm> window;

    dbf::Table& mail() { return *fixture->data().Mail(); }

    // Appends and posts one mail record; email defaults to empty.
    void addPerson(const char* first, const char* last, bool obed, bool stored,
                   const char* email = "")
    {
        mail().append();
        mail().setText("first", first);
        mail().setText("last", last);
        mail().setText("email", email);
        mail().setLogical("obed", obed);
        mail().setLogical("stored", stored);
        mail().post();
    }

    void openWindow()
    {
        window = std::make_unique<TMailForm>(fixture->data(), KeyboardSettings{});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        fixture->data().OpenMail();
        addPerson("Mary", "Smith", true, false, "mary@example.com");
        addPerson("Al", "Adams", true, true);
        addPerson("Bob", "Baker", false, false);
        // Records are numbered from 1, so go(3) moves to Bob Baker. Marking him deleted gives the
        // deleted count of 1.
        mail().go(3);
        mail().setDeleted(true);
        openWindow();
    }

    void cleanup()
    {
        // The window goes first because it still uses the fixture's tables.
        window.reset();
        fixture.reset();
    }

    void opensOnTheFirstPersonWithTheCounts()
    {
        QCOMPARE(window->windowTitle(), "Mailing List Database");
        // The window opens in last-name order, so the first person is Adams, not record 1.
        QCOMPARE(window->box("last")->text(), "Adams");
        QVERIFY(window->storedBox()->isChecked());
        QVERIFY(window->obedBox()->isChecked());
        QCOMPARE(window->lastShowPanel()->text(), "??");
        QCOMPARE(window->deletedPanel()->text(), "1");
        QCOMPARE(window->storedPanel()->text(), "1");
        QCOMPARE(window->filterPanel()->text(), "No Filter - All Recs");
        QCOMPARE(window->indexPanel()->text(), "Current Index = Last Name");
        QVERIFY(window->categoryAction(MailCategory::All)->isChecked());
        QStringList menus;
        for (QAction* action : window->menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{"Fi&le", "&Index", "Filters", "&View", "&Reports", "Tas&ks",
                                     "&Help"}));
        QCOMPARE(window->model().headerData(2, Qt::Horizontal).toString(), "LASTSHOW");
        QVERIFY(window->toggleStoredButton()->isEnabled());
        // An empty list is expected from mnemonicClashes for this window.
        QCOMPARE(mnemonicClashes(window.get()), QStringList());
    }

    void editingDisablesTheStoredToggle()
    {
        window->editButton()->click();
        QVERIFY(!window->toggleStoredButton()->isEnabled());
        QVERIFY(!window->addButton()->isEnabled());
        window->cancelButton()->click();
        QVERIFY(window->toggleStoredButton()->isEnabled());
    }

    void toggleStoredWritesAndCounts()
    {
        // In last-name order the last person is Smith, who is record 1 in the table.
        window->goLast(); // Smith
        QCOMPARE(window->box("last")->text(), "Smith");
        window->toggleStoredButton()->click();
        // The toggle is written straight to the table: record 1 now reads stored, and the panel
        // counts 2.
        QVERIFY(mail().record(1).logical("stored"));
        QCOMPARE(window->storedPanel()->text(), "2");
        QVERIFY(window->storedBox()->isChecked());
        window->storedBox()->click();
        QVERIFY(!mail().record(1).logical("stored"));
        QCOMPARE(window->storedPanel()->text(), "1");
        // Deleting Smith brings the deleted count from 1 to 2.
        window->deleteButton()->click();
        QCOMPARE(window->deletedPanel()->text(), "2");
    }

    void filtersAndStoredViewsNarrowTheGrid()
    {
        // Obedience keeps Mary and Al, giving 2 rows.
        window->categoryAction(MailCategory::Obedience)->trigger();
        QCOMPARE(window->filterPanel()->text(), "Filter = Obedience Only");
        QCOMPARE(window->model().rowCount(), 2);
        // Hide Stored then drops Al, leaving only Smith.
        window->hideStoredAction()->trigger();
        // The stored obedience person is hidden.
        QCOMPARE(window->model().rowCount(), 1);
        QCOMPARE(window->box("last")->text(), "Smith");
        QCOMPARE(window->hideStoredAction()->text(), "Show Stored");
        // Stored Only shows only Al and switches Hide Stored back off, so its text returns to
        // "Hide Stored".
        window->storedOnlyAction()->trigger();
        QCOMPARE(window->model().rowCount(), 1);
        QCOMPARE(window->box("last")->text(), "Adams");
        QCOMPARE(window->hideStoredAction()->text(), "Hide Stored");
        QCOMPARE(window->storedOnlyAction()->text(), "Cancel Stored Recs Only");
        QVERIFY(window->storedOnlyNote()->isVisibleTo(window.get()));
        // Back to all categories and with Stored Only cancelled, all 3 rows show. Hiding deletes
        // then drops Bob, leaving 2.
        window->categoryAction(MailCategory::All)->trigger();
        window->storedOnlyAction()->trigger();
        window->hideDeletedAction()->trigger();
        QCOMPARE(window->hideDeletedAction()->text(), "Show Deletes");
        QCOMPARE(window->model().rowCount(), 2);
    }

    void processAShowAddsTheExhibitorsAndKeepsTheShowOpen()
    {
        Tdmod& data = fixture->data();
        // Show 12 gets an entry table with Mary Smith entered in t1rrna and a new person, Cy
        // Crane.
        fixture->addShowDates(12, QDate(2026, 5, 2), 1);
        data.CreateShowEntryTable(12, "05/02/2026");
        dbf::Table& entries = *data.TzDbf1();
        entries.append();
        entries.setText("first", "Mary");
        entries.setText("last", "Smith");
        entries.setLogical("t1rrna", true);
        entries.post();
        entries.append();
        entries.setText("first", "Cy");
        entries.setText("last", "Crane");
        entries.post();
        // Y answers the current-show question checked below.
        fixture->messages.answer(u'Y');
        window->processButton()->click();
        QVERIFY(fixture->messages.texts.contains(MailingListProcessing::kCurrentShowQuestion));
        QCOMPARE(fixture->messages.texts.constLast(), "All Done!");
        QCOMPARE(window->lastShowPanel()->text(), "12");
        // Smith is matched to her existing record and Crane is added, so 3 rows become 4. Smith's
        // record 1 gets lastshow 12 and the rally flag from her t1rrna entry.
        QCOMPARE(window->model().rowCount(), 4);
        QCOMPARE(mail().record(1).text("lastshow"), "12");
        QVERIFY(mail().record(1).logical("rally"));
        // Processing leaves show 12 open as the current show.
        QVERIFY(data.showOpen());
        QCOMPARE(data.currentShowNumber(), 12);
    }

    void fullListingLeavesOutStoredAndDeleted()
    {
        QString text;
        QString caption;
        // The handler is armed before the listing action opens its modal window.
        whenModalOpens([&](QWidget* modal) {
            caption = modal->windowTitle();
            if (auto* listing = qobject_cast<TextListingWindow*>(modal))
                text = listing->editor()->toPlainText();
        });
        window->listingAction(MailingListings::Kind::Full)->trigger();
        QCOMPARE(caption, "Mailing List ");
        QVERIFY(text.contains("Mary Smith"));
        // The full listing leaves out Al because he is stored and Bob because he is deleted.
        QVERIFY(!text.contains("Al Adams"));
        QVERIFY(!text.contains("Bob Baker"));
    }

    void helpExplainsStoredRecords()
    {
        QString text;
        whenModalOpens([&](QWidget* modal) {
            QVERIFY(qobject_cast<HelpViewerWindow*>(modal));
            for (const QTextEdit* edit : modal->findChildren<QTextEdit*>())
                text += edit->toPlainText();
        });
        window->helpAction()->trigger();
        QVERIFY(text.contains("What are stored records?"));
    }

    void theMainMenuOpensIt()
    {
        // The test's own window is destroyed first, so the only mailing-list window is the one the
        // menu item opens.
        window.reset();
        SessionSettings session;
        TMainForm form(fixture->data().preferences(), session, fixture->messages);
        // connectMenuCommands wires the main form's actions to the data module and session;
        // without it the menu item would open nothing.
        connectMenuCommands(form, fixture->data(), session);
        form.show();
        QString caption;
        whenModalOpens([&](QWidget* modal) { caption = modal->windowTitle(); });
        form.action(MenuAction::MailingList)->trigger();
        QCOMPARE(caption, "Mailing List Database");
    }
};

QTEST_MAIN(MailFormTest)
#include "tst_mailform.moc"
