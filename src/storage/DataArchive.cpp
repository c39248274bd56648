#include "storage/DataArchive.h"

#include "storage/DataModule.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace
{

const QString kSkippedFolder = QStringLiteral("backups");
const QString kRestoring = QStringLiteral(".restoring");

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What a running program or a run cut short leaves, which no copy should carry.
bool leftOut(const QString& relative)
{
    const QString name = relative.section(u'/', -1);
    return relative == QStringLiteral("ringvale.lock") ||
           relative.startsWith(kSkippedFolder + u'/') || name.contains(QStringLiteral(".tmp-")) ||
           name.endsWith(QStringLiteral(".undo")) || name == QStringLiteral("undo-tables.txt") ||
           name.endsWith(kRestoring) || name.startsWith(QStringLiteral("."));
}

QString zipMessage(zip_t* archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

Result<ZipHandle> openForReading(const QString& zipFile)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t detail;
        zip_error_init_with_code(&detail, error);
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&detail));
        zip_error_fini(&detail);
        return Result<ZipHandle>::failure(
            QStringLiteral("Cannot read %1: %2").arg(native(zipFile), why));
    }
    return ZipHandle(archive);
}

// An entry name that stays inside the folder it is restored into: relative,
// no "..", no drive or backslash tricks.
bool safeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
        return false;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QStringLiteral(".."))
            return false;
    }
    return true;
}

} // namespace

namespace DataArchive
{

Result<int> write(const QString& root, const QString& zipFile)
{
    if (!QFileInfo(root).isDir())
        return Result<int>::failure(QStringLiteral("%1 is not a folder.").arg(native(root)));
    const QDir rootDir(root);
    if (QFileInfo(zipFile).absoluteFilePath().startsWith(rootDir.absolutePath() + u'/') &&
        !leftOut(rootDir.relativeFilePath(zipFile)))
        return Result<int>::failure(
            QStringLiteral("The backup file cannot lie inside the data folder %1.")
                .arg(native(root)));

    int error = 0;
    // libzip writes to a temporary file beside the target and renames it on
    // close, so an existing file is replaced only by a complete archive.
    ZipHandle archive(
        zip_open(QFile::encodeName(zipFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive)
        return Result<int>::failure(QStringLiteral("Cannot write %1.").arg(native(zipFile)));

    // Folders go in as entries of their own: an empty one (indexs/, a new
    // show's folder) belongs to the root as much as the files do.
    QStringList folders;
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo entry = it.fileInfo();
        const QString relative = rootDir.relativeFilePath(path);
        if (entry.isSymLink() || leftOut(relative) || leftOut(relative + u'/'))
            continue;
        (entry.isDir() ? folders : files) << relative;
    }
    folders.sort();
    files.sort();
    for (const QString& folder : folders) {
        if (zip_dir_add(archive.get(), folder.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
            return Result<int>::failure(QStringLiteral("Cannot add %1 to %2: %3")
                                            .arg(native(rootDir.filePath(folder)), native(zipFile),
                                                 zipMessage(archive.get())));
    }
    for (const QString& relative : files) {
        const QByteArray source = QFile::encodeName(rootDir.filePath(relative));
        zip_source_t* data = zip_source_file(archive.get(), source.constData(), 0, -1);
        if (!data || zip_file_add(archive.get(), relative.toUtf8().constData(), data,
                                  ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (data)
                zip_source_free(data);
            return Result<int>::failure(QStringLiteral("Cannot add %1 to %2: %3")
                                            .arg(native(rootDir.filePath(relative)),
                                                 native(zipFile), zipMessage(archive.get())));
        }
    }
    if (zip_close(archive.get()) != 0)
        return Result<int>::failure(
            QStringLiteral("Cannot write %1: %2").arg(native(zipFile), zipMessage(archive.get())));
    (void)archive.release(); // closed
    return int(files.size());
}

Result<int> write(Tdmod& data, const QString& zipFile)
{
    for (dbf::Table* table :
         {data.Dogs(), data.Owners(), data.Judges(), data.Breeds(), data.Mail(), data.ShowDates(),
          data.ShowClasses(), data.CatGroups(), data.Show(), data.TzDbf1(), data.ShwJudges(),
          data.Catalog(), data.Results(), data.TzVDbf1(), data.Ribbons(), data.Placings()}) {
        if (table)
            table->flush();
    }
    return write(data.root().path(), zipFile);
}

Result<QStringList> contents(const QString& zipFile)
{
    Result<ZipHandle> archive = openForReading(zipFile);
    if (!archive)
        return Result<QStringList>::failure(archive.message());
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive->get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive->get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (name)
            names << QString::fromUtf8(name);
    }
    return names;
}

Result<QStringList> replacedBy(const QString& zipFile, const QString& into)
{
    Result<QStringList> names = contents(zipFile);
    if (!names)
        return names;
    QStringList replaced;
    for (const QString& name : *names) {
        if (!name.endsWith(u'/') && QFileInfo(QDir(into).filePath(name)).isFile())
            replaced << name;
    }
    return replaced;
}

Result<int> restore(const QString& zipFile, const QString& into)
{
    Result<ZipHandle> opened = openForReading(zipFile);
    if (!opened)
        return Result<int>::failure(opened.message());
    zip_t* archive = opened->get();
    if (!QDir().mkpath(into))
        return Result<int>::failure(QStringLiteral("Cannot create %1.").arg(native(into)));
    const QDir target(into);

    QStringList written; // relative names, each complete under its temporary name
    auto discardWritten = [&] {
        for (const QString& name : written)
            QFile::remove(target.filePath(name) + kRestoring);
    };
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        const bool folder = name.endsWith(u'/');
        if (!safeName(folder ? name.chopped(1) : name) || leftOut(name)) {
            discardWritten();
            return Result<int>::failure(
                QStringLiteral(
                    "%1 holds a file that cannot be restored: \"%2\". Nothing was restored.")
                    .arg(native(zipFile), name));
        }
        const QString path = target.filePath(name);
        if (folder) {
            if (!QDir().mkpath(path)) {
                discardWritten();
                return Result<int>::failure(QStringLiteral("Cannot create %1.").arg(native(path)));
            }
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            discardWritten();
            return Result<int>::failure(
                QStringLiteral("Cannot create %1.").arg(native(QFileInfo(path).absolutePath())));
        }
        zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QFile out(path + kRestoring);
        bool ok = entry && out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (ok)
            written << name;
        char buffer[65536];
        while (ok) {
            const zip_int64_t n = zip_fread(entry, buffer, sizeof buffer);
            if (n < 0)
                ok = false;
            else if (n == 0)
                break;
            else
                ok = out.write(buffer, n) == n;
        }
        ok = ok && out.flush();
        const QString why =
            entry ? QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(entry)))
                  : zipMessage(archive);
        if (entry)
            ok = zip_fclose(entry) == 0 && ok; // the CRC is checked at the end of the entry
        out.close();
        if (!ok) {
            QFile::remove(path + kRestoring);
            discardWritten();
            return Result<int>::failure(
                QStringLiteral("Cannot restore %1 from %2: %3. Nothing was restored.")
                    .arg(name, native(zipFile), why));
        }
    }
    for (const QString& name : written) {
        const QString path = target.filePath(name);
        QFile::remove(path);
        if (!QFile::rename(path + kRestoring, path))
            throw dbf::Error(QStringLiteral("Cannot rename %1 to %2")
                                 .arg(native(path + kRestoring), native(path))
                                 .toStdString());
    }
    return int(written.size());
}

} // namespace DataArchive
