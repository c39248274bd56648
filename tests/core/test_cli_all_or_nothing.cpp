#include "CliRun.h"
#include "TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Commands that change several records are done whole or not at all: a full
// disk or a kill at any of their writes leaves the data root as it was before
// them (once the next command has opened it) or as one clean run leaves it,
// never in between, and running them again gives the result of one clean run.
// strace injects the faults into the real program: an error or SIGKILL on the
// n-th call of one system call.

namespace
{

std::string s(const QString& text)
{
    return text.toStdString();
}

using RootFiles = QMap<QString, QByteArray>;

// Every file of the root by its relative path, except the lock file.
RootFiles filesOf(const QString& root)
{
    RootFiles files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative == QLatin1String("ringvale.lock"))
            continue;
        QFile file(path);
        files.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

// Where two roots differ, for a readable failure.
std::string difference(const RootFiles& found, const RootFiles& expected)
{
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!expected.contains(it.key()))
            return "extra " + s(it.key());
        if (expected.value(it.key()) != it.value())
            return "changed " + s(it.key());
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!found.contains(it.key()))
            return "missing " + s(it.key());
    }
    return "same";
}

CliRun cliIn(const QString& root, const QStringList& arguments)
{
    return runCli(QStringList{"--data-dir", root} + arguments);
}

// Runs the command with `fault` (error=ENOSPC, signal=KILL, ...) on the n-th
// call of `call`.
CliRun faulted(const QString& root, const QStringList& command, const QString& call, int n,
               const QString& fault)
{
    return runProgram(QStringLiteral("strace"),
                      QStringList{"-f", "-o", "/dev/null", "-e", "trace=" + call, "-e",
                                  QStringLiteral("inject=%1:%2:when=%3").arg(call, fault).arg(n),
                                  QStringLiteral(RINGVALE_CLI), "--data-dir", root} +
                          command);
}

bool straceWorks()
{
    return runProgram(QStringLiteral("strace"), {"-f", "-o", "/dev/null", "true"}).exitCode == 0;
}

void copyRoot(const QString& from, const QString& to)
{
    ASSERT_EQ(runProgram(QStringLiteral("cp"), {"-a", from, to}).exitCode, 0);
}

// A sample show with armbands and a judge, made once for every test.
class AllOrNothing : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sample_ = new TempDir;
        const QString root = sampleRoot();
        ASSERT_EQ(cliIn(root, {"demo", "--entries", "30", "--dogs", "60"}).exitCode, 0);
        ASSERT_EQ(cliIn(root, {"armbands", "assign", "--show", "1", "--order", "input"}).exitCode,
                  0);
    }
    static void TearDownTestSuite()
    {
        delete sample_;
        sample_ = nullptr;
    }
    static QString sampleRoot() { return QString::fromStdString((*sample_ / "root").string()); }

    void SetUp() override
    {
        if (!straceWorks())
            GTEST_SKIP() << "strace cannot trace here (scripts/install-deps.sh installs it)";
    }

    // A fresh copy of the sample root.
    QString freshRoot(const std::string& name) const
    {
        const QString root = QString::fromStdString((dir / name).string());
        copyRoot(sampleRoot(), root);
        return root;
    }
    // The root as one clean run of the command leaves it.
    RootFiles afterCleanRun(const QStringList& command) const
    {
        const QString root = freshRoot("clean");
        const CliRun run = cliIn(root, command);
        EXPECT_EQ(run.exitCode, 0) << s(run.err);
        const RootFiles files = filesOf(root);
        QDir(root).removeRecursively();
        return files;
    }

    TempDir dir;
    static TempDir* sample_;
};

TempDir* AllOrNothing::sample_ = nullptr;

const QStringList kArmbands = {"armbands", "assign", "--show", "1", "--order", "last-name"};
const QStringList kMail = {"mail", "process-show", "--show", "1"};
const QStringList kCatalog = {"catalog", "build", "--show", "1"};

// A full or failing disk at any write: the command says which file and why,
// exits 1 and leaves everything as it was, the preferences included (a full
// disk used to empty gendefs.ini and exit 0).
TEST_F(AllOrNothing, AWriteThatFailsChangesNothing)
{
    const struct {
        QStringList command;
        QString call;
        QString error;
    } cases[] = {
        {kArmbands, "pwrite64", "ENOSPC"}, {kMail, "pwrite64", "ENOSPC"},
        {kMail, "pwrite64", "EIO"},        {kCatalog, "pwrite64", "ENOSPC"},
        {kMail, "fdatasync", "EIO"},       {kArmbands, "rename", "EIO"},
    };
    for (const auto& c : cases) {
        for (int n : {1, 2, 3, 5, 9, 30}) {
            const std::string where = s(c.command.join(' ')) + ", " + s(c.error) + " on " +
                                      s(c.call) + " " + std::to_string(n);
            const QString root = freshRoot("root");
            const RootFiles before = filesOf(root);
            const CliRun run = faulted(root, c.command, c.call, n, "error=" + c.error);
            ASSERT_EQ(cliIn(root, {"check"}).exitCode, 0) << where;
            if (run.exitCode == 0) {
                // The fault came after the command was done, or never came.
                EXPECT_NE(difference(filesOf(root), before), "same") << where;
            } else {
                EXPECT_EQ(run.exitCode, 1) << where;
                EXPECT_TRUE(run.err.contains(c.error == "EIO" ? "Input/output error"
                                                              : "No space left on device"))
                    << where << "\n"
                    << s(run.err);
                EXPECT_TRUE(run.err.contains(root)) << where << ": names the file\n" << s(run.err);
                EXPECT_TRUE(run.err.contains("Nothing was changed")) << where << "\n" << s(run.err);
                EXPECT_EQ(difference(filesOf(root), before), "same") << where;
            }
            QDir(root).removeRecursively();
        }
    }
}

// Killed at any point, the command is undone by whatever opens the root
// next, a reading command included; run again, it gives what one clean run
// gives: no armband held by two entries, no show number twice in LastShow.
TEST_F(AllOrNothing, ACommandKilledHalfWayIsUndoneAndCanBeRunAgain)
{
    for (const QStringList& command : {kArmbands, kMail}) {
        const RootFiles clean = afterCleanRun(command);
        int killed = 0;
        for (int n : {2, 6, 15, 40, 80}) {
            const std::string where =
                s(command.join(' ')) + " killed at pwrite64 " + std::to_string(n);
            const QString root = freshRoot("root");
            const RootFiles before = filesOf(root);
            const CliRun run = faulted(root, command, "pwrite64", n, "signal=KILL");
            if (run.exitCode == -1) {
                ++killed;
                const CliRun check = cliIn(root, {"check"});
                EXPECT_EQ(check.exitCode, 0) << where << "\n" << s(check.out);
                EXPECT_EQ(difference(filesOf(root), before), "same") << where;
                const CliRun again = cliIn(root, command);
                EXPECT_EQ(again.exitCode, 0) << where << "\n" << s(again.err);
            }
            EXPECT_EQ(difference(filesOf(root), clean), "same") << where;
            QDir(root).removeRecursively();
        }
        EXPECT_GE(killed, 3) << s(command.join(' '));
    }
}

// With the preferences unwritable, process-show changes nothing, so the
// natural retry adds each person's show once.
TEST_F(AllOrNothing, MailingAShowWithUnwritablePreferencesChangesNothing)
{
    const QString root = freshRoot("root");
    const RootFiles before = filesOf(root);
    // gendefs.ini is replaced by a rename, which a read-only folder refuses
    // even to root; a folder in the file's place refuses it always.
    ASSERT_TRUE(QFile::remove(root + "/gendefs.ini"));
    ASSERT_TRUE(QDir().mkpath(root + "/gendefs.ini"));
    const CliRun run = cliIn(root, kMail);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("gendefs.ini")) << s(run.err);
    ASSERT_TRUE(QDir(root + "/gendefs.ini").removeRecursively());
    QFile restored(root + "/gendefs.ini");
    ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
    restored.write(before.value("gendefs.ini"));
    restored.close();
    EXPECT_EQ(difference(filesOf(root), before), "same");
    EXPECT_EQ(cliIn(root, kMail).exitCode, 0);
    EXPECT_EQ(difference(filesOf(root), afterCleanRun(kMail)), "same");
}

// A command changes its tables' files on disk once each at its end, not once
// per record: the journal, its copies and each changed table.
TEST_F(AllOrNothing, ATransactionFlushesEachFileOnce)
{
    const QString root = freshRoot("root");
    const QString log = QString::fromStdString((dir / "trace").string());
    const CliRun run = runProgram(QStringLiteral("strace"),
                                  {"-f", "-o", log, "-e", "trace=fdatasync,fsync",
                                   QStringLiteral(RINGVALE_CLI), "--data-dir", root, "armbands",
                                   "assign", "--show", "1", "--order", "last-name"});
    ASSERT_EQ(run.exitCode, 0) << s(run.err);
    QFile trace(log);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const int flushes = int(trace.readAll().count("sync("));
    EXPECT_LT(flushes, 15) << "30 entries numbered";
}

// What a command prints is part of its work: with nowhere to print it, the
// command says so and changes nothing.
TEST_F(AllOrNothing, OutputThatCannotBeWrittenChangesNothing)
{
    const QString root = freshRoot("root");
    const RootFiles before = filesOf(root);
    const CliRun run =
        runProgram(QStringLiteral("sh"),
                   {"-c", QStringLiteral("'%1' --data-dir '%2' %3 > /dev/full")
                              .arg(QStringLiteral(RINGVALE_CLI), root, kArmbands.join(' '))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Cannot write the output")) << s(run.err);
    EXPECT_EQ(difference(filesOf(root), before), "same");
}

// The club's data is its owner's alone, whatever the user's mask.
TEST_F(AllOrNothing, PreferencesBackupsAndRestoredFilesAreTheOwnersAlone)
{
    const QString root = freshRoot("root");
    const QString zip = QString::fromStdString((dir / "backup.zip").string());
    const QString restored = QString::fromStdString((dir / "restored").string());
    ASSERT_EQ(
        cliIn(root, {"show", "new", "--date", "2026-09-01", "--trials", "1", "--offer", "1:or"})
            .exitCode,
        0);
    ASSERT_EQ(cliIn(root, {"backup", zip}).exitCode, 0);
    ASSERT_EQ(runCli({"restore", zip, "--into", restored}).exitCode, 0);
    for (const QString& file : {root + "/gendefs.ini", zip, restored + "/gendefs.ini",
                                restored + "/userdata/dogmaster2.dbf"}) {
        struct stat st {
        };
        ASSERT_EQ(stat(file.toLocal8Bit().constData(), &st), 0) << s(file);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << s(file);
    }
}

} // namespace
