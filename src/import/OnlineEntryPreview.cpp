/*
 * Turns a finished OnlineEntryPlan into the plain text lines the import window shows. These are a
 * summary with counts, new owners and a per-class table, the refused rows with their reasons, and
 * the message told after saving. Every figure comes from the plan's accessors; nothing here reads
 * the tables.
 */
#include "import/OnlineEntryPreview.h"

namespace OnlineEntryPreview
{

QStringList summary(const OnlineEntryPlan& plan)
{
    const int rows = int(plan.outcomes().size());
    const int added = int(plan.entries().size());
    QStringList lines;
    lines << QStringLiteral("%1 rows: %2 to be added, %3 refused")
                 .arg(rows)
                 .arg(added)
                 .arg(plan.refusedCount());
    lines << QStringLiteral("New dogs: %1   Returning dogs: %2")
                 .arg(plan.newDogs())
                 .arg(plan.returningDogs());
    lines << QStringLiteral("New owners: %1").arg(plan.newOwners().size());
    for (const QString& owner : plan.newOwners())
        lines << "    " + owner;
    // The header row appears only when some class was entered. It is a 28-character name column
    // followed by one six-character right-aligned column per trial, so with two trials it reads
    // "Classes" padded to 28, then "    T1" and "    T2".
    if (!plan.classCounts().isEmpty()) {
        QString head = QStringLiteral("Classes").leftJustified(28);
        for (int t = 1; t <= plan.trials(); ++t)
            head += QStringLiteral("T%1").arg(t).rightJustified(6);
        lines << head;
    }
    for (const OnlineEntryPlan::ClassCount& count : plan.classCounts()) {
        QString line = ("    " + count.name).leftJustified(28);
        for (int t = 1; t <= plan.trials(); ++t)
            line += QString::number(count.entries[t - 1]).rightJustified(6);
        lines << line;
    }
    return lines;
}

QStringList refusedRows(const OnlineEntryPlan& plan)
{
    QStringList lines;
    for (const OnlineEntryPlan::Outcome& outcome : plan.outcomes()) {
        if (!outcome.accepted)
            lines << QStringLiteral("Line %1: %2").arg(outcome.line).arg(outcome.reason);
    }
    return lines;
}

QString addedText(int added)
{
    return added == 1 ? QStringLiteral("1 entry was added.")
                      : QStringLiteral("%1 entries were added.").arg(added);
}

} // namespace OnlineEntryPreview
