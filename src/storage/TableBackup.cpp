/*
 * Makes copies of a table in its data root's backups folder, lists them and prunes them. take()
 * finds the root, flushes the table, picks a unique name from the clock and from backupsOf's
 * oldest-first listing, and copies into a hidden partial folder that is then renamed into place.
 * It then removes the oldest copies beyond kKeptPerTable. savedText and refusedText build the
 * messages, with ';' joining their two parts.
 */
#include "storage/TableBackup.h"

#include "storage/CheckedFile.h"
#include "storage/DataModule.h"
#include "storage/DataRoot.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace
{

const QString kBackupsFolder = QStringLiteral("backups");

// The data root a table lies in: the nearest folder above the table that
// holds every laid-out folder of a root. Tables lie one level below it
// (userdata/, shows/) or two (catdata/cat<show key>/).
QString rootOf(const QString& tableFile)
{
    QDir folder = QFileInfo(tableFile).absoluteDir();
    // For userdata/x.dbf the root is found on the first step up, for catdata/cat<key>/x.dbf on the
    // second; cdUp failing at the top of the file system ends the search empty.
    for (int up = 0; up < 3; ++up) {
        if (!folder.cdUp())
            break;
        bool complete = true;
        for (const QString& name : DataRoot::layoutFolders())
            complete = complete && QFileInfo(DataRoot::locate(folder.path(), name)).isDir();
        if (complete)
            return folder.path();
    }
    return {};
}

QString baseNameOf(const QString& tableFile)
{
    return QFileInfo(tableFile).completeBaseName();
}

// A backup folder of the table: "<table>-YYYYMMDD-HHMMSS", with "-2", "-3",
// ... when one of that second exists.
bool isBackupOf(const QString& folderName, const QString& base)
{
    if (!folderName.startsWith(base + u'-'))
        return false;
    // For base "a", "a-YYYYMMDD-HHMMSS-2" leaves a rest that matches, while a backup of a table
    // "a-b" leaves "b-YYYYMMDD-HHMMSS", which fails the pattern.
    const QString rest = folderName.mid(base.size() + 1);
    static const QRegularExpression stamp(QStringLiteral("^\\d{8}-\\d{6}(-\\d+)?$"));
    return stamp.match(rest).hasMatch();
}

void copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        throw dbf::Error(("Cannot create " + QDir::toNativeSeparators(to)).toStdString());
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            CheckedFile::copy(entry.filePath(), target);
    }
}

void removeOldBackups(const QString& root, const QString& tableFile)
{
    QStringList backups = TableBackup::backupsOf(root, tableFile);
    while (backups.size() > TableBackup::kKeptPerTable)
        QDir(backups.takeFirst()).removeRecursively();
}

} // namespace

namespace TableBackup
{

QStringList backupsOf(const QString& root, const QString& tableFile)
{
    const QString base = baseNameOf(tableFile);
    const QDir backups(QDir(root).filePath(kBackupsFolder));
    // Oldest first: by the date and time, then by the count of that second
    // ("-2" before "-10").
    std::vector<std::pair<QString, int>> found;
    for (const QString& name : backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!isBackupOf(name, base))
            continue;
        const QString rest = name.mid(base.size() + 1);
        // The first 15 characters are the stamp (8 digits, '-', 6 digits); the number after the
        // next '-' is the count, and no suffix counts as 1.
        found.emplace_back(rest.left(15), rest.size() > 15 ? rest.mid(16).toInt() : 1);
    }
    // Stamps are fixed-width digits, so text order is time order; counts then compare as numbers,
    // putting 2 before 10.
    std::sort(found.begin(), found.end());
    QStringList paths;
    for (const auto& [stamp, count] : found)
        paths << backups.filePath(base + u'-' + stamp +
                                  (count > 1 ? u'-' + QString::number(count) : QString()));
    return paths;
}

Result<QString> take(dbf::Table& table)
{
    const QString tableFile = QString::fromStdString(table.path().string());
    const QString root = rootOf(tableFile);
    // An empty root is returned as a failure Result rather than thrown.
    if (root.isEmpty())
        return Result<QString>::failure(QStringLiteral("%1 is not in a Ringvale data folder.")
                                            .arg(QDir::toNativeSeparators(tableFile)));
    try {
        table.flush();
        const QString backups = QDir(root).filePath(kBackupsFolder);
        if (!QDir().mkpath(backups))
            throw dbf::Error(("Cannot create " + QDir::toNativeSeparators(backups)).toStdString());

        const QString stamp =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // A second backup within the same second counts on from the newest
        // of that second, never into a name the pruning has just freed.
        QString name = baseNameOf(tableFile) + u'-' + stamp;
        const QStringList earlier = TableBackup::backupsOf(root, tableFile);
        if (!earlier.isEmpty() && QFileInfo(earlier.constLast()).fileName().startsWith(name)) {
            const QString newest = QFileInfo(earlier.constLast()).fileName();
            // Newest "t-S-3" with name "t-S" gives count 3 and the name "t-S-4"; a newest "t-S"
            // with no suffix counts as 1, giving "t-S-2".
            const int count = newest.size() > name.size() ? newest.mid(name.size() + 1).toInt() : 1;
            name += u'-' + QString::number(count + 1);
        }
        const QString target = QDir(backups).filePath(name);

        // Copied under a name no listing counts, then renamed: a backup cut
        // short never passes for a whole one.
        const QString partial = QDir(backups).filePath(u'.' + name + QStringLiteral(".partial"));
        // Clears a partial folder of the same name left by an earlier take that did not finish.
        QDir(partial).removeRecursively();
        if (!QDir().mkpath(partial))
            throw dbf::Error(("Cannot create " + QDir::toNativeSeparators(partial)).toStdString());
        try {
            CheckedFile::copy(tableFile, QDir(partial).filePath(QFileInfo(tableFile).fileName()));
            const DataRoot dataRoot(root);
            // Only a table in the shows folder brings a show data folder along; a show number of 0
            // or less, or a missing folder, means the table is copied alone.
            if (dataRoot.folderOf(tableFile) == TableFolder::Shows) {
                const int show = Tdmod::ShowNumberFromFileName(QFileInfo(tableFile).fileName());
                const QString showFolder = show > 0 ? dataRoot.showData(show) : QString();
                if (!showFolder.isEmpty() && QFileInfo(showFolder).isDir())
                    copyFolder(showFolder,
                               QDir(partial).filePath(QFileInfo(showFolder).fileName()));
            }
            if (!QDir().rename(partial, target))
                throw dbf::Error(("Cannot rename " + QDir::toNativeSeparators(partial) + " to " +
                                  QDir::toNativeSeparators(target))
                                     .toStdString());
        } catch (...) {
            // Any exception, not only dbf::Error, removes the partial folder before it is
            // rethrown; the outer handler turns dbf::Error into a failure Result.
            QDir(partial).removeRecursively();
            throw;
        }
        // Pruning runs only after the rename, so the new backup counts toward kKeptPerTable.
        removeOldBackups(root, tableFile);
        return target;
    } catch (const dbf::Error& error) {
        return Result<QString>::failure(QString::fromStdString(error.what()));
    }
}

QString savedText(const QString& backup)
{
    return QStringLiteral("The table as it was before is saved in;") +
           QDir::toNativeSeparators(backup);
}

QString refusedText(const QString& reason)
{
    return QStringLiteral("Nothing was removed: the table could not be backed up first.;") + reason;
}

} // namespace TableBackup
