#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Tdmod;

// The days Tools, Calendar marks: today, and each trial date of the open show.
struct CalendarMark {
    QDate date;
    QString text; // "Today", "Show 12, Trial 2"
    bool trial = false;
};

namespace TrialCalendar
{

// Today first, then the open show's trials in order (none without a show;
// a trial without a date is left out). Reads the show dates record without
// moving the table.
QList<CalendarMark> marks(Tdmod& data, const QDate& today);
// The texts of the marks on one day, joined with "; "; empty for none.
QString textFor(const QList<CalendarMark>& marks, const QDate& day);

} // namespace TrialCalendar
