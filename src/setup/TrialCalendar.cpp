/*
 * Builds the days the calendar marks and the text shown for one day. Today always comes first;
 * when a show is open and has a dates record, each dated trial follows in order.
 */
#include "setup/TrialCalendar.h"

#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include <QStringList>

#include <algorithm>

namespace TrialCalendar
{

QList<CalendarMark> marks(Tdmod& data, const QDate& today)
{
    QList<CalendarMark> found{{today, QStringLiteral("Today"), false}};
    if (!data.showOpen())
        return found;
    const auto record = data.showDatesRecord();
    if (!record)
        return found;
    // The trial count is clamped to 0..4, so a stored 7 reads trials t1_date to t4_date, and a
    // negative count adds no trial marks.
    const int trials = std::clamp(int(record->number("num_trials")), 0, 4);
    for (int trial = 1; trial <= trials; ++trial) {
        const QDate date = RecordValues::date(*record, "t" + std::to_string(trial) + "_date");
        if (date.isValid())
            found.append(
                {date, QStringLiteral("Show %1, Trial %2").arg(data.currentShowNumber()).arg(trial),
                 true});
    }
    return found;
}

QString textFor(const QList<CalendarMark>& marks, const QDate& day)
{
    QStringList texts;
    for (const CalendarMark& mark : marks) {
        if (mark.date == day)
            texts << mark.text;
    }
    // Several marks can share a day; a trial held today gives "Today; Show 12, Trial 2".
    return texts.join(QStringLiteral("; "));
}

} // namespace TrialCalendar
