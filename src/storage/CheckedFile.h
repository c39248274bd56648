#pragma once

#include <QByteArray>
#include <QString>

// The one way Ringvale writes a file that is not a table: the preferences,
// the help texts, the undo journal, the backups, the restored files and
// every output the secretary asks for. The bytes go to a new file beside the
// target, are flushed to the disk and only then take the target's name, so
// a full disk, a failing one or a kill leaves the old file whole; every
// write, flush and rename is checked, for a buffered write that failed is
// otherwise reported only when it is too late to keep the old file.
namespace CheckedFile
{

// Who may read the new file. The club's data (preferences, backups,
// restored tables, journals) is its owner's alone; an output the secretary
// asked for keeps the permissions of the file it replaces, or the usual ones
// of a new file.
enum class Readers { Owner, AsUsual };

// Writes `bytes` as the whole of `path`. Throws dbf::Error "Cannot write
// PATH: CAUSE. The file is left as it was." when anything fails; the
// temporary file is then gone.
void write(const QString& path, const QByteArray& bytes, Readers readers = Readers::Owner);
// Writes a copy of the file `from` as `to`, as write() does.
void copy(const QString& from, const QString& to);

// Gives the file `from` the name `to` in one step over the file there, and
// flushes the folder: `to` is the old file or the new one, never missing.
// Throws dbf::Error "Cannot put FROM in place of TO (CAUSE)".
void moveOver(const QString& from, const QString& to);
// Removes the file, when it is there, and flushes its folder. Throws
// dbf::Error "Cannot remove PATH" when it stays.
void remove(const QString& path);

} // namespace CheckedFile
