/*
 * Tests for TableBackup and the actions that depend on it. A backup copies one table into a folder
 * under the data root's backups/ directory. For a show's entry table, the show's data folder is
 * copied with it. Backups are counted and pruned per table. MasterTableBrowser's pack and
 * removeAll, and OwnerTasks::removeAllOwners, are checked to back up before removing anything, and
 * to remove nothing when the backup fails. Each test starts from a fixture show 1 with its entry
 * table and data folder already created.
 */
#include "DataRootFixture.h"

#include "masters/OwnerTasks.h"
#include "storage/TableBackup.h"
#include "ui/MasterTableBrowser.h"

#include "dbf/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// The backup every pack and remove-all takes first, and that it is a copy the
// secretary can put back.

namespace
{

std::string s(const QString& text)
{
    return text.toStdString();
}

QString fileOf(const dbf::Table& table)
{
    return QString::fromStdString(table.path().string());
}

class TableBackupTest : public ::testing::Test
{
protected:
    // Adds show 1's dates, then creates its entry table and data folder, so entries() and
    // showData(1) are both valid in every test.
    TableBackupTest()
    {
        fixture.addShowDates(1, QDate(2027, 4, 10), 1);
        data().CreateShowEntryTable(1, "04/10/2027");
        data().EnsureShowDataFolder(1);
    }
    Tdmod& data() { return fixture.data(); }
    dbf::Table& entries() { return *data().TzDbf1(); }
    // The deleted mark is set after post, on the record just written, so pack has that record to
    // remove.
    void addEntry(const char* last, bool deleted)
    {
        entries().append();
        entries().setText("last", last);
        entries().post();
        if (deleted)
            entries().setDeleted(true);
    }
    QString entryFile() { return QString::fromStdString(entries().path().string()); }

    DataRootFixture fixture;
};

} // namespace

TEST_F(TableBackupTest, APackedShowComesBackFromItsBackup)
{
    addEntry("ADAMS", false);
    addEntry("BAKER", true);
    addEntry("CLARK", true);
    QFile marker(data().root().showData(1) + "/marker.txt");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("judges");
    marker.close();

    // The backup is taken before the pack, and *backup is the folder it was written to.
    const Result<QString> backup = TableBackup::take(entries());
    ASSERT_TRUE(backup.ok()) << s(backup.message());
    entries().pack();
    // Three records minus BAKER and CLARK, both marked deleted, leaves ADAMS alone.
    ASSERT_EQ(entries().recordCount(), 1u);

    const QString name = QFileInfo(entryFile()).fileName();
    // The backup folder's name begins with the table's base name and a dash.
    EXPECT_TRUE(QFileInfo(*backup).fileName().startsWith(QFileInfo(name).completeBaseName() + "-"))
        << s(*backup);
    EXPECT_EQ(QFileInfo(*backup).absolutePath(), QDir(fixture.root()).filePath("backups"));
    EXPECT_TRUE(QFileInfo::exists(*backup + "/cat00001/marker.txt"))
        << "the show's own folder goes with its entry table";

    // Putting the copy back brings the packed entries back, marks and all.
    const QString file = entryFile();
    // The show is closed before its file is replaced and opened again afterwards. Records 2
    // (BAKER) and 3 then prove that the copy predates the pack, deletion marks included.
    data().CloseShow();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(*backup + "/" + name, file));
    ASSERT_TRUE(data().OpenShowFile(file));
    ASSERT_EQ(entries().recordCount(), 3u);
    EXPECT_EQ(entries().record(2).text("last"), "BAKER");
    EXPECT_TRUE(entries().record(3).deleted());
}

TEST_F(TableBackupTest, TheLastTenOfATableAreKept)
{
    data().OpenJudges();
    dbf::Table& judges = *data().Judges();
    QStringList taken;
    // Two more backups than kKeptPerTable are taken of the same table, so pruning must happen.
    for (int i = 0; i < TableBackup::kKeptPerTable + 2; ++i) {
        const Result<QString> backup = TableBackup::take(judges);
        ASSERT_TRUE(backup.ok()) << s(backup.message());
        taken << *backup;
    }
    const QStringList kept = TableBackup::backupsOf(fixture.root(), fileOf(judges));
    // The list holds the newest kKeptPerTable backups, in the order they were taken.
    EXPECT_EQ(kept, taken.mid(2)) << "the two oldest went";
    EXPECT_TRUE(TableBackup::take(entries()).ok());
    // The count 10 here is kKeptPerTable, unchanged by the entry table's backup.
    EXPECT_EQ(TableBackup::backupsOf(fixture.root(), fileOf(judges)).size(), 10)
        << "another table's backups count apart";
}

// A pack or remove-all whose backup cannot be made removes nothing and says why.
TEST_F(TableBackupTest, NoBackupNoPack)
{
    data().OpenJudges();
    dbf::Table& judges = *data().Judges();
    for (const char* name : {"A", "B"}) {
        judges.append();
        judges.setText("last", name);
        judges.post();
    }
    // Only B, the record just posted, is marked deleted, so a pack takes the table from 2 records
    // to 1.
    judges.setDeleted(true);
    MasterTableBrowser browser(judges, fixture.messages);

    // backups/ taken by a file: the folder cannot be made.
    QFile blocker(QDir(fixture.root()).filePath("backups"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(browser.pack());
    EXPECT_FALSE(browser.removeAll());
    EXPECT_EQ(judges.recordCount(), 2u);
    // One message per refused action. The message texts join their parts with ';'.
    ASSERT_EQ(fixture.messages.texts.size(), 2);
    EXPECT_TRUE(fixture.messages.texts.at(0).startsWith(
        "Nothing was removed: the table could not be backed up first.;"))
        << s(fixture.messages.texts.at(0));

    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    fixture.messages.texts.clear();
    // With the blocker gone the same pack goes ahead and reports where the copy was saved.
    EXPECT_TRUE(browser.pack());
    EXPECT_EQ(judges.recordCount(), 1u);
    ASSERT_EQ(fixture.messages.texts.size(), 1);
    const QString done = fixture.messages.texts.at(0);
    EXPECT_TRUE(done.startsWith("The deleted records are removed.;The table as it was before is "
                                "saved in;" +
                                QDir::toNativeSeparators(fixture.root() + "/backups/")))
        << s(done);
}

TEST_F(TableBackupTest, RemoveAllOwnersBacksUpBothTablesFirst)
{
    data().OpenOwners();
    data().Owners()->append();
    data().Owners()->setText("last", "ADAMS");
    data().Owners()->post();
    // The queued 'Y' answers the prompt to clear the dog master as well.
    fixture.messages.answer(u'Y'); // the dog master too
    OwnerTasks::removeAllOwners(data());
    EXPECT_EQ(data().Owners()->recordCount(), 0u);
    EXPECT_EQ(TableBackup::backupsOf(fixture.root(), fileOf(*data().Owners())).size(), 1);
    EXPECT_EQ(TableBackup::backupsOf(fixture.root(), fileOf(*data().Dogs())).size(), 1);
    // The last message names a saved copy twice, one for each table.
    EXPECT_EQ(fixture.messages.texts.constLast().count("The table as it was before is saved in"),
              2);
}
