/*
 * A dialog that shows a month calendar in which each marked date gets a coloured, bold format with
 * a tooltip, and a label beneath it that describes the selected day. The marks come from
 * TrialCalendar::marks for today's date. TrialCalendar::textFor, given the whole list and a date,
 * supplies the text for both the tooltips and the label.
 */
#include "ui/CalendarWindow.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace
{

// The same two colours are used in the legend, so the legend matches the marked days.
const QColor kTodayColour(255, 236, 140);
const QColor kTrialColour(170, 220, 170);

} // namespace

CalendarWindow::CalendarWindow(QList<CalendarMark> marks, QWidget* parent)
    : QDialog(parent), marks_(std::move(marks))
{
    setWindowTitle(QStringLiteral("Calendar"));
    calendar_ = new QCalendarWidget;
    calendar_->setGridVisible(true);
    calendar_->setMinimumSize(380, 260);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Trials are marked over today when both fall on one day.
    for (const bool trial : {false, true}) {
        for (const CalendarMark& mark : marks_) {
            if (mark.trial != trial)
                continue;
            QTextCharFormat format;
            format.setBackground(trial ? kTrialColour : kTodayColour);
            format.setFontWeight(QFont::Bold);
            // The tooltip is built from the full list of marks, not only from this mark.
            format.setToolTip(TrialCalendar::textFor(marks_, mark.date));
            calendar_->setDateTextFormat(mark.date, format);
        }
    }

    auto* legend = new QLabel;
    legend->setTextFormat(Qt::RichText);
    legend->setText(QStringLiteral("<span style=\"background:%1\">&nbsp;Today&nbsp;</span>"
                                   "&nbsp;&nbsp;<span style=\"background:%2\">&nbsp;Trial "
                                   "date&nbsp;</span>")
                        .arg(kTodayColour.name(), kTrialColour.name()));
    dayText_ = new QLabel;
    dayText_->setObjectName(QStringLiteral("dayText"));

    auto* buttons = new QDialogButtonBox;
    // Close has the reject role, and the button box's rejected signal closes the dialog.
    closeButton_ = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calendar_);
    layout->addWidget(legend);
    layout->addWidget(dayText_);
    layout->addWidget(buttons);

    // The connection is made before the first date is selected, so selecting a marked date also
    // updates the label.
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &CalendarWindow::showDay);
    // The first mark's date is selected when there is one; otherwise the calendar's own selected
    // date stays.
    if (!marks_.isEmpty())
        calendar_->setSelectedDate(marks_.constFirst().date);
    // Called directly as well, so the label is filled even when there are no marks and no
    // selection change took place.
    showDay();
}

void CalendarWindow::showDay()
{
    const QDate day = calendar_->selectedDate();
    const QString marks = TrialCalendar::textFor(marks_, day);
    // The day is shown in the locale's long format, with ": " and the day's marks added only when
    // it has any.
    dayText_->setText(QLocale().toString(day, QLocale::LongFormat) +
                      (marks.isEmpty() ? QString() : QStringLiteral(": ") + marks));
}

void openCalendarWindow(Tdmod& data, QWidget* parent)
{
    // The marks are worked out once, for today's date, when the window opens. The window is modal
    // and is destroyed when it closes.
    CalendarWindow window(TrialCalendar::marks(data, QDate::currentDate()), parent);
    window.exec();
}
