#include "RootRecovery.h"

#include "DataArchive.h"
#include "DataRoot.h"
#include "Transaction.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace RootRecovery
{
namespace
{

// Once the journals are done with, every copy (".undo") and restored file
// (".restoring") still there belongs to no run, and neither does a temporary
// file: the engine's and the checked writer's ("<file>.tmp-XXXXXX"), a
// laid-out table's ("<table>.dbf.new<id>") or one of earlier versions'
// preferences writer ("gendefs.ini.XXXXXX").
bool isLeftover(const QString& name)
{
    return name.contains(QStringLiteral(".tmp-")) ||
           name.contains(QStringLiteral(".dbf.new"), Qt::CaseInsensitive) ||
           (name.startsWith(QStringLiteral("gendefs.ini."), Qt::CaseInsensitive) &&
            name.size() == QStringLiteral("gendefs.ini.XXXXXX").size()) ||
           name.endsWith(QStringLiteral(".undo")) || name.endsWith(QStringLiteral(".restoring"));
}

bool anyLeftover(const QString& root)
{
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (isLeftover(it.fileName()))
            return true;
    }
    return false;
}

} // namespace

QStringList run(const DataRoot& root)
{
    if (!QFileInfo(root.path()).isDir())
        return {};
    QStringList done = DataArchive::finishInterruptedRestore(root.path());
    done += Transaction::recover(root);
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (isLeftover(it.fileName()))
            QFile::remove(path);
    }
    return done;
}

bool needed(const DataRoot& root)
{
    return QFileInfo::exists(Transaction::journalFile(root)) ||
           QFileInfo::exists(DataArchive::restoreJournalFile(root.path())) ||
           anyLeftover(root.path());
}

} // namespace RootRecovery
