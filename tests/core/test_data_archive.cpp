#include "CliRun.h"
#include "DataRootFixture.h"
#include "TempDir.h"

#include "storage/DataArchive.h"
#include "storage/DataBackupTasks.h"
#include "storage/DataRoot.h"
#include "storage/DataRootLock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

// ringvale-cli backup and restore: a ZIP that independent readers list, that
// restores into a root `check` accepts, and that is taken under the root's lock.

namespace
{

std::string s(const QString& text)
{
    return text.toStdString();
}

// Every file under the folder with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

class DataArchiveTest : public ::testing::Test
{
protected:
    DataArchiveTest()
    {
        const CliRun demo = cli({"demo", "--entries", "20", "--dogs", "40"});
        EXPECT_EQ(demo.exitCode, 0) << s(demo.err);
    }
    QString path(const char* name) const { return QString::fromStdString((dir / name).string()); }
    CliRun cli(QStringList arguments) const
    {
        return runCli(QStringList{"--data-dir", root} + arguments);
    }

    TempDir dir;
    QString root = path("root");
    QString zip = path("backup.zip");
};

} // namespace

TEST_F(DataArchiveTest, ABackupIsReadByOtherReadersAndRestoresIntoACheckedRoot)
{
    // Things a copy must not carry: a lock, a temporary file, table backups.
    QDir(root).mkpath("backups/owners2-20270101-120000");
    QFile(root + "/backups/owners2-20270101-120000/owners2.dbf").open(QIODevice::WriteOnly);
    QFile(root + "/userdata/dogmaster2.dbf.tmp-abc123").open(QIODevice::WriteOnly);

    const CliRun backup = cli({"backup", zip});
    ASSERT_EQ(backup.exitCode, 0) << s(backup.err);
    EXPECT_TRUE(backup.out.endsWith(" files written to " + zip + "\n")) << s(backup.out);

    for (const QStringList& lister :
         {QStringList{"/usr/bin/unzip", "-l", zip},
          QStringList{"/usr/bin/python3", "-m", "zipfile", "-l", zip}}) {
        SCOPED_TRACE(s(lister.join(' ')));
        const CliRun listed = runProgram(lister.front(), lister.mid(1));
        ASSERT_EQ(listed.exitCode, 0) << s(listed.err);
        for (const char* name :
             {"gendefs.ini", "userdata/dogmaster2.dbf", "userdata/shwdates25.dbf",
              "pgmdata/nurclass26.dbf", "help/nurhowto.rtf", "shows/Show-00001-"})
            EXPECT_TRUE(listed.out.contains(name)) << name;
        for (const char* name : {"ringvale.lock", ".tmp-", "backups/"})
            EXPECT_FALSE(listed.out.contains(name)) << name;
    }
    const CliRun test = runProgram("/usr/bin/python3", {"-m", "zipfile", "-t", zip});
    EXPECT_EQ(test.exitCode, 0) << s(test.out + test.err);

    const QString fresh = path("fresh root");
    const CliRun restore = runCli({"restore", zip, "--into", fresh});
    ASSERT_EQ(restore.exitCode, 0) << s(restore.err);
    EXPECT_FALSE(restore.out.contains("replaces")) << "an empty folder: nothing replaced";
    EXPECT_TRUE(restore.out.endsWith(" files restored into " + fresh + "\n")) << s(restore.out);
    const CliRun check = runCli({"--data-dir", fresh, "check"});
    EXPECT_EQ(check.exitCode, 0) << s(check.out + check.err);
    const CliRun shows = runCli({"--data-dir", fresh, "shows"});
    EXPECT_EQ(shows.out, cli({"shows"}).out);

    // Again over the restored root: each file it writes over is named first.
    const CliRun again = runCli({"restore", zip, "--into", fresh});
    ASSERT_EQ(again.exitCode, 0) << s(again.err);
    EXPECT_TRUE(again.out.contains("replaces userdata/dogmaster2.dbf\n")) << s(again.out);
}

TEST_F(DataArchiveTest, ARootInUseIsNeitherBackedUpNorRestoredInto)
{
    const QString inUse = "The data folder " + root + " is in use by another Ringvale.";
    {
        Result<DataRootLock> held = DataRootLock::take(root);
        ASSERT_TRUE(held.ok());
        const CliRun backup = cli({"backup", zip});
        EXPECT_EQ(backup.exitCode, 1);
        EXPECT_TRUE(backup.err.contains(inUse)) << s(backup.err);
        EXPECT_FALSE(QFileInfo::exists(zip));
    }
    ASSERT_EQ(cli({"backup", zip}).exitCode, 0);
    Result<DataRootLock> held = DataRootLock::take(root);
    ASSERT_TRUE(held.ok());
    const CliRun restore = runCli({"restore", zip, "--into", root});
    EXPECT_EQ(restore.exitCode, 1);
    EXPECT_TRUE(restore.err.contains(inUse)) << s(restore.err);
}

// An archive naming a file outside the folder it is restored into is refused
// whole, and so is a damaged one; the folder keeps what it had.
TEST_F(DataArchiveTest, AnUnsafeOrDamagedArchiveRestoresNothing)
{
    const QString evil = path("evil.zip");
    const CliRun made =
        runProgram("/usr/bin/python3", {"-c",
                                        "import sys, zipfile\n"
                                        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                        "    z.writestr('gendefs.ini', 'x')\n"
                                        "    z.writestr('../outside.txt', 'x')\n",
                                        evil});
    ASSERT_EQ(made.exitCode, 0) << s(made.err);
    const QString target = path("target");
    const Result<int> refused = DataArchive::restore(evil, target);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.message().contains("../outside.txt")) << s(refused.message());
    EXPECT_FALSE(QFileInfo::exists(path("outside.txt")));
    EXPECT_FALSE(QFileInfo::exists(target + "/gendefs.ini"));

    ASSERT_EQ(cli({"backup", zip}).exitCode, 0);
    QFile file(zip);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55); // inside some entry's data
    file.seek(0);
    file.write(bytes);
    file.close();
    const CliRun damaged = runCli({"restore", zip, "--into", target});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.err.contains("Nothing was restored")) << s(damaged.err);
    QStringList files;
    QDirIterator it(target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(target).relativeFilePath(it.next());
    EXPECT_EQ(files, QStringList{"ringvale.lock"}) << s(files.join(' '));
}

// An archive that names one file twice, or a name both as a file and as a
// folder, is refused before anything is written: such a restore once left a
// table deleted.
TEST_F(DataArchiveTest, AnArchiveWhoseNamesClashRestoresNothing)
{
    ASSERT_EQ(cli({"backup", zip}).exitCode, 0);
    QFile notes(root + "/notes");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QMap<QString, QByteArray> before = contentsOf(root);
    const struct {
        const char* name;
        const char* entries; // Python: what is added after the backup's own files
        const char* says;
    } cases[] = {
        {"a table twice", "z.writestr('userdata/dogmaster2.dbf', b'x')",
         "holds \"userdata/dogmaster2.dbf\" twice"},
        {"a table twice in other case", "z.writestr('USERDATA/DOGMASTER2.DBF', b'x')", "twice"},
        {"a file and a folder",
         "z.writestr('userdata/zz', b'x'); z.writestr('userdata/zz/inner', b'y')",
         "\"userdata/zz\" is both a file and a folder"},
        {"a folder where the target has a file", "z.writestr('notes/inner', b'x')",
         "needs a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString clash = path("clash.zip");
        QFile::remove(clash);
        const CliRun made = runProgram(
            "/usr/bin/python3", {"-c",
                                 QStringLiteral("import shutil, sys, zipfile, warnings\n"
                                                "warnings.simplefilter('ignore')\n"
                                                "shutil.copy(sys.argv[1], sys.argv[2])\n"
                                                "with zipfile.ZipFile(sys.argv[2], 'a') as z:\n"
                                                "    %1\n")
                                     .arg(c.entries),
                                 zip, clash});
        ASSERT_EQ(made.exitCode, 0) << s(made.err);
        const CliRun restore = runCli({"restore", clash, "--into", root});
        EXPECT_EQ(restore.exitCode, 1);
        EXPECT_TRUE(restore.err.contains(c.says)) << s(restore.err);
        EXPECT_TRUE(restore.err.contains("Nothing was restored")) << s(restore.err);
        EXPECT_FALSE(restore.out.contains("replaces")) << s(restore.out);
        EXPECT_EQ(contentsOf(root), before);
    }
}

// A restore killed while it puts its files in place is finished by whatever
// opens the folder next; one killed before that leaves the folder as it was.
// Either way no table is ever missing and nothing of the restore is left.
TEST_F(DataArchiveTest, ARestoreCutShortIsFinishedOrUndoneAtTheNextOpening)
{
    if (runProgram("strace", {"-o", "/dev/null", "true"}).exitCode != 0)
        GTEST_SKIP() << "strace cannot trace here";
    ASSERT_EQ(cli({"backup", zip}).exitCode, 0);
    const QString target = path("target");
    int finished = 0;
    int undone = 0;
    for (int n = 1;; n += 3) {
        QDir(target).removeRecursively();
        ASSERT_EQ(runCli({"--data-dir", target, "demo", "--entries", "5", "--dogs", "5"}).exitCode,
                  0);
        const CliRun killed =
            runProgram("strace", {"-f", "-o", "/dev/null", "-e", "trace=rename", "-e",
                                  QStringLiteral("inject=rename:signal=KILL:when=%1").arg(n),
                                  QStringLiteral(RINGVALE_CLI), "restore", zip, "--into", target});
        if (killed.exitCode == 0)
            break;
        ASSERT_EQ(killed.exitCode, -1) << n << s(killed.err);
        const CliRun check = runCli({"--data-dir", target, "check"});
        EXPECT_EQ(check.exitCode, 0) << n << "\n" << s(check.out) << s(check.err);
        const CliRun dogs = runCli({"--data-dir", target, "dump", "dogs"});
        const CliRun original = cli({"dump", "dogs"});
        // Before the journal: the target's own 5 dogs; after: the root's.
        if (dogs.out == original.out)
            ++finished;
        else
            ++undone;
        QDirIterator it(target, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            EXPECT_FALSE(name.endsWith(".restoring") || name.contains(".tmp-") ||
                         name.endsWith("restoring.txt"))
                << n << " " << s(name);
        }
    }
    EXPECT_GT(finished, 0);
    EXPECT_GT(undone, 0);
}

// A backup taken after an import that died half-way holds the tables as
// they were before it, for backup first puts right what it finds half done.
TEST_F(DataArchiveTest, ABackupNeverHoldsAHalfDoneImport)
{
    if (runProgram("strace", {"-o", "/dev/null", "true"}).exitCode != 0)
        GTEST_SKIP() << "strace cannot trace here";
    const QString csv = path("online.csv");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("reg,dog,breed,sex,first,last,t1\n");
    for (int i = 0; i < 8; ++i)
        file.write(QStringLiteral("ZZ%1,Dog%1,Poodle,Dog,Ann%1,Lee%1,ORNA\n").arg(i).toUtf8());
    file.close();
    const CliRun before = cli({"dump", "show", "--show", "1"});
    const CliRun killed =
        runProgram("strace", {"-f", "-o", "/dev/null", "-e", "trace=pwrite64", "-e",
                              "inject=pwrite64:signal=KILL:when=12", QStringLiteral(RINGVALE_CLI),
                              "--data-dir", root, "entries", "import", "--show", "1", csv});
    ASSERT_EQ(killed.exitCode, -1) << s(killed.out) << s(killed.err);
    ASSERT_EQ(cli({"backup", zip}).exitCode, 0);
    const QString restored = path("restored");
    ASSERT_EQ(runCli({"restore", zip, "--into", restored}).exitCode, 0);
    EXPECT_EQ(runCli({"--data-dir", restored, "dump", "show", "--show", "1"}).out, before.out);
}

// init reads every table, the masters included, and exits 1 on one it
// cannot read, leaving it as it is.
TEST_F(DataArchiveTest, InitTellsOfADamagedMasterTable)
{
    for (const char* master : {"userdata/dogmaster2.dbf", "userdata/Owners25.dbf"}) {
        SCOPED_TRACE(master);
        const QString file = root + "/" + master;
        QFile table(file);
        ASSERT_TRUE(table.open(QIODevice::ReadWrite));
        const QByteArray bytes = table.readAll();
        ASSERT_TRUE(table.resize(bytes.size() / 2));
        table.close();
        const CliRun init = cli({"init"});
        EXPECT_EQ(init.exitCode, 1);
        EXPECT_TRUE(init.err.contains(master)) << s(init.err);
        EXPECT_EQ(QFileInfo(file).size(), bytes.size() / 2) << "left as it is";
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write(bytes);
        table.close();
    }
    EXPECT_EQ(cli({"init"}).exitCode, 0);
}

// File, Back Up Data... and Restore Data... of the running program.
TEST(DataBackupTasks, BackUpThenRestoreOnlyIntoAnotherFolderAfterAsking)
{
    DataRootFixture fixture;
    Tdmod& data = fixture.data();
    // A backup inside the root it copies is refused.
    fixture.messages.answerText(fixture.root() + "/data.zip");
    DataBackupTasks::backUp(data);
    EXPECT_TRUE(fixture.messages.texts.constLast().startsWith(
        "The backup file cannot lie inside the data folder"));
    EXPECT_FALSE(QFileInfo::exists(fixture.root() + "/data.zip"));

    TempDir elsewhere;
    const QString zip = QString::fromStdString((elsewhere / "data.zip").string());
    fixture.messages.answerText(zip);
    DataBackupTasks::backUp(data);
    ASSERT_TRUE(QFileInfo::exists(zip));
    EXPECT_TRUE(fixture.messages.texts.constLast().contains(" files written to " + zip))
        << s(fixture.messages.texts.constLast());

    // Into the folder the program has open: refused, nothing asked.
    fixture.messages.texts.clear();
    fixture.messages.answerText(zip);
    fixture.messages.answerText(fixture.root());
    DataBackupTasks::restore(data);
    // The file choice, the folder prompt, then the refusal.
    ASSERT_EQ(fixture.messages.texts.size(), 3);
    EXPECT_TRUE(fixture.messages.texts.at(2).startsWith("Ringvale is using the data folder"));

    // Into another folder holding an older copy: the question names what
    // goes; Cancel restores nothing, Restore does.
    const QString other = QString::fromStdString((elsewhere / "other").string());
    ASSERT_TRUE(DataArchive::restore(zip, other).ok());
    QFile helpText(other + "/help/NurNewSec.txt");
    ASSERT_TRUE(helpText.open(QIODevice::WriteOnly | QIODevice::Truncate));
    helpText.write("changed");
    helpText.close();
    for (const QChar answer : {u'C', u'R'}) {
        fixture.messages.texts.clear();
        fixture.messages.answerText(zip);
        fixture.messages.answerText(other);
        fixture.messages.answer(answer);
        DataBackupTasks::restore(data);
        const QString question = fixture.messages.texts.at(2);
        EXPECT_TRUE(question.contains(";help/NurNewSec.txt;")) << s(question);
        ASSERT_TRUE(helpText.open(QIODevice::ReadOnly));
        EXPECT_EQ(helpText.readAll() == "changed", answer == u'C');
        helpText.close();
    }
    EXPECT_TRUE(fixture.messages.texts.constLast().contains(" files restored into " + other))
        << s(fixture.messages.texts.constLast());
}
