/*
 * Runs the Back Up and Restore Data commands. Each command asks through Messages for a ZIP file,
 * then hands the work to DataArchive and reports the result. A restore also asks for a target
 * folder and refuses the folder now in use. It then shows which files would be replaced and waits
 * for a yes. Only then does it take the target's lock and restore. Any failure ends the command
 * with an error message.
 */
#include "storage/DataBackupTasks.h"

#include "storage/DataArchive.h"
#include "storage/DataModule.h"
#include "storage/DataRootLock.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace
{

// The same filter serves the save dialog and the open dialog.
const QString kZipFilter = QStringLiteral("ZIP files (*.zip)");
// The files a question names before it says "and N more".
constexpr int kNamedFiles = 10;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Canonical paths resolve links and relative parts. A missing folder has an empty canonical path,
// so a new target never counts as the open root.
bool sameFolder(const QString& a, const QString& b)
{
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

// Builds the question as parts joined by ";". Only the first kNamedFiles names are listed. For
// example, 12 replaced files give "It will replace 12 files there:", ten names, then "and 2 more".
QString replaceQuestion(const QString& zipFile, const QString& into, const QStringList& replaced)
{
    QString text = QStringLiteral("Restore %1 into %2?").arg(native(zipFile), native(into));
    if (replaced.isEmpty())
        return text + QStringLiteral(";Nothing there will be replaced.");
    text += QStringLiteral(";It will replace %1 file%2 there:")
                .arg(replaced.size())
                .arg(replaced.size() == 1 ? QString() : QStringLiteral("s"));
    for (const QString& name : replaced.mid(0, kNamedFiles))
        text += u';' + native(name);
    if (replaced.size() > kNamedFiles)
        text += QStringLiteral(";and %1 more").arg(replaced.size() - kNamedFiles);
    return text;
}

} // namespace

namespace DataBackupTasks
{

void backUp(Tdmod& data)
{
    Messages& messages = data.messages();
    // The suggested name is "ringvale-" followed by today's date as year-month-day, in the home
    // folder.
    FileChoice choice{QStringLiteral("Back Up Data"),
                      kZipFilter,
                      QDir::homePath(),
                      QStringLiteral("ringvale-%1.zip")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))),
                      QStringLiteral("zip"),
                      false};
    const std::optional<QString> zipFile = messages.saveFile(choice);
    if (!zipFile)
        return;
    const Result<int> written = DataArchive::write(data, *zipFile);
    if (!written) {
        messages.error(written.message());
        return;
    }
    messages.inform(QStringLiteral("The data folder %1 is backed up:;%2 files written to %3")
                        .arg(native(data.root().path()))
                        .arg(*written)
                        .arg(native(*zipFile)));
}

void restore(Tdmod& data)
{
    Messages& messages = data.messages();
    FileChoice choice{QStringLiteral("Restore Data"), kZipFilter, QDir::homePath(), {}, {}, true};
    const std::optional<QString> zipFile = messages.openFile(choice);
    if (!zipFile)
        return;
    // The suggested folder sits beside the open root with "-restored" added, so the default never
    // targets the root in use.
    const std::optional<QString> typed = messages.input(
        QStringLiteral("Restore Data"), QStringLiteral("Restore into the data folder:"),
        native(data.root().path() + QStringLiteral("-restored")));
    if (!typed || typed->trimmed().isEmpty())
        return;
    // The typed path is trimmed, given "/" separators and made absolute against the current
    // folder.
    const QString into = QFileInfo(QDir::fromNativeSeparators(typed->trimmed())).absoluteFilePath();
    // The open root's tables are in use and its lock is held, so a restore there is refused. The
    // message points to the command-line route instead.
    if (sameFolder(into, data.root().path())) {
        messages.error(
            QStringLiteral("Ringvale is using the data folder %1 and its tables are open, so it "
                           "cannot be restored into now.;Restore into another folder, or close "
                           "Ringvale and run:;ringvale-cli restore %2 --into %1")
                .arg(native(data.root().path()), native(*zipFile)));
        return;
    }
    // The replaced list is read before asking, so the question can name each existing file the
    // archive would overwrite.
    const Result<QStringList> replaced = DataArchive::replacedBy(*zipFile, into);
    if (!replaced) {
        messages.error(replaced.message());
        return;
    }
    MessageRequest question;
    question.text = replaceQuestion(*zipFile, into, *replaced);
    question.buttons = QStringLiteral("Cancel Restore");
    question.kind = MessageKind::Question;
    question.cautiousAnswer = u'C';
    // Only the answer R goes on. C is the cautious answer, and anything else ends the command.
    if (messages.ask(question) != u'R')
        return;
    // The lock is taken only after the answer and stays held until this function returns, covering
    // the whole restore.
    Result<DataRootLock> lock = DataRootLock::take(into);
    if (!lock) {
        messages.error(lock.message());
        return;
    }
    const Result<int> restored = DataArchive::restore(*zipFile, into);
    if (!restored) {
        messages.error(restored.message());
        return;
    }
    messages.inform(QStringLiteral("%1 files restored into %2.;Start Ringvale with --data-dir %2 "
                                   "to work on them.")
                        .arg(*restored)
                        .arg(native(into)));
}

} // namespace DataBackupTasks
