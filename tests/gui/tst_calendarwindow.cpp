/*
 * Checks the calendar window built from marks, each a date, a name and a flag that is true for
 * trial days. It also checks the window opened from the Tools menu, where the marks come from the
 * open show. Selecting a date refreshes the day text, which ends with the name of that day's mark.
 */
#include "DataRootFixture.h"

#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "storage/SessionSettings.h"
#include "ui/CalendarWindow.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimer>
#include <QtTest>

// Tools, Calendar: today and the open show's trial dates marked and named.
class TestCalendarWindow : public QObject
{
    Q_OBJECT

private slots:
    void marksTodayAndTheTrials()
    {
        // The test expects the window to start on the date of the mark whose flag is false.
        const QDate today(2027, 4, 2);
        const QList<CalendarMark> marks{{today, "Today", false},
                                        {QDate(2027, 4, 10), "Show 7, Trial 1", true},
                                        {QDate(2027, 4, 11), "Show 7, Trial 2", true}};
        CalendarWindow window(marks);
        QCOMPARE(window.windowTitle(), "Calendar");
        QCOMPARE(window.calendar()->selectedDate(), today);
        QVERIFY(window.dayText()->text().endsWith(": Today"));
        const QBrush todayBrush = window.calendar()->dateTextFormat(today).background();
        const QBrush trialBrush =
            window.calendar()->dateTextFormat(QDate(2027, 4, 10)).background();
        QVERIFY(todayBrush.style() != Qt::NoBrush);
        QVERIFY(trialBrush.style() != Qt::NoBrush);
        // Today and trial days both get a background brush, in different colours; a day without a
        // mark gets none.
        QVERIFY(todayBrush.color() != trialBrush.color());
        QCOMPARE(window.calendar()->dateTextFormat(QDate(2027, 4, 12)).background().style(),
                 Qt::NoBrush);

        window.calendar()->setSelectedDate(QDate(2027, 4, 11));
        QVERIFY2(window.dayText()->text().endsWith(": Show 7, Trial 2"),
                 qPrintable(window.dayText()->text()));
        window.calendar()->setSelectedDate(QDate(2027, 4, 12));
        // A day with no mark shows no name, so the text has no colon.
        QVERIFY(!window.dayText()->text().contains(':'));
    }

    void theToolsMenuOpensItOnTheOpenShow()
    {
        DataRootFixture fixture;
        // Show 3 gets two trial dates from 2027-06-05, so 2027-06-06 is its second trial.
        fixture.addShowDates(3, QDate(2027, 6, 5), 2);
        fixture.data().CreateShowEntryTable(3, "06/05/2027");
        SessionSettings session;
        TMainForm form(fixture.data().preferences(), session, fixture.messages);
        connectMenuCommands(form, fixture.data(), session);
        QAction* action = form.action(MenuAction::Calendar);
        QVERIFY(action->isEnabled());
        QString title;
        QString trial;
        // Runs inside the modal's loop. It selects June 6, reads the day text and closes through
        // the Close button so that trigger returns.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<CalendarWindow*>(QApplication::activeModalWidget());
            QVERIFY(window);
            title = window->windowTitle();
            window->calendar()->setSelectedDate(QDate(2027, 6, 6));
            trial = window->dayText()->text();
            window->closeButton()->click();
        });
        action->trigger();
        QCOMPARE(title, "Calendar");
        QVERIFY2(trial.endsWith(": Show 3, Trial 2"), qPrintable(trial));
    }
};

QTEST_MAIN(TestCalendarWindow)
#include "tst_calendarwindow.moc"
