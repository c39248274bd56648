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

// Temporary files: the engine's and the checked writer's ("<file>.tmp-XXXXXX")
// and those of earlier versions' preferences writer ("gendefs.ini.XXXXXX").
bool isLeftover(const QString& name)
{
    return name.contains(QStringLiteral(".tmp-")) ||
           (name.startsWith(QStringLiteral("gendefs.ini."), Qt::CaseInsensitive) &&
            name.size() == QStringLiteral("gendefs.ini.XXXXXX").size());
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
           QFileInfo::exists(DataArchive::restoreJournalFile(root.path()));
}

} // namespace RootRecovery
