#include "DataRootLock.h"

#include "dbf/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

const QString kLockFile = QStringLiteral("ringvale.lock");

} // namespace

Result<DataRootLock> DataRootLock::take(const QString& root, Use use)
{
    if (!QFileInfo(root).isDir() && !QDir().mkpath(root))
        throw dbf::Error(("Cannot create " + QDir::toNativeSeparators(root)).toStdString());
    // The file stays when the lock goes: removing it would let a third
    // process lock a new file while a second still waits on the old one.
    const QString path = QDir(root).filePath(kLockFile);
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            throw dbf::Error(QStringLiteral("%1: cannot open the lock file (%2)")
                                 .arg(QDir::toNativeSeparators(path), file.errorString())
                                 .toStdString());
    }
    // The table engine's file lock: advisory on every system it runs on.
    try {
        return DataRootLock(
            dbf::File(std::filesystem::path(path.toStdU16String()),
                      use == Use::Writing ? dbf::File::Lock::Exclusive : dbf::File::Lock::Shared));
    } catch (const dbf::InUseError&) {
        const QString inUse = QStringLiteral("The data folder %1 is in use by another Ringvale.")
                                  .arg(QDir::toNativeSeparators(root));
        return Result<DataRootLock>::failure(
            use == Use::Writing ? inUse
                                : inUse + QStringLiteral(" It may be changing the data, so "
                                                         "nothing was read: close that Ringvale "
                                                         "(or wait for its command to end) and "
                                                         "try again."));
    }
}
