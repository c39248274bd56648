#include "TableFileSnapshot.h"

#include "DataRoot.h"

#include "dbf/Error.h"
#include "dbf/File.h"
#include "dbf/FilePlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

namespace
{

// Transaction uses the same name in the same folder, so a journal left by either one blocks take()
// and the Transaction constructor alike.
const QString kJournalName = QStringLiteral("undo-tables.txt");
const QString kCopySuffix = QStringLiteral(".undo");

QString copyOf(const QString& table)
{
    // The copy sits beside its table, so putting it back is a rename within one folder; for
    // example "x.dbf" gets the copy "x.dbf.undo".
    return table + kCopySuffix;
}

QString journalOf(const DataRoot& root)
{
    return root.programData() + u'/' + kJournalName;
}

[[noreturn]] void fail(const QString& text)
{
    throw dbf::Error(text.toStdString());
}

// The copy must be on the disk before the journal says it counts.
void syncFile(const QString& path)
{
    // Reopens the finished copy only to flush its data. A failed open and a failed flush both end
    // in the same error, after the descriptor, if there is one, has been closed.
    const int fd = dbf::platform::openFile(std::filesystem::path(path.toStdU16String()), true);
    const bool synced = fd >= 0 && dbf::platform::flushData(fd) == 0;
    if (fd >= 0)
        dbf::platform::closeFile(fd);
    if (!synced)
        fail(QStringLiteral("Cannot write %1 to disk").arg(QDir::toNativeSeparators(path)));
}

void copyTable(const QString& table, const QString& copy)
{
    std::error_code error;
    // overwrite_existing makes an existing .undo file of the same name get replaced instead of
    // ending the take.
    std::filesystem::copy_file(table.toStdString(), copy.toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        fail(QStringLiteral("Cannot copy %1 to %2 (%3)")
                 .arg(QDir::toNativeSeparators(table), QDir::toNativeSeparators(copy),
                      QString::fromStdString(error.message())));
    syncFile(copy);
}

void putBack(const QString& copy, const QString& table)
{
    std::error_code error;
    // The rename replaces the table with the copy, and the copy no longer exists afterwards;
    // restoreInterrupted relies on that to tell that a table was already put back.
    std::filesystem::rename(copy.toStdString(), table.toStdString(), error);
    if (error)
        fail(QStringLiteral("Cannot put %1 back as it was from %2 (%3)")
                 .arg(QDir::toNativeSeparators(table), QDir::toNativeSeparators(copy),
                      QString::fromStdString(error.message())));
    // Syncs the folder so that the rename itself is on disk.
    dbf::File::syncFolderOf(table.toStdString());
}

void removeJournal(const QString& journal)
{
    // A remove that fails because the journal is already gone is not an error; only a journal that
    // still exists after the remove is.
    if (!QFile::remove(journal) && QFileInfo::exists(journal))
        fail(QStringLiteral("Cannot remove %1").arg(QDir::toNativeSeparators(journal)));
    dbf::File::syncFolderOf(journal.toStdString());
}

QStringList readJournal(const DataRoot& root, const QString& journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("Cannot read %1").arg(QDir::toNativeSeparators(journal)));
    QStringList tables;
    // Each non-empty line holds a path relative to the root, as take() wrote it, and is made
    // absolute again here.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        tables << QDir(root.path()).filePath(line);
    return tables;
}

// Copies no journal names: left by a snapshot cut short while it was taken,
// or while it was thrown away.
void removeStrayCopies(const DataRoot& root)
{
    for (const QString& folder : {root.userData(), root.shows()}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({u'*' + kCopySuffix}, QDir::Files))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace

TableFileSnapshot TableFileSnapshot::take(const DataRoot& root, const QStringList& tableFiles)
{
    const QString journal = journalOf(root);
    // A journal that is still there means an earlier run's copies still count; taking new copies
    // would overwrite them with the changed tables.
    if (QFileInfo::exists(journal))
        fail(QStringLiteral("The tables named in %1 are still to be put back as they were "
                            "before an import that did not finish. Start Ringvale again to "
                            "put them back.")
                 .arg(QDir::toNativeSeparators(journal)));
    try {
        for (const QString& table : tableFiles)
            copyTable(table, copyOf(table));
        // The folders are synced after all the copies are made, so each copy's folder entry is on
        // disk before the journal is written.
        for (const QString& table : tableFiles)
            dbf::File::syncFolderOf(copyOf(table).toStdString());
        // QSaveFile writes under a temporary name and renames the file into place on commit(), so
        // the journal appears whole or not at all.
        QSaveFile file(journal);
        QByteArray lines;
        for (const QString& table : tableFiles)
            lines += root.relative(table).toUtf8() + '\n';
        if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size() || !file.commit())
            fail(QStringLiteral("Cannot write %1 (%2)")
                     .arg(QDir::toNativeSeparators(journal), file.errorString()));
        dbf::File::syncFolderOf(journal.toStdString());
    } catch (...) {
        // Removes the copy of each table, whether or not it was made; removing a missing file only
        // returns false.
        for (const QString& table : tableFiles)
            QFile::remove(copyOf(table));
        throw;
    }
    return TableFileSnapshot(journal, tableFiles);
}

void TableFileSnapshot::discard()
{
    if (journal_.isEmpty())
        return;
    // The journal goes first: once it is gone the copies no longer count, so a crash between the
    // two steps leaves only stray copies for restoreInterrupted to delete.
    removeJournal(journal_);
    for (const QString& table : tables_)
        QFile::remove(copyOf(table));
    journal_.clear();
}

void TableFileSnapshot::restore()
{
    if (journal_.isEmpty())
        return;
    // The copies are renamed back before the journal goes. If putBack throws, journal_ stays set
    // and the journal stays on disk for the next start.
    for (const QString& table : tables_)
        putBack(copyOf(table), table);
    removeJournal(journal_);
    journal_.clear();
}

QStringList TableFileSnapshot::restoreInterrupted(const DataRoot& root)
{
    const QString journal = journalOf(root);
    QStringList restored;
    if (QFileInfo::exists(journal)) {
        // A copy already renamed back by a restore that was cut short is gone;
        // its table is as it was.
        for (const QString& table : readJournal(root, journal)) {
            if (QFileInfo::exists(copyOf(table))) {
                putBack(copyOf(table), table);
                restored << table;
            }
        }
        removeJournal(journal);
    }
    // Runs whether or not there was a journal, so copies left by a take or a discard that was cut
    // short are cleared as well.
    removeStrayCopies(root);
    return restored;
}
