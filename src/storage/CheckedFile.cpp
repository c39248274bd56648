#include "CheckedFile.h"

#include "dbf/Error.h"
#include "dbf/File.h"
#include "dbf/FilePlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace CheckedFile
{
namespace
{

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// The engine words a failure "FILE: what (cause)"; the message names the
// target instead of the temporary file, so only the cause is kept.
QString causeOf(const dbf::Error& error)
{
    const QString text = QString::fromStdString(error.what());
    const qsizetype open = text.lastIndexOf(u'(');
    if (open >= 0 && text.endsWith(u')'))
        return text.mid(open + 1).chopped(1);
    return text;
}

// What a new file gets without being told: read and write for all, less
// what the user's mask takes away.
QFileDevice::Permissions usualPermissions()
{
#ifdef _WIN32
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser;
#else
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    if (mode & S_IRUSR)
        permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR)
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP)
        permissions |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP)
        permissions |= QFileDevice::WriteGroup;
    if (mode & S_IROTH)
        permissions |= QFileDevice::ReadOther;
    if (mode & S_IWOTH)
        permissions |= QFileDevice::WriteOther;
    return permissions;
#endif
}

// A temporary file of the target left by a process that died while writing
// it (a backup beside the secretary's documents has no data root to tidy it
// up). One that is being written is locked by its writer and stays.
void removeDeadTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    for (const QString& name :
         folder.entryList({target.fileName() + QStringLiteral(".tmp-*")}, QDir::Files)) {
        try {
            dbf::File(fsPath(folder.filePath(name)), dbf::File::Lock::Exclusive).discard();
        } catch (const dbf::Error&) {
            // In use, or not ours to remove: left as it is.
        }
    }
}

} // namespace

void write(const QString& path, const QByteArray& bytes, Readers readers)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto fail = [&](const QString& cause) {
        throw dbf::Error(QStringLiteral("Cannot write %1: %2. The file is left as it was.")
                             .arg(shown, cause)
                             .toStdString());
    };
    if (QFileInfo(path).isDir())
        fail(QStringLiteral("it is a folder"));
    removeDeadTemporaries(path);
    dbf::File file;
    try {
        // Made for its owner alone, as the engine makes every file.
        file = dbf::File::createTemporary(fsPath(path));
    } catch (const dbf::Error& e) {
        fail(causeOf(e));
    }
    QString cause;
    try {
        file.writeAt(0, bytes.constData(), std::size_t(bytes.size()));
        file.syncData();
        const QFileInfo old(path);
        const QString temporary = QString::fromStdU16String(file.path().u16string());
        if (readers == Readers::AsUsual &&
            !QFile::setPermissions(temporary,
                                   old.exists() ? old.permissions() : usualPermissions()))
            cause = QStringLiteral("its permissions cannot be set");
        else
            file.renameTo(fsPath(path), dbf::File::Replace::Yes);
    } catch (const dbf::ChangeRefusedError&) {
        file.discard(); // says for itself why the file was not changed
        throw;
    } catch (const dbf::Error& e) {
        cause = causeOf(e);
    }
    if (!cause.isEmpty()) {
        file.discard();
        fail(cause);
    }
    file.close();
    try {
        dbf::File::syncFolderOf(fsPath(path));
    } catch (const dbf::Error& e) {
        throw dbf::Error(QStringLiteral("%1 is written, but a power cut could still undo that: %2")
                             .arg(shown, causeOf(e))
                             .toStdString());
    }
}

void copy(const QString& from, const QString& to)
{
    QFile source(from);
    QByteArray bytes;
    if (source.open(QIODevice::ReadOnly))
        bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw dbf::Error(QStringLiteral("Cannot copy %1: %2")
                             .arg(QDir::toNativeSeparators(from), source.errorString())
                             .toStdString());
    write(to, bytes);
}

void moveOver(const QString& from, const QString& to)
{
    if (dbf::platform::renameReplacing(fsPath(from), fsPath(to)) != 0)
        throw dbf::Error(QStringLiteral("Cannot put %1 in place of %2 (%3)")
                             .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to),
                                  QString::fromLocal8Bit(std::strerror(errno)))
                             .toStdString());
    dbf::File::syncFolderOf(fsPath(to));
}

void remove(const QString& path)
{
    if (!QFile::remove(path) && QFileInfo::exists(path))
        throw dbf::Error(
            QStringLiteral("Cannot remove %1").arg(QDir::toNativeSeparators(path)).toStdString());
    dbf::File::syncFolderOf(fsPath(path));
}

} // namespace CheckedFile
