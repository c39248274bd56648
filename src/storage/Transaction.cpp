#include "Transaction.h"

#include "CheckedFile.h"

#include "dbf/ChangeWatch.h"
#include "dbf/Error.h"
#include "dbf/File.h"
#include "dbf/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace
{

const QString kJournalName = QStringLiteral("undo-tables.txt");
const QString kCopySuffix = QStringLiteral(".undo");
// Prefix of a journal line naming a file that did not exist; for example a new file "a/b.dbf"
// under the root is written as "+a/b.dbf".
const QChar kMadeMark = u'+';

// Set only by an outermost transaction while it is open, and cleared at its commit or rollback; a
// constructor that finds it set joins that transaction.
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

} // namespace

Transaction::Transaction(const DataRoot& root) : root_(root)
{
    // A joining transaction returns before open_ is set, so its own open_ stays false and its
    // destructor does nothing.
    if (current) {
        outer_ = current;
        return;
    }
    const QString journal = journalOf(root_);
    if (QFileInfo::exists(journal))
        fail(QStringLiteral("The files named in %1 are still to be put back as they were before "
                            "a task that did not finish. Start Ringvale again to put them back.")
                 .arg(native(journal)));
    // The watch starts before current is set, so if start throws, no transaction is left recorded
    // as under way.
    dbf::ChangeWatch::start([this](const std::filesystem::path& path) { beforeFirstChange(path); });
    open_ = true;
    current = this;
}

Transaction::~Transaction()
{
    // Only an outermost transaction that is still open rolls back. Errors are swallowed, because
    // the destructor may run while another exception is unwinding.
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
    // Both paths are made absolute and cleaned so that the prefix test compares like with like;
    // the trailing '/' keeps out a sibling folder whose name begins with the root's name.
    const QString file =
        QDir::cleanPath(QFileInfo(QString::fromStdU16String(path.u16string())).absoluteFilePath());
    const QString rootPath = QFileInfo(root_.path()).absoluteFilePath();
    // Outputs outside the root are not the root's; the journal and the
    // copies are how the change is kept.
    if (!file.startsWith(QDir::cleanPath(rootPath) + u'/') ||
        file == QDir::cleanPath(QFileInfo(journalOf(root_)).absoluteFilePath()) ||
        file.endsWith(kCopySuffix))
        return;
    // Existence is tested at the first change, so a file that was missing then is recorded as made
    // and is removed on undo rather than restored.
    const bool existed = QFileInfo::exists(file);
    if (existed) {
        // On the disk before the journal says it counts.
        CheckedFile::copy(file, copyOf(file));
        copied_ << file;
    } else {
        made_ << file;
    }
    try {
        // Rewrites the full list each time, so the journal always names every file touched so far.
        writeJournal();
    } catch (...) {
        // On a journal failure the entry just added is taken back, so the lists still match the
        // journal on disk before the error is rethrown.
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
        CheckedFile::remove(journalOf(root_));
    } catch (const std::exception& e) {
        // The first error's text is kept, so the message says why the commit failed and adds the
        // rollback's error if that fails too.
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
    // Reached only after the journal is gone. The copies are deleted after that point, so a crash
    // before they go leaves .undo files that no journal names.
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
    // Tables open on a file release it before the file is replaced or removed, and they are
    // reloaded only after every file is back.
    std::vector<dbf::Table*> released;
    for (const QString& file : copied_ + made_) {
        for (dbf::Table* table : dbf::Table::openOn(fsPath(file))) {
            table->releaseFile();
            released.push_back(table);
        }
    }
    // Copies go back first, then the made files are removed, and the journal goes last; a throw at
    // any step leaves the journal for recover().
    for (const QString& file : copied_)
        CheckedFile::moveOver(copyOf(file), file);
    for (const QString& file : made_)
        CheckedFile::remove(file);
    CheckedFile::remove(journalOf(root_));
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
            // Returns paths relative to the root as they stand in the journal, without the mark; a
            // made file that no longer exists is skipped.
            const bool made = line.startsWith(kMadeMark);
            const QString relative = made ? line.mid(1) : line;
            const QString path = QDir(root.path()).filePath(relative);
            if (made && QFileInfo::exists(path)) {
                CheckedFile::remove(path);
                undone << relative;
            } else if (!made && QFileInfo::exists(copyOf(path))) {
                // A copy already renamed back by an undo that was cut short is
                // gone; its file is as it was.
                CheckedFile::moveOver(copyOf(path), path);
                undone << relative;
            }
        }
        CheckedFile::remove(journal);
    }
    return undone;
}
