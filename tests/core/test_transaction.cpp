#include "DataRootFixture.h"

#include "storage/Transaction.h"

#include "dbf/Error.h"
#include "dbf/File.h"
#include "dbf/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// A task over several files, done whole or not at all, with the tables of
// the process kept open throughout.

namespace
{

QByteArray bytesOf(const dbf::Table& table)
{
    QFile file(QString::fromStdString(table.path().string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TransactionTest : public ::testing::Test
{
protected:
    TransactionTest()
    {
        data().OpenOwners();
        data().OpenJudges();
        addOwner("00001", "Moss");
    }
    ~TransactionTest() override { dbf::DiskFaults::clear(); }

    Tdmod& data() { return fixture.data(); }
    dbf::Table& owners() { return *data().Owners(); }
    dbf::Table& judges() { return *data().Judges(); }
    void addOwner(const char* id, const char* last)
    {
        owners().append();
        owners().setText("owner_id", id);
        owners().setText("last", last);
        owners().post();
    }
    void addJudge(const char* number)
    {
        judges().append();
        judges().setText("judgenum", number);
        judges().post();
    }

    DataRootFixture fixture;
};

// Undone, every file is as it was, a file the task made is gone, and the
// open tables read their files again: the same objects, tags and order.
TEST_F(TransactionTest, ARollbackPutsEveryFileBackUnderTheOpenTables)
{
    const QByteArray ownersBefore = bytesOf(owners());
    const QByteArray judgesBefore = bytesOf(judges());
    const QString made = fixture.root() + "/userdata/made.dbf";
    dbf::Table& sameOwners = owners();
    owners().setOrder("NAME");
    {
        Transaction transaction(data().root());
        addOwner("00002", "Able");
        addJudge("00007");
        dbf::Table::create(made.toStdString(), judges().fields());
        transaction.rollback();
    }
    EXPECT_EQ(bytesOf(owners()), ownersBefore);
    EXPECT_EQ(bytesOf(judges()), judgesBefore);
    EXPECT_FALSE(QFileInfo::exists(made));
    EXPECT_EQ(&owners(), &sameOwners);
    EXPECT_EQ(owners().recordCount(), 1u);
    EXPECT_EQ(owners().order(), "NAME");
    EXPECT_TRUE(owners().seekRecord("OWNERID", "00001").has_value());
    EXPECT_FALSE(QFileInfo::exists(Transaction::journalFile(data().root())));
    // The tables take writes again, outside any transaction.
    addOwner("00003", "Cole");
    EXPECT_EQ(owners().recordCount(), 2u);
}

// Done, the changes stay and nothing of the journal is left; an error on the
// way out (a flush that fails) undoes the task and says so.
TEST_F(TransactionTest, ACommitKeepsTheChangesOrUndoesThemWhenTheDiskFails)
{
    {
        Transaction transaction(data().root());
        addOwner("00002", "Able");
        transaction.commit();
    }
    EXPECT_EQ(owners().recordCount(), 2u);
    for (const QString& name : QDir(fixture.root() + "/userdata").entryList(QDir::Files))
        EXPECT_FALSE(name.endsWith(".undo") || name.contains(".tmp-")) << name.toStdString();

    const QByteArray before = bytesOf(owners());
    Transaction transaction(data().root());
    addOwner("00003", "Cole");
    dbf::DiskFaults::failAt(1); // the flush at commit
    try {
        transaction.commit();
        FAIL() << "the commit should have failed";
    } catch (const dbf::Error& e) {
        EXPECT_TRUE(std::string(e.what()).ends_with("Nothing was changed.")) << e.what();
    }
    dbf::DiskFaults::clear();
    EXPECT_EQ(bytesOf(owners()), before);
    EXPECT_EQ(owners().recordCount(), 2u);
}

// A task inside another joins it: its commit leaves the work to the outer
// one, and its rollback undoes the whole.
TEST_F(TransactionTest, ATaskInsideAnotherJoinsIt)
{
    const QByteArray before = bytesOf(owners());
    Transaction outer(data().root());
    addOwner("00002", "Able");
    {
        Transaction inner(data().root());
        addOwner("00003", "Cole");
        inner.commit();
    }
    EXPECT_TRUE(outer.underWay());
    {
        Transaction inner(data().root());
        addJudge("00007");
        inner.rollback();
    }
    EXPECT_FALSE(outer.underWay());
    EXPECT_EQ(bytesOf(owners()), before);
    EXPECT_NO_THROW(outer.commit()) << "nothing left to do";
}

} // namespace
