#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

namespace dbf
{
class Table;
}

// The copy a table gets before anything removes its records for good: a
// pack, a remove-all, an emptying. Those cannot be undone, so each first
// copies the table, flushed, into backups/ of its data root, in a folder
// named after the table with the date and time; for a show's entry table the
// show's own folder (catdata/cat<show key>) is copied beside it. The last
// ten backups of each table are kept, older ones removed.
namespace TableBackup
{

inline constexpr int kKeptPerTable = 10;

// Takes the backup of an open table of a data root. Returns the backup
// folder's path, or why none could be made (then nothing should change).
Result<QString> take(dbf::Table& table);

// The backups of a table file, oldest first (absolute folder paths).
QStringList backupsOf(const QString& root, const QString& tableFile);

// The end of the message that follows a pack or a remove-all.
QString savedText(const QString& backup);
// The message when the backup failed and the table was left as it was.
QString refusedText(const QString& reason);

} // namespace TableBackup
