/*
 * Two console commands that move a whole data root into one ZIP file and back out of it.
 * backupCommand checks that the root exists and takes its exclusive lock. It then lets
 * RootRecovery settle any half-done task and hands the folder to DataArchive::write.
 * restoreCommand first asks DataArchive which files a restore would write over, then locks the
 * target folder, and only then restores. Each returns 0 on success and 1 after showing a failure;
 * a malformed command line throws UsageError instead.
 */
#include "BackupCommands.h"

#include "storage/DataArchive.h"
#include "storage/DataRoot.h"
#include "storage/RootRecovery.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>

int backupCommand(CliContext& context)
{
    if (context.args.size() != 1)
        throw UsageError("backup: one ZIP file is required");
    // Made absolute before anything runs, so the path printed at the end is a full one even when a
    // relative name was given.
    const QString zipFile =
        QFileInfo(QString::fromStdString(context.args.front())).absoluteFilePath();
    // Checked before the lock, so a missing root gets its own message and exit 1.
    if (!QFileInfo(context.dataRoot).isDir()) {
        context.messages.error(QStringLiteral("The data folder %1 does not exist.")
                                   .arg(QDir::toNativeSeparators(context.dataRoot)));
        return 1;
    }
    // Under the root's lock no other Ringvale writes while the files are read,
    // and what a run cut short left half done is put right before it is copied.
    if (!context.lockRoot())
        return 1;
    RootRecovery::run(DataRoot(context.dataRoot));
    const Result<int> written = DataArchive::write(context.dataRoot, zipFile);
    if (!written) {
        context.messages.error(written.message());
        return 1;
    }
    // *written is the count of files DataArchive put into the ZIP.
    std::cout << *written << " files written to " << QDir::toNativeSeparators(zipFile).toStdString()
              << '\n';
    return 0;
}

int restoreCommand(CliContext& context)
{
    const auto into = takeOption(context.args, "--into");
    if (!into)
        throw UsageError("restore: --into DIR is required");
    if (context.args.size() != 1)
        throw UsageError("restore: one ZIP file is required");
    const QString zipFile = QString::fromStdString(context.args.front());
    const QString folder = QFileInfo(QString::fromStdString(*into)).absoluteFilePath();

    // Asked before the lock and the restore, so the list names the files the folder held
    // beforehand. It is printed only once the restore has succeeded; a failure here stops the
    // command with nothing written.
    const Result<QStringList> replaced = DataArchive::replacedBy(zipFile, folder);
    if (!replaced) {
        context.messages.error(replaced.message());
        return 1;
    }
    // The lock lives in this local until the function returns, so the restore runs with the folder
    // held. When the lock cannot be taken, its message is shown and nothing is written.
    Result<DataRootLock> lock = DataRootLock::take(folder);
    if (!lock) {
        context.messages.error(lock.message());
        return 1;
    }
    const Result<int> restored = DataArchive::restore(zipFile, folder);
    if (!restored) {
        context.messages.error(restored.message());
        return 1;
    }
    for (const QString& name : *replaced)
        std::cout << "replaces " << name.toStdString() << '\n';
    std::cout << *restored << " files restored into "
              << QDir::toNativeSeparators(folder).toStdString() << '\n';
    return 0;
}
