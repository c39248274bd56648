/*
 * Drives the High in Trial, ribbon label and results view windows, and the main form menu rows
 * that open them, against a fixture rebuilt for every test. init builds show 1 with two trials,
 * three entries and five results, one of them deleted. cleanup drops the fixture, so no test sees
 * another's rows. The entry and result helpers append and post one row each with fixed dog
 * details. whenModalOpens queues an action for the modal window that the next call opens, so it
 * must be armed just before that call.
 */
#include "DataRootFixture.h"
#include "LocalSmtpServer.h"

#include "communication/MailComposeDialog.h"
#include "communication/MailSettings.h"
#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "storage/SessionSettings.h"
#include "trialday/ObedHITForm1.h"
#include "trialday/ObedRibbonForm.h"
#include "trialday/ViewResultsForm1.h"
#include "ui/LabelStartWidget.h"
#include "ui/ReportPreviewWindow.h"

#include "dbf/Table.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

// The windows of the top awards as the secretary uses them: High in Trial's
// tabs and status lines, the ribbon labels' count and their end after a
// print job, the results view and the menu rows that open them.
class TestAwardForms : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;

    // Shorthand for the fixture's data module; only valid between init and cleanup, because the
    // fixture is recreated for each test.
    Tdmod& data() { return fixture->data(); }

    // Modal windows run their own event loop inside the call that opens them, so the action is
    // queued on a zero-delay timer that fires within that loop. Arm it before the triggering call,
    // not after.
    static void whenModalOpens(std::function<void(QWidget*)> act)
    {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            // QVERIFY here returns only from the lambda: a missing modal marks the test failed but
            // does not stop the outer test function.
            QVERIFY(modal);
            act(modal);
            // Closing a modal that act left open lets the triggering call return instead of
            // waiting forever.
            if (modal->isVisible())
                modal->close();
        });
    }

    // Appends one entry row for the given armband and registration; every entry is the same owner
    // 00007 dog. Each name in flags is set true as a logical field, so the names must be fields of
    // the entry table.
    void entry(const char* arm, const char* reg, const QStringList& flags)
    {
        dbf::Table& t = *data().TzDbf1();
        t.append();
        t.setText("arm", arm);
        t.setText("reg", reg);
        t.setText("first", "Mary");
        t.setText("last", "Smith");
        t.setText("breed", "Beagle");
        t.setText("owner_id", "00007");
        // The names arrive as QString and are converted because setLogical takes a standard
        // string.
        for (const QString& flag : flags)
            t.setLogical(flag.toStdString(), true);
        t.post();
    }

    // Appends one results row. score is the shown text and value fills srt_score, so the two
    // should agree, as in 198 and 198.
    void result(const char* trial, const char* key, const char* reg, const char* arm,
                const char* score, double value, const char* nq, const char* place = "",
                bool deleted = false)
    {
        dbf::Table& t = *data().Results();
        t.append();
        t.setText("trial", trial);
        t.setText("db_key", key);
        t.setText("reg", reg);
        t.setText("armband", arm);
        t.setText("breed", "Beagle");
        t.setText("score", score);
        t.setText("nq", nq);
        t.setText("place", place);
        t.setNumber("srt_score", value);
        t.post();
        // The row is posted before it is marked deleted, so it stays in the file. This lets the
        // tests count rows with deletes shown and hidden.
        if (deleted)
            t.setDeleted(true);
    }

private slots:
    // Each test starts from a fresh fixture holding show 1, which has two trial dates from
    // 2027-04-10.
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        fixture->addShowDates(1, QDate(2027, 4, 10), 2);
        dbf::Table& dates = *data().ShowDates();
        dates.edit();
        // Only these three flags are set on the dates row; the High in Trial tab texts checked
        // later depend on them.
        for (const char* flag : {"t1or", "t1ovt", "t2rr"})
            dates.setLogical(flag, true);
        dates.post();
        // The entry table must exist before the entry helper appends to it.
        data().CreateShowEntryTable(1, "04/10/2027");
        QVERIFY(
            data().preferences().writeMany({{"ClubInfo", "ClubName", "Riverbend Dog Training Club"},
                                            {"SecretaryInfo", "Name", "Jo Marsh"}}));
        // Armband 101 is entered twice and gets one Q and one NQ; 102 and 103 get one result each.
        entry("  101", "R1", {"t1orob", "t1orua"});
        entry("  102", "R2", {"t1orob"});
        entry("  103", "R3", {"t1onvt"});
        // The results table is opened after the entries and before any result rows are appended to
        // it.
        data().OpenResults(1);
        result("1", "OROB", "R1", "  101", "198", 198, "Q", "1");
        result("1", "OROB", "R2", "  102", "198", 198, "Q", "2");
        result("1", "ORUA", "R1", "  101", "185", 185, "NQ");
        result("1", "ONVT", "R3", "  103", "199.5", 199.5, "Q", "1");
        // Armband 109 has no entry and its result is deleted. It is the fifth grid row, and Hide
        // Deletes removes it.
        result("1", "OROB", "R9", "  109", "197", 197, "Q", "", true);
        // Clears any messages raised during setup, so each test compares only its own.
        fixture->messages.texts.clear();
    }

    void cleanup() { fixture.reset(); }

    void highInTrialShowsEachTrial()
    {
        TObedHITForm1 window(data());
        QCOMPARE(window.windowTitle(),
                 QString("Obedience High In Trial scores for REGULAR CLASSES in Current Show"));
        QCOMPARE(window.tabs()->count(), 2);
        QCOMPARE(window.tabs()->tabText(0), QString("Trial 1 Saturday   04/10/2027"));
        QCOMPARE(window.tabs()->tabText(1), QString("Trial 2  **NO OBED** "));
        QCOMPARE(window.orderLabel()->text(), QString("Current Index = High Score (All Classes)"));
        QCOMPARE(window.statusLabel()->text(), QString("All Scores are inputted"));
        QCOMPARE(window.runOffLabel()->text(), QString("No Run-Off Needed"));
        // The Veterans dog on top, in the non-regular colours as the current row.
        QCOMPARE(window.grid()->rowCount(), 5);
        QCOMPARE(window.grid()->item(0, 4)->text(), QString("ONVT"));
        QCOMPARE(window.grid()->item(0, 0)->background().color(), QColor(255, 248, 179));
        // Row order 199.5, 198, 198, 197, 185 shows the grid sorted by score from high to low
        // across classes, deleted row included.
        QCOMPARE(window.grid()->item(3, 8)->text(), QString("197"));
        QCOMPARE(window.grid()->item(3, 0)->background().color(), QColor(Qt::red));
        QCOMPARE(window.panelText("Armband #"), QString("  103"));
        // Changing the current cell recolours that row and refills the side panel from it.
        window.grid()->setCurrentCell(1, 0);
        QCOMPARE(window.grid()->item(1, 0)->background().color(), QColor(0, 128, 0));
        QCOMPARE(window.panelText("NUR #"), window.grid()->item(1, 0)->text());

        // Hide Deletes flips its caption to Show Deletes and drops the deleted row, taking the
        // grid from 5 rows to 4.
        window.hideDeletesAction()->trigger();
        QCOMPARE(window.hideDeletesAction()->text(), QString("Show Deletes"));
        QCOMPARE(window.grid()->rowCount(), 4);
        window.orderAction(HighInTrial::Order::ClassKey)->trigger();
        QCOMPARE(window.orderLabel()->text(),
                 QString("Current Index = Individual Class Key Order"));

        // Trial 2 has no results, so a cover is shown and the panel fields are blank.
        window.tabs()->setCurrentIndex(1);
        QVERIFY(window.coverShown());
        QCOMPARE(window.panelText("Armband #"), QString());
    }

    void ribbonLabelsCountAndEnd()
    {
        // Opens the labels for trial 1, class OROB, which holds the two placed dogs 101 and 102.
        TObedRibbonForm window(data(), {1, "OROB"});
        QCOMPARE(window.windowTitle(), QString("Placement and Qualifying Ribbon Labels"));
        // The copies choice is made before begin, which reads it when it counts the labels.
        window.copiesGroup()->button(1)->click();
        window.show();
        // begin is called on the shown window, so the geometry check below measures the window
        // with its sheet laid out.
        window.begin();
        // The sheet makes the window taller; its buttons stay on the screen.
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
        QCOMPARE(window.labelCount(), 4); // two placed dogs, two labels each
        QCOMPARE(window.countLines(),
                 (QStringList{"Your Database contains 4  Records", "You will need 1sheet of labels",
                              "The last sheet will use4 labels"}));
        QCOMPARE(window.startWidget()->startLabel(), 1);
        // Clears the messages from the counting step so the print messages are compared alone.
        fixture->messages.texts.clear();

        // A job cancelled in the printer's queue is told as such and the
        // window stays for another try.
        window.show();
        PrintOutcome aborted;
        aborted.aborted = true;
        // An aborted outcome gives one message and keeps the window open.
        window.printFinished(aborted);
        QCOMPARE(fixture->messages.texts, QStringList{"Printing aborted"});
        QVERIFY(window.isVisible());
        // A default PrintOutcome counts as success: the window says All Done! and ends the dialog
        // as Accepted.
        window.printFinished(PrintOutcome{});
        QCOMPARE(fixture->messages.texts.last(), QString("All Done!"));
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // "Send Email" goes through the compose dialog to the club's mail
    // server, and leaves the results as they were.
    void resultsViewSendsItsTextToTheOwner()
    {
        // An SMTP server on localhost; the settings point the program at its port without
        // encryption and with a 10 second timeout.
        LocalSmtpServer server({});
        QVERIFY2(server.started(), qPrintable(server.error()));
        MailSettings settings;
        settings.server = "127.0.0.1";
        settings.port = server.port();
        settings.security = MailSecurity::None;
        settings.timeoutSeconds = 10;
        // The mail settings are stored through preferences, the same store the window reads them
        // from.
        QVERIFY(data().preferences().writeMany(settings.iniEntries()));
        TViewResultsForm1 window(data(), 1);
        QCOMPARE(window.sendEmailButton()->text(), QString("Send Email"));

        window.sendEmailButton()->click(); // no e-mail of the secretary yet
        QCOMPARE(fixture->messages.texts,
                 QStringList{"You need to fill-in your information under Task\\Defaults "
                             "before you can send"});
        QVERIFY(data().preferences().writeMany({{"SecretaryInfo", "Email", "jo@example.org"}}));
        fixture->messages.texts.clear();
        // The secretary's e-mail is set now, so this click fails on the next check instead: the
        // missing owner record.
        window.sendEmailButton()->click(); // no owner 00007
        QCOMPARE(fixture->messages.texts, QStringList{"Owner ID not found"});

        // The owner record is added only after the not-found message has been checked.
        data().OpenOwners();
        dbf::Table& owners = *data().Owners();
        owners.append();
        owners.setText("owner_id", "00007");
        owners.setText("first", "Mary");
        owners.setText("last", "Smith");
        owners.setText("email", "mary@example.org");
        owners.post();
        fixture->messages.texts.clear();
        // The results file bytes are read before sending and compared after, which shows sending
        // writes nothing to the results.
        const QString resultsFile = QString::fromStdString(data().Results()->path().string());
        QFile before(resultsFile);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray stored = before.readAll();
        // Armed before sendEmail opens the compose dialog as its modal. The hook finds the send
        // button by its caption, including the ampersand.
        whenModalOpens([](QWidget* modal) {
            auto* dialog = qobject_cast<MailComposeDialog*>(modal);
            QVERIFY(dialog);
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "&Send")
                    button->click();
        });
        // If sendEmail returns false, the joined messages become the failure text.
        QVERIFY2(window.sendEmail(), qPrintable(fixture->messages.texts.join('\n')));
        const QJsonObject mail = server.delivered().value(0);
        QCOMPARE(mail["subject"].toString(),
                 QString("NUR Entry Confirmation - Riverbend Dog Training Club"));
        QVERIFY2(mail["to"].toString().contains("mary@example.org"),
                 qPrintable(mail["to"].toString()));
        // The body is accepted with either CRLF or LF line ends.
        QVERIFY2(
            mail["body"].toString().startsWith(
                "Entry Confirmation - Riverbend Dog Training Club\r\n\r\nOwner:  Mary Smith") ||
                mail["body"].toString().startsWith(
                    "Entry Confirmation - Riverbend Dog Training Club\n\nOwner:  Mary Smith"),
            qPrintable(mail["body"].toString()));
        QFile after(resultsFile);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), stored);
    }

    void ribbonLabelsNeedALoadedClass()
    {
        // With an empty class choice the window refuses to open and says why.
        openRibbonLabelsWindow(data(), {}, nullptr);
        QCOMPARE(fixture->messages.texts,
                 QStringList{"You must Select A Class and Load the Entries!"});
    }

    void resultsViewFromTheViewMenu()
    {
        // The main form is wired to its menu commands as in the program, so the menu actions run
        // the real command code.
        SessionSettings session;
        TMainForm form(data().preferences(), session, fixture->messages);
        connectMenuCommands(form, data(), session);
        form.show();
        // Queues the show 1 entry file path as the answer for the file prompt that Open Show
        // raises.
        fixture->messages.answerText(data().root().showEntryFile(1));
        form.action(MenuAction::OpenShow)->trigger();
        QString shown;
        whenModalOpens([&shown](QWidget* modal) {
            auto* window = qobject_cast<TViewResultsForm1*>(modal);
            QVERIFY2(window, modal->metaObject()->className());
            QCOMPARE(window->windowTitle(), QString("View Results for Current Dog"));
            shown = window->editor()->toPlainText();
        });
        // The hook copies the editor text out before the window closes, so the checks on it run
        // after trigger returns.
        form.action(MenuAction::ViewResults)->trigger();
        QVERIFY2(shown.startsWith("Entry Confirmation - Riverbend Dog Training Club"),
                 qPrintable(shown));
        QVERIFY2(shown.contains(" Trial #1  Sat 04/10/2027"), qPrintable(shown));
        QVERIFY2(shown.contains(" (Q)  Placed: "), qPrintable(shown));
    }

    void highInTrialFromTheTasksMenu()
    {
        SessionSettings session;
        TMainForm form(data().preferences(), session, fixture->messages);
        connectMenuCommands(form, data(), session);
        form.show();
        fixture->messages.answerText(data().root().showEntryFile(1));
        form.action(MenuAction::OpenShow)->trigger();
        bool opened = false;
        // The hook records whether the modal is the High in Trial window; qobject_cast yields
        // null, read as false, for any other window.
        whenModalOpens([&opened](QWidget* modal) { opened = qobject_cast<TObedHITForm1*>(modal); });
        form.action(MenuAction::ObedienceHighInTrial)->trigger();
        QVERIFY(opened);
        bool previewed = false;
        // A second modal needs a second hook, armed after the first trigger has returned.
        whenModalOpens([&previewed](QWidget* modal) {
            previewed = qobject_cast<ReportPreviewWindow*>(modal);
        });
        form.action(MenuAction::ObedienceHighCombined)->trigger();
        QVERIFY(previewed);
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot, with init
// before it and cleanup after it.
QTEST_MAIN(TestAwardForms)
#include "tst_awardforms.moc"
