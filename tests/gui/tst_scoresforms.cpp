/*
 * Qt Test cases for the obedience and rally score windows and the main-menu commands that open
 * them, run against a fixture data root. Before each test, init builds a fresh fixture: show 1 on
 * 10 April 2027, with obedience and rally turned on for trial 1, and an entry table holding three
 * obedience and two rally dogs. It then clears the fixture's message log, and cleanup destroys the
 * fixture. The helpers send keys to whichever widget has focus, so the tests rely on the form to
 * move focus after each Enter. load picks a class by name and presses Load, and scripted answers
 * are queued before the button that asks for them.
 */
#include "DataRootFixture.h"

#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "storage/RecordValues.h"
#include "storage/SessionSettings.h"
#include "trialday/ObedScoresForm1.h"
#include "trialday/RallyScoresForm1.h"
#include "ui/TableModel.h"

#include "dbf/Table.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

// The score windows as the secretary uses them on the show day: a class
// chosen and loaded, scores typed down the grid with Enter alone.
class TestScoresForms : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;

    Tdmod& data() { return fixture->data(); }

    // Appends and posts one entry; flag names the class the dog is entered in, so dogs flagged
    // "t1orna" appear under Novice A and those flagged "t1rrna" under Rally Novice A.
    void add(const QString& reg, const QString& arm, const char* flag)
    {
        dbf::Table& entries = *data().TzDbf1();
        entries.append();
        entries.setText("reg", reg.toStdString());
        entries.setText("arm", arm.toStdString());
        entries.setText("breed", "Border Collie");
        entries.setLogical(flag, true);
        entries.post();
    }

    // What the grid shows in a column of each row, top to bottom.
    static QStringList column(const ScoringForm& form, int column)
    {
        QStringList shown;
        for (int row = 0; row < form.model().rowCount(); ++row)
            shown << form.model().index(row, column).data().toString();
        return shown;
    }

    // Keys as the secretary presses them, each to the widget that has focus.
    static void type(const QString& keys)
    {
        // One keyClicks call per character, so each key reaches the widget focused at that moment.
        for (QChar key : keys)
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // With RINGVALE_SHOT_DIR set, the window as it stands is kept as a picture.
    static void keepPicture(QWidget& window, const char* name)
    {
        const QString folder = qEnvironmentVariable("RINGVALE_SHOT_DIR");
        // Unset or empty leaves no picture.
        if (!folder.isEmpty())
            window.grab().save(folder + u'/' + QLatin1String(name));
    }

    void load(ScoringForm& form, const QString& className)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(!form.loadButton()->isEnabled());
        const int index = form.classList()->findText(className);
        QVERIFY2(index >= 0, qPrintable(className));
        form.classList()->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted here to stand for the secretary's pick that enables Load.
        emit form.classList()->activated(index);
        QVERIFY(form.loadButton()->isEnabled());
        form.loadButton()->click();
        QVERIFY(form.loadedClass().has_value());
        QVERIFY(form.grid()->isVisible());
    }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        fixture->addShowDates(1, QDate(2027, 4, 10), 2);
        dbf::Table& dates = *data().ShowDates();
        dates.edit();
        // Only trial 1 gets obedience and rally, which is why the second tab reads "NO OBED".
        for (const char* flag : {"t1or", "t1rr"})
            dates.setLogical(flag, true);
        dates.post();
        data().CreateShowEntryTable(1, "04/10/2027");
        add("DN100", "  101", "t1orna");
        add("DN200", "  102", "t1orna");
        add("DN300", "  103", "t1orna");
        add("DR100", "  201", "t1rrna");
        add("DR200", "  202", "t1rrna");
        // Setup may already have logged messages; clearing them lets tests compare the log against
        // only their own.
        fixture->messages.texts.clear();
    }

    void cleanup() { fixture.reset(); }

    void obedienceScoresAreTypedDownTheGridWithEnter()
    {
        TObedScoresForm1 form(data());
        form.show();
        QCOMPARE(form.windowTitle(), QString("Input/Update Obedience Scores"));
        QCOMPARE(form.trialTabs()->count(), 2);
        QCOMPARE(form.trialTabs()->tabText(0), QString("Trial 1 Saturday   04/10/2027"));
        QCOMPARE(form.trialTabs()->tabText(1), QString("Trial 2  **NO OBED** "));
        QCOMPARE(form.selectLabel()->text(), ScoringForm::kSelectThenLoad);
        QCOMPARE(form.instructions()->toPlainText(),
                 ScoringForm::instructionsBeforeLoading().join(u'\n'));
        QCOMPARE(form.showPanel()->text(), QString("Show #  1"));
        QVERIFY(!form.placingsButton()->isEnabled());
        QVERIFY(!form.tasksMenu()->menuAction()->isEnabled());
        QVERIFY(!form.grid()->isVisible());

        load(form, "Novice A");
        QCOMPARE(form.instructions()->toPlainText(),
                 TObedScoresForm1::instructionTexts().join(u'\n'));
        QVERIFY(form.placingsButton()->isEnabled());
        QCOMPARE(form.grid()->currentIndex().column(), 4); // Score
        QCOMPARE(form.model().headerData(6, Qt::Horizontal).toString(), QString("Place"));

        // Score, Enter to Q/NQ, Enter to Place, Enter to the next dog's score. "ab" is shown as
        // "ABS", and "250" is refused with the message while its cell stays empty and the cursor
        // stays on row 3 of 3.
        type("195");
        enter(); // to Q/NQ
        enter(); // to Place
        enter(); // to the next dog's score
        QCOMPARE(form.grid()->currentIndex(), form.model().index(1, 4));
        type("ab");
        enter();
        enter();
        enter();
        type("250");
        enter();
        QCOMPARE(fixture->messages.texts,
                 QStringList{"Input error - Score must be 200 or less - Try again"});
        QCOMPARE(column(form, 4), (QStringList{"195", "ABS", ""}));
        QCOMPARE(column(form, 5), (QStringList{"Q", "", ""}));
        QCOMPARE(form.recordPanel()->text(), QString("Rec #     3 /     3"));

        form.placingsButton()->click();
        // Only the qualifying 195 is placed; the absent dog and the unscored one get no place.
        QCOMPARE(column(form, 6), (QStringList{"1", "", ""}));
        keepPicture(form, "obedience-scores.png");

        // Stored as shown: the score rules ran on each save.
        const dbf::Table& results = *data().Results();
        // Each entry typed was saved to the results table, numbered from 1 in grid order, with its
        // sort score derived from the typed score.
        QCOMPARE(RecordValues::text(results.record(1), "score"), QString("195"));
        QCOMPARE(results.record(1).number("srt_score"), 195.0);
        QCOMPARE(RecordValues::text(results.record(2), "score"), QString("ABS"));
    }

    void findGoesToAnArmbandAndNotInPlacingsOrder()
    {
        TObedScoresForm1 form(data());
        load(form, "Novice A");
        // Armband 103 is the third dog, so row 2.
        fixture->messages.answerText(QString("103"));
        form.findButton()->click();
        QCOMPARE(form.grid()->currentIndex().row(), 2);
        fixture->messages.answerText(QString("999"));
        // An armband that is not found leaves the cursor where it was.
        form.goToButton()->click();
        QCOMPARE(fixture->messages.texts.last(), QString("Could not find Armband # 999"));
        QCOMPARE(form.grid()->currentIndex().row(), 2);
        // Once the grid is in placings order, find is refused instead of searching.
        form.action("Placings (High Score)")->trigger();
        QCOMPARE(form.indexPanel()->text(), QString("Current Index = Placings Order"));
        form.findButton()->click();
        QCOMPARE(fixture->messages.texts.last(), QString("Sorry - can't do a find by Placings"));
    }

    void rallyScoresComeFromThePointsOff()
    {
        TRallyScoresForm1 form(data());
        load(form, "Rally Novice A");
        QCOMPARE(form.windowTitle(), QString("Input/Update Rally Scores"));
        QVERIFY(form.linkNote()->isVisible());
        QCOMPARE(form.grid()->currentIndex().column(), 4); // Run Time
        // Run time, Enter to Points Off, Enter to Score, Enter to the next dog. Each dog gets 100
        // - 5.5 = 94.5, and the equal scores are placed with the second dog, whose time of 1.40.0
        // is shorter, first.
        type("1.45.5");
        enter(); // to Points Off
        type("5.5");
        enter(); // to Score
        enter(); // to the next dog's run time
        QCOMPARE(form.grid()->currentIndex(), form.model().index(1, 4));
        type("1.40.0");
        enter();
        type("5.5");
        enter();
        // Scores are right-aligned in five characters, hence the leading space.
        QCOMPARE(column(form, 6), (QStringList{" 94.5", " 94.5"}));
        form.action("Calculate Placings")->trigger();
        QCOMPARE(column(form, 8), (QStringList{"2", "1"}));
        QCOMPARE(fixture->messages.texts, QStringList());
        keepPicture(form, "rally-scores.png");
    }

    void theTasksMenuOpensTheWindows()
    {
        SessionSettings session;
        TMainForm main(data().preferences(), session, fixture->messages);
        connectMenuCommands(main, data(), session);
        main.show();
        // Opening a show asks for a file; the answer is show 1's entry file.
        fixture->messages.answerText(data().root().showEntryFile(1));
        main.action(MenuAction::OpenShow)->trigger();
        for (auto [item, title] :
             {std::pair{MenuAction::ObedienceScores, "Input/Update Obedience Scores"},
              std::pair{MenuAction::RallyScores, "Input/Update Rally Scores"}}) {
            QString opened;
            // Same zero-delay check as the preview test: it records the title of the modal window
            // each command opens, then closes it so trigger returns. A failed QVERIFY only leaves
            // the lambda, so opened stays empty and the QCOMPARE below fails.
            QTimer::singleShot(0, [&opened] {
                QWidget* modal = QApplication::activeModalWidget();
                QVERIFY(modal);
                opened = modal->windowTitle();
                modal->close();
            });
            main.action(item)->trigger();
            QCOMPARE(opened, QString(title));
        }
    }
};

QTEST_MAIN(TestScoresForms)
#include "tst_scoresforms.moc"
