#pragma once

#include "setup/TrialCalendar.h"

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;
class Tdmod;

// Tools, Calendar: a month calendar with today and the open show's trial
// dates marked; the marks of the chosen day are named below it.
class CalendarWindow : public QDialog
{
    Q_OBJECT
public:
    CalendarWindow(QList<CalendarMark> marks, QWidget* parent = nullptr);

    QCalendarWidget* calendar() const { return calendar_; }
    // What the chosen day is: "Show 12, Trial 1", empty for a plain day.
    QLabel* dayText() const { return dayText_; }
    QPushButton* closeButton() const { return closeButton_; }

private:
    void showDay();

    QList<CalendarMark> marks_;
    QCalendarWidget* calendar_;
    QLabel* dayText_;
    QPushButton* closeButton_;
};

void openCalendarWindow(Tdmod& data, QWidget* parent);
