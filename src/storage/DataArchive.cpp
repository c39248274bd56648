#include "storage/DataArchive.h"

#include "storage/CheckedFile.h"
#include "storage/DataModule.h"
#include "storage/DataRoot.h"
#include "storage/RootRecovery.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

#include <zip.h>

#include <memory>
#include <optional>

namespace
{

const QString kSkippedFolder = QStringLiteral("backups");
const QString kRestoring = QStringLiteral(".restoring");
const QString kRestoreJournal = QStringLiteral("restoring.txt");
// Room left over on the disk after a restore, for the tables to grow.
constexpr zip_uint64_t kSpareBytes = 1000000;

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
           name.endsWith(kRestoring) || relative == kRestoreJournal ||
           name.startsWith(QStringLiteral("."));
}

QString zipMessage(zip_t* archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The bytes of an archive made in memory.
std::optional<QByteArray> readAll(zip_source_t* source)
{
    if (zip_source_open(source) < 0)
        return std::nullopt;
    QByteArray bytes;
    bool read = zip_source_seek(source, 0, SEEK_END) == 0;
    const zip_int64_t size = read ? zip_source_tell(source) : -1;
    read = size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0;
    if (read) {
        bytes.resize(qsizetype(size));
        read = zip_source_read(source, bytes.data(), zip_uint64_t(size)) == size;
    }
    zip_source_close(source);
    return read ? std::optional<QByteArray>(bytes) : std::nullopt;
}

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

    // The archive is made in memory and written through the checked writer,
    // so an existing file is replaced only by a complete archive and a run
    // cut short leaves nothing beside it.
    zip_error_t openError;
    zip_error_init(&openError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &openError);
    zip_t* opened = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &openError) : nullptr;
    if (!opened) {
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&openError));
        zip_error_fini(&openError);
        if (buffer)
            zip_source_free(buffer);
        return Result<int>::failure(
            QStringLiteral("Cannot write %1: %2").arg(native(zipFile), why));
    }
    zip_error_fini(&openError);
    zip_source_keep(buffer); // read back after the archive is closed
    const std::unique_ptr<zip_source_t, SourceFree> bytes(buffer);
    ZipHandle archive(opened);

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
    const std::optional<QByteArray> content = readAll(bytes.get());
    if (!content)
        return Result<int>::failure(
            QStringLiteral("Cannot write %1: the archive could not be read back from memory")
                .arg(native(zipFile)));
    CheckedFile::write(zipFile, *content);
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

namespace
{

// One file or folder of an archive, as the restore checks it before it
// writes anything.
struct Member {
    zip_uint64_t index = 0;
    QString name; // relative, "/", without a folder's trailing "/"
    bool folder = false;
    zip_uint64_t size = 0;
};

Result<QList<Member>> checkedMembers(zip_t* archive, const QString& zipFile, const QDir& target)
{
    const auto refuse = [&](const QString& why) {
        return Result<QList<Member>>::failure(
            QStringLiteral("%1 cannot be restored: %2. Nothing was restored.")
                .arg(native(zipFile), why));
    };
    QList<Member> members;
    QHash<QString, bool> kinds; // every name in lower case, and whether a folder
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0 || !stat.name)
            return refuse(zipMessage(archive));
        Member member;
        member.index = zip_uint64_t(i);
        member.name = QString::fromUtf8(stat.name);
        member.folder = member.name.endsWith(u'/');
        if (member.folder)
            member.name.chop(1);
        member.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        if (!safeName(member.name) || leftOut(member.name))
            return refuse(
                QStringLiteral("it holds a file that cannot be restored, \"%1\"").arg(member.name));
        // Tables are found without regard to case, so two names that differ
        // only in case are one file.
        const QString key = member.name.toLower();
        if (kinds.contains(key) && !(member.folder && kinds.value(key)))
            return refuse(QStringLiteral("it holds \"%1\" twice").arg(member.name));
        kinds.insert(key, member.folder);
        members << member;
    }
    for (const Member& member : members) {
        // Each folder a member lies in must be a folder in the archive and
        // in the target.
        const QStringList parts = member.name.split(u'/');
        for (int depth = 1; depth < parts.size() + (member.folder ? 1 : 0); ++depth) {
            const QString folder = parts.mid(0, depth).join(u'/');
            if (kinds.contains(folder.toLower()) && !kinds.value(folder.toLower()))
                return refuse(
                    QStringLiteral("\"%1\" is both a file and a folder in it").arg(folder));
            if (QFileInfo(target.filePath(folder)).isFile())
                return refuse(QStringLiteral("it needs a folder %1 where there is a file")
                                  .arg(native(target.filePath(folder))));
        }
        if (!member.folder && QFileInfo(target.filePath(member.name)).isDir())
            return refuse(QStringLiteral("it holds a file %1 where there is a folder")
                              .arg(native(target.filePath(member.name))));
    }
    return members;
}

} // namespace

Result<int> restore(const QString& zipFile, const QString& into)
{
    Result<ZipHandle> opened = openForReading(zipFile);
    if (!opened)
        return Result<int>::failure(opened.message());
    zip_t* archive = opened->get();
    if (!QDir().mkpath(into))
        return Result<int>::failure(QStringLiteral("Cannot create %1.").arg(native(into)));
    const QDir target(into);
    // A task or a restore cut short there is put right first: its journal
    // would otherwise act on the restored files at the next opening.
    RootRecovery::run(DataRoot(into));
    const Result<QList<Member>> checked = checkedMembers(archive, zipFile, target);
    if (!checked)
        return Result<int>::failure(checked.message());
    const QList<Member>& members = *checked;

    zip_uint64_t needed = 0;
    for (const Member& member : members)
        needed += member.size;
    const QStorageInfo disk(into);
    if (disk.isValid() && zip_uint64_t(disk.bytesAvailable()) < needed + kSpareBytes)
        return Result<int>::failure(
            QStringLiteral("%1 cannot be restored into %2: it needs %3 MB and the disk has %4 MB "
                           "free. Nothing was restored.")
                .arg(native(zipFile), native(into))
                .arg((needed + kSpareBytes) / 1000000 + 1)
                .arg(disk.bytesAvailable() / 1000000));

    // Every file is written whole beside its place first; only then does
    // the journal say they are all there, and only then do they take their
    // places, each by one rename over the old file.
    QStringList written;
    const auto discardWritten = [&] {
        for (const QString& name : written)
            QFile::remove(target.filePath(name) + kRestoring);
    };
    try {
        for (const Member& member : members) {
            const QString path = target.filePath(member.name);
            if (!QDir().mkpath(member.folder ? path : QFileInfo(path).absolutePath()))
                throw dbf::Error(
                    QStringLiteral("Cannot create %1")
                        .arg(native(member.folder ? path : QFileInfo(path).absolutePath()))
                        .toStdString());
            if (member.folder)
                continue;
            zip_file_t* entry = zip_fopen_index(archive, member.index, 0);
            QByteArray bytes(qsizetype(member.size), Qt::Uninitialized);
            bool ok =
                entry && zip_fread(entry, bytes.data(), member.size) == zip_int64_t(member.size);
            const QString why =
                entry ? QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(entry)))
                      : zipMessage(archive);
            if (entry)
                ok = zip_fclose(entry) == 0 && ok; // the CRC is checked at the end of the entry
            if (!ok)
                throw dbf::Error(QStringLiteral("Cannot read %1 from %2: %3")
                                     .arg(member.name, native(zipFile), why)
                                     .toStdString());
            written << member.name;
            CheckedFile::write(path + kRestoring, bytes);
        }
        CheckedFile::write(restoreJournalFile(into), written.join(u'\n').toUtf8() + '\n');
    } catch (const dbf::Error& e) {
        discardWritten();
        return Result<int>::failure(
            QStringLiteral("%1 Nothing was restored.").arg(QString::fromStdString(e.what())));
    }
    try {
        for (const QString& name : written)
            CheckedFile::moveOver(target.filePath(name) + kRestoring, target.filePath(name));
        CheckedFile::remove(restoreJournalFile(into));
    } catch (const dbf::Error& e) {
        throw dbf::Error(QStringLiteral("%1. The restore will be finished at the next opening of "
                                        "%2.")
                             .arg(QString::fromStdString(e.what()), native(into))
                             .toStdString());
    }
    return int(written.size());
}

// The restore journal: the names of a restore whose files are all written
// beside their places and are being put there. Its presence at an opening
// means the restore is to be finished; without it, the written files are
// the leftovers of a restore that never got that far.
QString restoreJournalFile(const QString& into)
{
    return QDir(into).filePath(kRestoreJournal);
}

QStringList finishInterruptedRestore(const QString& into)
{
    const QString journal = restoreJournalFile(into);
    QStringList finished;
    if (QFileInfo::exists(journal)) {
        QFile file(journal);
        if (!file.open(QIODevice::ReadOnly))
            throw dbf::Error(QStringLiteral("Cannot read %1: %2")
                                 .arg(native(journal), file.errorString())
                                 .toStdString());
        const QStringList names =
            QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        file.close();
        const QDir target(into);
        for (const QString& name : names) {
            const QString path = target.filePath(name);
            // One already put in place by the run that was cut short is gone.
            if (QFileInfo::exists(path + kRestoring)) {
                CheckedFile::moveOver(path + kRestoring, path);
                finished << name;
            }
        }
        CheckedFile::remove(journal);
    }
    return finished;
}

} // namespace DataArchive
