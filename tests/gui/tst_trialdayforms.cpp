/*
 * Opens the show-day report windows on a show built in init and checks their options, their
 * listings, the rally class picker, the judge's book preview, and that each Reports menu row opens
 * the right window. init makes show 1 with two trials from 04/10/2027, two entries (armbands 101
 * and 102) and one judge, Ann Lee, assigned classes in both trials. Windows opened modally are
 * handled by whenModalOpens, which has to be armed before the call that opens them. Messages shown
 * to the user are collected in fixture messages and cleared at the end of init.
 */
#include "DataRootFixture.h"

#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "preparation/JudgeAssignments.h"
#include "storage/SessionSettings.h"
#include "trialday/ChoiceBoxWidget.h"
#include "trialday/ObJudgeSchedForm1.h"
#include "trialday/ObedGateForm.h"
#include "trialday/RallyBookForm1.h"
#include "trialday/RallyClassPickerWidget.h"
#include "trialday/RallyGatePrtForm1.h"
#include "ui/ReportPreviewWindow.h"
#include "ui/TextListingWindow.h"

#include "dbf/Table.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

// The show-day windows as the secretary uses them: the options of the gate
// and schedule lists, the choice of rally classes, the preview, and the
// Reports menu rows that open them.
class TestTrialDayForms : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;

    // Shorthand for the fixture's data module, rebuilt for every test by init.
    Tdmod& data() { return fixture->data(); }

    // Acts on the modal window the next event loop shows, then closes it.
    static void whenModalOpens(std::function<void(QWidget*)> act)
    {
        // A zero-delay timer fires on the next event-loop pass. When the triggering call opens a
        // modal window, that pass runs inside the modal's own loop, so activeModalWidget is the
        // new window; arming the timer after the trigger would be too late.
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            // A failing QVERIFY only leaves the lambda, but Qt Test still records the failure
            // against the running test.
            QVERIFY(modal);
            act(modal);
            // Closing ends the modal loop so the triggering call returns; act may already have
            // closed the window itself.
            if (modal->isVisible())
                modal->close();
        });
    }

    // Returns the texts of the checked rows in row order, so comparisons depend on list order.
    static QStringList checkedNames(const QListWidget* list)
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->checkState() == Qt::Checked)
                names << list->item(row)->text();
        }
        return names;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        // Two trials from Saturday 04/10/2027; the picker's tabs read Sat 04/10 and Sun 04/11.
        fixture->addShowDates(1, QDate(2027, 4, 10), 2);
        dbf::Table& dates = *data().ShowDates();
        dates.edit();
        // The date record's logical fields are set through an edit/post pair, like a user's
        // change.
        for (const char* flag : {"t1or", "t1rr", "t2rr"})
            dates.setLogical(flag, true);
        dates.post();
        // Creates the entry table for show 1 and makes it TzDbf1, which the loop below fills.
        data().CreateShowEntryTable(1, "04/10/2027");
        dbf::Table& entries = *data().TzDbf1();
        // Entry 101 has flags t1orna and t1rrna, entry 102 has t1orna and t2rreb; both share
        // t1orna, which gives the schedule's "Nos. 101-102" and "2 Entries".
        for (const auto& [arm, flags] : {std::pair{"101", QStringList{"t1orna", "t1rrna"}},
                                         std::pair{"102", QStringList{"t1orna", "t2rreb"}}}) {
            entries.append();
            entries.setText("arm", arm);
            entries.setText("breed", "Beagle");
            entries.setText("ob_jmpht", "16");
            for (const QString& flag : flags)
                entries.setLogical(flag.toStdString(), true);
            entries.post();
        }
        // One judge, number 00001, whose name appears in the listings and the judge's book as "Ann
        // Lee".
        data().OpenJudges();
        data().Judges()->append();
        data().Judges()->setText("judgenum", "00001");
        data().Judges()->setText("first", "Ann");
        data().Judges()->setText("last", "Lee");
        data().Judges()->post();
        // The judge gets ORNA and RRNA in trial 1 and RREB in trial 2, so a judge line can be
        // printed for those classes.
        JudgeAssignments(data()).setClasses(1, "00001", {"ORNA", "RRNA"});
        JudgeAssignments(data()).setClasses(2, "00001", {"RREB"});
        // Clearing the messages left by the setup lets each test compare only what it caused.
        fixture->messages.texts.clear();
    }

    void cleanup() { fixture.reset(); }

    void theGateListsShowWhenGotAndFollowTheOptions()
    {
        // The Obedience section sets the title and the classes listed.
        TObedGateForm form(data(), ClassCodes::Section::Obedience);
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Obedience Gate Steward Lists"));
        QCOMPARE(form.breedNames()->title(),
                 QStringLiteral("How do you want the Breed Names printed ?  "));
        // The defaults the test expects: index 0 for breed names and trial-in-title, index 1
        // ("No") for jump heights and handlers.
        QCOMPARE(form.breedNames()->chosen(), 0);
        QCOMPARE(form.trialInTitle()->chosen(), 0);
        QCOMPARE(form.jumpHeights()->button(1)->text(), QStringLiteral("No"));
        QCOMPARE(form.jumpHeights()->chosen(), 1);
        QCOMPARE(form.handlers()->chosen(), 1);
        QCOMPARE(form.closeButton()->text(), QStringLiteral("Done"));
        QVERIFY(!form.hint()->isVisible());
        // No listing exists until Get Report is pressed.
        QVERIFY(!form.listing());

        QTest::mouseClick(form.getReportButton(), Qt::LeftButton);
        QVERIFY(form.hint()->isVisible());
        QCOMPARE(form.hint()->text(), TrialDayListingForm::kHint);
        QVERIFY(form.listing() && form.listing()->isVisible());
        QString text = form.listing()->editor()->toPlainText();
        // With the defaults the text starts each class with the trial number, the long date, the
        // judge and the class name on their own lines.
        QVERIFY2(text.contains("Trial # 1   Saturday, April 10th, 2027\nJudge: Ann Lee\nNovice A"),
                 qPrintable(text));
        QVERIFY(text.contains("101\tBeagle"));

        // Each press builds the whole text again, with the options as they are.
        form.jumpHeights()->choose(0);
        // Index 1 drops "Trial # 1" from the heading, leaving blank space before the date line.
        form.trialInTitle()->choose(1);
        QTest::mouseClick(form.getReportButton(), Qt::LeftButton);
        // After the second press there is still exactly one listing child, so presses do not stack
        // windows.
        QCOMPARE(form.findChildren<TextListingWindow*>().size(), 1);
        text = form.listing()->editor()->toPlainText();
        QVERIFY2(text.startsWith("  \nSaturday, April 10th, 2027\n"), qPrintable(text));
        QVERIFY2(text.contains("101\t\tBeagle"), "no heights in Novice");

        // The listing's Exit closes the window.
        QAction* exit = nullptr;
        // The Exit action is found by its text among the listing's actions.
        for (QAction* action : form.listing()->findChildren<QAction*>())
            if (action->text() == "Exit")
                exit = action;
        QVERIFY(exit);
        exit->trigger();
        QVERIFY(!form.isVisible());
        // Exit closes the gate form with Accepted, not Rejected.
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void theScheduleListsWindowListsRanges()
    {
        // Same section as the gate form, but here the close button reads Cancel and the data is
        // gathered behind a label.
        TObJudgeSchedForm1 form(data(), ClassCodes::Section::Obedience);
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Obedience Judging Schedule Info"));
        QCOMPARE(form.closeButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(form.trialInTitle()->title(), QStringLiteral("Include the Trial # in Title ?"));
        // While the data is gathered the window says so; the listing takes its place.
        auto* patience = form.findChild<QLabel*>("patience");
        QVERIFY(patience && !patience->isVisible());
        QCOMPARE(patience->text(), QStringLiteral("Patience - Getting Data for the report"));
        // The slot is called directly instead of through a click; it builds the listing
        // synchronously.
        form.Button2Click();
        QVERIFY(!patience->isVisible());
        const QString text = form.listing()->editor()->toPlainText();
        // Both entries are in the same class, so their armbands form one range and a count of 2.
        QVERIFY2(text.contains("Nos. 101-102"), qPrintable(text));
        QVERIFY(text.contains("\t2 Entries"));
        // The printout's page header repeats the window title.
        QCOMPARE(form.listing()->printout().pageHeader(),
                 QStringLiteral("Obedience Judging Schedule Info"));
    }

    void theRallyClassesAreChosenPerTrial()
    {
        TRallyGatePrtForm1 form(data());
        form.show();
        RallyClassPickerWidget& picker = *form.picker();
        // One tab per trial, each reading "Trial N - " with the short weekday, two spaces and the
        // date.
        QCOMPARE(picker.tabs()->count(), 2);
        QCOMPARE(picker.tabs()->tabText(0), QStringLiteral("Trial 1 - Sat  04/10/2027"));
        QCOMPARE(picker.tabs()->tabText(1), QStringLiteral("Trial 2 - Sun  04/11/2027"));
        // Both trials' tabs list the same six rally classes.
        QCOMPARE(picker.classList()->count(), 6);
        QCOMPARE(picker.countLabel()->text(), QStringLiteral("Selected records = 0"));
        QCOMPARE(form.option()->title(), QStringLiteral("Include Jump Heights ?"));
        QCOMPARE(form.option()->chosen(), 0);
        QCOMPARE(form.previewButton()->text(), QStringLiteral("Preview && Print"));

        // Select All checks every row and turns its button into De-Select All.
        QTest::mouseClick(picker.selectAllButton(), Qt::LeftButton);
        QCOMPARE(picker.selectAllButton()->text(), QStringLiteral("De-Select All"));
        QCOMPARE(picker.countLabel()->text(), QStringLiteral("Selected records = 6"));
        // Unchecking a row by hand updates the count label at once, from 6 to 5.
        picker.classList()->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(picker.countLabel()->text(), QStringLiteral("Selected records = 5"));
        // Select Opposite inverts every row: the five checked rows clear and row 0, Rally Novice
        // A, is the only one left checked.
        QTest::mouseClick(picker.selectOppositeButton(), Qt::LeftButton);
        QCOMPARE(checkedNames(picker.classList()), QStringList{"Rally Novice A"});
        // checkedKeys gives the class codes, not the shown names: RRNA for Rally Novice A.
        QCOMPARE(picker.checkedKeys(), QStringList{"RRNA"});
        QCOMPARE(picker.countLabel()->text(), QStringLiteral("Selected records = 1"));
        // The button kept its De-Select state through the manual changes, so this press clears
        // every row.
        QTest::mouseClick(picker.selectAllButton(), Qt::LeftButton);
        QCOMPARE(picker.countLabel()->text(), QStringLiteral("Selected records = 0"));
        QCOMPARE(picker.selectAllButton()->text(), QStringLiteral("Select All"));

        // Another tab starts afresh, and its first press selects.
        QTest::mouseClick(picker.selectAllButton(), Qt::LeftButton);
        picker.tabs()->setCurrentIndex(1);
        // Tab index 1 is trial 2.
        QCOMPARE(picker.currentTrial(), 2);
        QCOMPARE(picker.selectAllButton()->text(), QStringLiteral("Select All"));
        QCOMPARE(picker.countLabel()->text(), QStringLiteral("Selected records = 0"));
        QVERIFY(checkedNames(picker.classList()).isEmpty());
        QTest::mouseClick(picker.selectAllButton(), Qt::LeftButton);
        // On the new tab the first press selects all six rows.
        QCOMPARE(picker.checkedCount(), 6);
    }

    void previewPrintsTheChosenClassesOrSaysNoneIs()
    {
        TRallyBookForm1 form(data());
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Print Rally Judge's Book"));
        QCOMPARE(form.option()->title(), QStringLiteral("Include Results?  "));
        // The option's default choice is the button labelled "No".
        QCOMPARE(form.option()->button(form.option()->chosen())->text(), QStringLiteral("No"));

        // With no class checked the preview only shows a message.
        QTest::mouseClick(form.previewButton(), Qt::LeftButton);
        QCOMPARE(fixture->messages.texts, QStringList{"No Classes have been selected"});

        // Checks row 0, Rally Novice A, straight on the list item.
        form.picker()->classList()->item(0)->setCheckState(Qt::Checked);
        int pages = 0;
        QString firstPage;
        // Armed before the click, because the preview opens modally and the click returns only
        // after it closes.
        whenModalOpens([&](QWidget* modal) {
            auto* preview = qobject_cast<ReportPreviewWindow*>(modal);
            QVERIFY(preview);
            pages = preview->printout().pages().pages.size();
            // The texts of page 0 are joined with "|" so that one string can be searched for both
            // the class line and the judge line.
            firstPage = preview->printout().pages().pages.at(0).texts().join('|');
        });
        QTest::mouseClick(form.previewButton(), Qt::LeftButton);
        QCOMPARE(pages, 1);
        QVERIFY2(firstPage.contains("Class: Rally Novice A|"), qPrintable(firstPage));
        QVERIFY(firstPage.contains("Judge: Ann Lee"));
        // The book form stays open after the preview closes.
        QVERIFY(form.isVisible());
    }

    void aShowWithoutEntriesClosesTheRallyWindow()
    {
        // zap removes every entry, so the picker has classes but no entries to print.
        data().TzDbf1()->zap();
        TRallyGatePrtForm1 form(data());
        form.show();
        // The slots are called directly: select every class, then preview.
        form.picker()->SelectAllClick();
        form.PreviewClick();
        // The message holds a CR-LF pair, and the rally window closes instead of previewing.
        QCOMPARE(fixture->messages.texts, QStringList{"There are no Entries!\r\nAborting"});
        QVERIFY(!form.isVisible());
    }

    void theReportsMenuOpensEachWindow()
    {
        // Closing the show makes the Reports rows depend on the menu's own OpenShow below.
        data().CloseShow();
        SessionSettings session;
        TMainForm main(data().preferences(), session, fixture->messages);
        // Wires the main window's actions to the data and session, so triggering them opens
        // windows.
        connectMenuCommands(main, data(), session);
        main.show();
        // Queues the show file name as the answer to the open-show prompt before OpenShow asks for
        // it.
        fixture->messages.answerText(data().root().showEntryFile(1));
        main.action(MenuAction::OpenShow)->trigger();
        QVERIFY(data().showOpen());
        fixture->messages.texts.clear();

        // Each row pairs a menu action with the class name and title of the window it must open;
        // GateSheetsObedience and GateSheetsRally both use TObedGateForm with different titles.
        const struct {
            MenuAction item;
            const char* window;
            const char* caption;
        } rows[] = {
            {MenuAction::GateSheetsObedience, "TObedGateForm", "Obedience Gate Steward Lists"},
            {MenuAction::GateSheetsRally, "TObedGateForm", "Rally Gate Steward Lists"},
            {MenuAction::GateSheetsRallyScoreBox, "TRallyGatePrtForm1",
             "Rally Gate Steward Sheets"},
            {MenuAction::ScheduleListObedience, "TObJudgeSchedForm1",
             "Obedience Judging Schedule Info"},
            {MenuAction::ScheduleListRally, "TObJudgeSchedForm1", "Rally Judging Schedule Info"},
            {MenuAction::RallyJudgesBook, "TRallyBookForm1", "Print Rally Judge's Book"},
        };
        // A fresh timer is armed for each row before its trigger, so the window it records is that
        // row's modal.
        for (const auto& row : rows) {
            QString opened;
            whenModalOpens([&](QWidget* modal) {
                opened = QString(modal->metaObject()->className()) + ": " + modal->windowTitle();
            });
            // With a show open every listed Reports row must be enabled.
            QVERIFY(main.action(row.item)->isEnabled());
            main.action(row.item)->trigger();
            QCOMPARE(opened, QString(row.window) + ": " + row.caption);
        }
        // No window opened by the menu may have shown a message.
        QCOMPARE(fixture->messages.texts, QStringList());
    }
};

QTEST_MAIN(TestTrialDayForms)
#include "tst_trialdayforms.moc"
