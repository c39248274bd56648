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

#include <gtest/gtest.h>

// ringvale-cli backup and restore: a ZIP that independent readers list, that
// restores into a root `check` accepts, and that is taken under the root's lock.

namespace
{

std::string s(const QString& text)
{
    return text.toStdString();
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
