#pragma once

#include "import/OnlineEntryPlan.h"

#include <QString>
#include <QStringList>

// What the import window shows of a plan before anything is written.
namespace OnlineEntryPreview
{

// "12 rows: 10 to be added, 2 refused", the new and returning dogs, the new
// owners, and one line per class entered with its count in each trial.
QStringList summary(const OnlineEntryPlan& plan);
// "Line 4: the reason", one per refused row, in file order.
QStringList refusedRows(const OnlineEntryPlan& plan);

// Told after the import.
QString addedText(int added);
inline const QString kCancelled = QStringLiteral("The import was cancelled. No entry was added.");
inline const QString kNothingToAdd = QStringLiteral("No row of the file can be added.");

} // namespace OnlineEntryPreview
