#include "DataRootLock.h"

#include "dbf/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

const QString kLockFile = QStringLiteral("ringvale.lock");

} // namespace

Result<DataRootLock> DataRootLock::take(const QString& root)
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
            dbf::File(std::filesystem::path(path.toStdU16String()), dbf::File::Lock::Exclusive));
    } catch (const dbf::InUseError&) {
        return Result<DataRootLock>::failure(
            QStringLiteral("The data folder %1 is in use by another Ringvale.")
                .arg(QDir::toNativeSeparators(root)));
    }
}
