#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

class Tdmod;

// The whole data root in one ZIP file, for "File, Back Up Data..." and
// `ringvale-cli backup`, and back again. The archive holds the root's files
// by their paths relative to it: the tables, gendefs.ini, help/ and the
// per-show folders. Left out are what belongs to a running program or is
// half-written (ringvale.lock, temporary files, the undo copies of a run)
// and backups/, the table backups, which would only multiply the size.
namespace DataArchive
{

// Writes the archive of `root` to `zipFile`, replacing it only once it is
// complete. The caller holds the root's lock and has flushed its tables, so
// the copy is of one moment. Returns the number of files written.
Result<int> write(const QString& root, const QString& zipFile);
// As write(), from the running program: flushes every open table first.
Result<int> write(Tdmod& data, const QString& zipFile);

// The files an archive holds, as stored (relative, "/").
Result<QStringList> contents(const QString& zipFile);
// Which files of `into` a restore of the archive would write over.
Result<QStringList> replacedBy(const QString& zipFile, const QString& into);
// Writes every file of the archive into `into` (made when missing). The
// whole archive is checked first (safe names, no name twice, no name both a
// file and a folder, room on the disk); then each file is written beside its
// place as "<file>.restoring", a journal (restoring.txt) names them once all
// are complete, and each takes its place by one rename over the old file.
// A failure before the journal leaves the folder as it was; one after it is
// finished at the next opening of the folder. The caller holds the folder's
// lock. Returns the number of files restored; throws dbf::Error when the
// restore could only be finished later.
Result<int> restore(const QString& zipFile, const QString& into);

// At the opening of a folder, under its lock: finishes a restore cut short
// after its journal was written (RootRecovery then removes the files of one
// cut short before). Returns the names put in place. Throws dbf::Error
// naming a file that could not be.
QStringList finishInterruptedRestore(const QString& into);
// The journal of a restore into `into`, present only while one is putting
// its files in place or after one was cut short doing so.
QString restoreJournalFile(const QString& into);

} // namespace DataArchive
