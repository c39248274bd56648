#include "Transaction.h"

#include "CheckedFile.h"

#include "dbf/ChangeWatch.h"
#include "dbf/Error.h"
#include "dbf/File.h"
#include "dbf/FilePlatform.h"
#include "dbf/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <set>

namespace
{

const QString kJournalName = QStringLiteral("undo-tables.txt");
const QString kCopySuffix = QStringLiteral(".undo");
const QChar kMadeMark = u'+';

Transaction* current = nullptr; // the transaction under way in this process

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString copyOf(const QString& file)
{
    return file + kCopySuffix;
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
void copyFile(const QString& file, const QString& copy)
{
    std::error_code error;
    std::filesystem::copy_file(fsPath(file), fsPath(copy),
                               std::filesystem::copy_options::overwrite_existing, error);
    const int fd = error ? -1 : dbf::platform::openFile(fsPath(copy), true);
    const bool synced = fd >= 0 && dbf::platform::flushData(fd) == 0;
    const QString why = error    ? QString::fromStdString(error.message())
                        : synced ? QString()
                                 : QString::fromLocal8Bit(std::strerror(errno));
    if (fd >= 0)
        dbf::platform::closeFile(fd);
    if (!why.isEmpty()) {
        QFile::remove(copy);
        fail(QStringLiteral("Cannot copy %1 to %2 before changing it (%3)")
                 .arg(native(file), native(copy), why));
    }
    dbf::File::syncFolderOf(fsPath(copy));
}

void putBackFrom(const QString& copy, const QString& file)
{
    if (dbf::platform::renameReplacing(fsPath(copy), fsPath(file)) != 0)
        fail(QStringLiteral("Cannot put %1 back as it was from %2 (%3)")
                 .arg(native(file), native(copy), QString::fromLocal8Bit(std::strerror(errno))));
    dbf::File::syncFolderOf(fsPath(file));
}

void removeMade(const QString& file)
{
    if (!QFile::remove(file) && QFileInfo::exists(file))
        fail(QStringLiteral("Cannot remove %1, which was made by a task that did not finish")
                 .arg(native(file)));
    dbf::File::syncFolderOf(fsPath(file));
}

void removeJournal(const QString& journal)
{
    if (!QFile::remove(journal) && QFileInfo::exists(journal))
        fail(QStringLiteral("Cannot remove %1").arg(native(journal)));
    dbf::File::syncFolderOf(fsPath(journal));
}

} // namespace

Transaction::Transaction(const DataRoot& root) : root_(root)
{
    if (current) {
        outer_ = current;
        return;
    }
    const QString journal = journalOf(root_);
    if (QFileInfo::exists(journal))
        fail(QStringLiteral("The files named in %1 are still to be put back as they were before "
                            "a task that did not finish. Start Ringvale again to put them back.")
                 .arg(native(journal)));
    dbf::ChangeWatch::start([this](const std::filesystem::path& path) { beforeFirstChange(path); });
    open_ = true;
    current = this;
}

Transaction::~Transaction()
{
    if (outer_ || !open_)
        return;
    try {
        rollback();
    } catch (const std::exception&) {
        // The journal stays; the next opening of the root puts the files back.
    }
}

void Transaction::beforeFirstChange(const std::filesystem::path& path)
{
    const QString file =
        QDir::cleanPath(QFileInfo(QString::fromStdU16String(path.u16string())).absoluteFilePath());
    const QString rootPath = QFileInfo(root_.path()).absoluteFilePath();
    // Outputs outside the root are not the root's; the journal and the
    // copies are how the change is kept.
    if (!file.startsWith(QDir::cleanPath(rootPath) + u'/') ||
        file == QDir::cleanPath(QFileInfo(journalOf(root_)).absoluteFilePath()) ||
        file.endsWith(kCopySuffix))
        return;
    const bool existed = QFileInfo::exists(file);
    if (existed) {
        copyFile(file, copyOf(file));
        copied_ << file;
    } else {
        made_ << file;
    }
    try {
        writeJournal();
    } catch (...) {
        if (existed) {
            copied_.removeLast();
            QFile::remove(copyOf(file));
        } else {
            made_.removeLast();
        }
        throw;
    }
}

void Transaction::writeJournal()
{
    QByteArray lines;
    for (const QString& file : copied_)
        lines += root_.relative(file).toUtf8() + '\n';
    for (const QString& file : made_)
        lines += QString(kMadeMark + root_.relative(file)).toUtf8() + '\n';
    CheckedFile::write(journalOf(root_), lines);
}

void Transaction::commit()
{
    if (outer_)
        return;
    if (!open_)
        return;
    try {
        dbf::ChangeWatch::finish();
        std::set<QString> folders;
        for (const QString& file : made_ + copied_)
            folders.insert(QFileInfo(file).absolutePath());
        for (const QString& folder : folders)
            dbf::File::syncFolderOf(fsPath(folder + QStringLiteral("/.")));
        // From here on the task is done.
        removeJournal(journalOf(root_));
    } catch (const std::exception& e) {
        const QString why = QString::fromStdString(e.what());
        try {
            rollback();
        } catch (const std::exception& undo) {
            fail(QStringLiteral("%1. Nothing was changed: the files will be put back as they were "
                                "at the next start of Ringvale (%2).")
                     .arg(why, QString::fromStdString(undo.what())));
        }
        fail(QStringLiteral("%1. Nothing was changed.").arg(why));
    }
    dbf::ChangeWatch::abandon();
    open_ = false;
    current = nullptr;
    for (const QString& file : copied_)
        QFile::remove(copyOf(file));
}

void Transaction::rollback()
{
    if (outer_) {
        outer_->rollback();
        return;
    }
    if (!open_)
        return;
    dbf::ChangeWatch::abandon();
    open_ = false;
    current = nullptr;
    putBack();
}

void Transaction::putBack()
{
    std::vector<dbf::Table*> released;
    for (const QString& file : copied_ + made_) {
        for (dbf::Table* table : dbf::Table::openOn(fsPath(file))) {
            table->releaseFile();
            released.push_back(table);
        }
    }
    for (const QString& file : copied_)
        putBackFrom(copyOf(file), file);
    for (const QString& file : made_)
        removeMade(file);
    removeJournal(journalOf(root_));
    // A table whose file the task made is gone with it; the others read
    // their files as they were.
    for (dbf::Table* table : released) {
        if (std::filesystem::exists(table->path()))
            table->reload();
    }
}

QString Transaction::journalFile(const DataRoot& root)
{
    return journalOf(root);
}

QStringList Transaction::recover(const DataRoot& root)
{
    const QString journal = journalOf(root);
    QStringList undone;
    if (QFileInfo::exists(journal)) {
        QFile file(journal);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("Cannot read %1: %2").arg(native(journal), file.errorString()));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        file.close();
        for (const QString& line : lines) {
            const bool made = line.startsWith(kMadeMark);
            const QString relative = made ? line.mid(1) : line;
            const QString path = QDir(root.path()).filePath(relative);
            if (made && QFileInfo::exists(path)) {
                removeMade(path);
                undone << relative;
            } else if (!made && QFileInfo::exists(copyOf(path))) {
                // A copy already renamed back by an undo that was cut short is
                // gone; its file is as it was.
                putBackFrom(copyOf(path), path);
                undone << relative;
            }
        }
        removeJournal(journal);
    }
    return undone;
}
