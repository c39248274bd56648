/*
 * Builds what a score window offers from the open show's dates record. trialTabs makes one tab per
 * trial up to num_trials (clamped to 1..maxTrials) and marks each offered when the trial has the
 * section. Offered tabs get the weekday and date, and the others a "NO OBED" or "NO RALLY"
 * caption. classesOffered walks the section's codes and collects the class-table records for each
 * flag set in the trial. Without a dates record both return empty lists.
 */
#include "trialday/ScoringChoices.h"

#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include <QLocale>

#include <algorithm>

using ClassCodes::Section;

namespace ScoringChoices
{

namespace
{

// Obedience asks TrialHasObedience; every other section asks TrialHasRally.
bool trialOffers(Tdmod& data, Section section, int trial)
{
    return section == Section::Obedience ? data.TrialHasObedience(trial)
                                         : data.TrialHasRally(trial);
}

} // namespace

QString trialDateText(Tdmod& data, int trial)
{
    const auto record = data.showDatesRecord();
    if (!record)
        return {};
    // The field is named from the trial, as "t1_date". The English locale keeps the weekday name
    // independent of the system's language, and nine is the length of "Wednesday".
    const QDate date = RecordValues::date(*record, "t" + std::to_string(trial) + "_date");
    return QLocale(QLocale::English).toString(date, QStringLiteral("dddd")).leftJustified(9) +
           QStringLiteral("  ") + data.TrialDateText(trial);
}

QList<TrialTab> trialTabs(Tdmod& data, Section section)
{
    QList<TrialTab> tabs;
    const auto record = data.showDatesRecord();
    if (!record)
        return tabs;
    // A num_trials of 0 still gives one tab, and a value above maxTrials gives maxTrials tabs.
    const int trials = std::clamp(int(record->number("num_trials")), 1, ClassCodes::maxTrials);
    for (int trial = 1; trial <= trials; ++trial) {
        // The date text and caption start empty and are filled below.
        TrialTab tab{trial, trialOffers(data, section, trial), {}, {}};
        const QString number = QStringLiteral("Trial ") + QString::number(trial);
        if (tab.offered) {
            tab.dateText = trialDateText(data, trial);
            tab.caption = number + u' ' + tab.dateText;
        } else {
            tab.caption =
                number + (section == Section::Obedience ? QStringLiteral("  **NO OBED** ")
                                                        : QStringLiteral("  **NO RALLY** "));
        }
        tabs << tab;
    }
    return tabs;
}

QList<ScoringClass> classesOffered(Tdmod& data, Section section, int trial)
{
    QList<ScoringClass> classes;
    const auto record = data.showDatesRecord();
    if (!record || !trialOffers(data, section, trial))
        return classes;
    data.OpenClasses();
    const dbf::Table& table = *data.ShowClasses();
    for (QStringView code : ClassCodes::offeredCodesOf(section)) {
        // The flag is "t", the trial number and the code, in the show dates record.
        const QString flag = QStringLiteral("t") + QString::number(trial) + code.toString();
        if (!record->logical(flag.toStdString()))
            continue;
        const QString selkey = code.toString().toUpper();
        // Records are visited by number from 1, so the classes keep record order. Deleted records
        // are skipped, and the trimmed selkey must equal the upper-cased code exactly.
        for (std::uint32_t recno = 1; recno <= table.recordCount(); ++recno) {
            const dbf::RecordView cls = table.record(recno);
            if (cls.deleted() || RecordValues::text(cls, "selkey").trimmed() != selkey)
                continue;
            const QString key = RecordValues::text(cls, "db_key").trimmed();
            // The name is looked up through the entry flag of this trial, not trial 1.
            classes << ScoringClass{
                key, data.ClassNameForField(ClassCodes::entryFlagName(key, trial)).trimmed()};
        }
    }
    return classes;
}

} // namespace ScoringChoices
