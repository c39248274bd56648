/*
 * Tests the takeover of a previous version's master files. The fixture writes three old-style DBF
 * tables into an "old" folder under the data root. The tests then run the import with one checkbox
 * per target table and inspect four things: the per-table outcome, the messages raised, the
 * imported records and the next show number. No judges or mailing file is ever written, so those
 * two outcome entries report not found. Some tests queue Y/N answers on the fixture's messages
 * beforehand, because the import asks before filling a table that already holds records. The last
 * test drives the same import through the command line.
 */
#include "CliRun.h"
#include "DataRootFixture.h"

#include "import/PreviousVersionImport.h"
#include "setup/ShowDatesEditor.h"

#include "dbf/Table.h"

#include <QDir>

#include <gtest/gtest.h>

// Taking over the master files of the previous version.

namespace
{

using dbf::FieldType;

class PreviousVersionImportTest : public ::testing::Test
{
protected:
    PreviousVersionImportTest()
    {
        // mkpath creates the folder and any missing parents, so the table files below have
        // somewhere to be created.
        QDir().mkpath(folder());
        // The old files have fields the new tables lack and miss some of theirs.
        write("dogmaster2.dbf",
              {{"reg", FieldType::Character, 12, 0},
               {"dog", FieldType::Character, 55, 0},
               {"owner_id", FieldType::Character, 5, 0},
               {"oldcode", FieldType::Character, 3, 0}},
              {{"DN1", "Rex", "00001", "X"},
               {"DN2", "Fly", "00002", "Y"},
               {"DN3", "Zip", "00002", ""}});
        // Two dogs point at owner 00002, so the owner IDs must carry over unchanged for the links
        // to survive the import.
        write("owners2.dbf",
              {{"owner_id", FieldType::Character, 5, 0},
               {"first", FieldType::Character, 25, 0},
               {"last", FieldType::Character, 25, 0}},
              {{"00001", "Ann", "Lee"}, {"00002", "Bo", "Ray"}});
        // The show numbers are out of order, so the next show must come from the highest one: 41
        // plus one gives the 42 expected below.
        write("shwdates2.dbf", {{"show_num", FieldType::Numeric, 5, 0}}, {{"12"}, {"41"}, {"7"}});
    }

    QString folder() const { return fixture.root() + "/old"; }

    void write(const char* name, dbf::FieldList fields, const QList<QStringList>& rows)
    {
        const std::string path = (folder() + u'/' + name).toStdString();
        dbf::Table::create(path, fields);
        auto table = dbf::Table::open(path);
        for (const QStringList& row : rows) {
            table->append();
            for (int i = 0; i < row.size(); ++i) {
                if (fields[i].type == FieldType::Numeric)
                    table->setNumber(fields[i].name, row[i].toDouble());
                else
                    table->setText(fields[i].name, row[i].toStdString());
            }
            table->post();
        }
    }

    // The four flags pick, in order, the dog master, owners, judges and mailing files, which is
    // the order of outcome.tables and of the command's output.
    PreviousVersionImport::Outcome run(const QList<bool>& checked = {true, true, true, true})
    {
        return PreviousVersionImport::run(fixture.data(), folder(), checked);
    }

    DataRootFixture fixture;
};

TEST_F(PreviousVersionImportTest, RecordsAreAddedByFieldNameAndTheShowNumbersCarryOn)
{
    const PreviousVersionImport::Outcome outcome = run();
    ASSERT_EQ(outcome.tables.size(), 4);
    EXPECT_EQ(outcome.tables[0].added, 3);
    EXPECT_EQ(outcome.tables[1].added, 2);
    EXPECT_FALSE(outcome.tables[2].found);
    EXPECT_FALSE(outcome.tables[3].found);
    EXPECT_TRUE(fixture.messages.texts.contains(
        "Unable to find the [judges2.dbf] in the specified folder.  No Records Added."));
    EXPECT_TRUE(fixture.messages.texts.contains(
        "Unable to find the [maildb2.dbf] in the specified folder.  No Records Added."));
    // record(2) holds Fly, the second row written, so record numbers count from one here.
    const dbf::Table& dogs = *fixture.data().Dogs();
    EXPECT_EQ(dogs.record(2).text("dog"), "Fly");
    EXPECT_EQ(dogs.record(2).text("owner_id"), "00002") << "owner IDs travel unchanged";

    // The show dates start empty, so the import sets a next show number.
    ASSERT_TRUE(outcome.nextShow);
    EXPECT_EQ(*outcome.nextShow, 42);
    EXPECT_EQ(PreviousVersionImport::nextShowText(*outcome.nextShow),
              "Your Next Show will be Show # 42");
    EXPECT_EQ(ShowDatesEditor::NextShowNumber(*fixture.data().ShowDates()), 42);
}

TEST_F(PreviousVersionImportTest, ImportingTwiceAddsNothingTheSecondTime)
{
    // The answers are queued before the second run, because both the dog master and the owners now
    // hold records and each one prompts.
    run();
    fixture.messages.answer(u'Y'); // the dog master holds records: import into it
    fixture.messages.answer(u'Y'); // the owners too
    const PreviousVersionImport::Outcome again = run();
    EXPECT_EQ(again.tables[0].added, 0);
    EXPECT_EQ(again.tables[0].skipped, 3);
    EXPECT_EQ(again.tables[1].added, 0);
    // The first run added one show dates record, so the second run neither sets a next show nor
    // adds a second record.
    EXPECT_FALSE(again.nextShow) << "the show dates hold a record now";
    EXPECT_EQ(fixture.data().Dogs()->recordCount(), 3u);
    EXPECT_EQ(fixture.data().ShowDates()->recordCount(), 1u);
}

TEST_F(PreviousVersionImportTest, ATableHoldingRecordsIsAskedAboutAndLeftOutOnNo)
{
    // DN2 is posted first, so the dog master holds one record before the import and triggers the
    // question.
    fixture.data().OpenDogs();
    dbf::Table& dogs = *fixture.data().Dogs();
    dogs.append();
    dogs.setText("reg", "DN2");
    dogs.setText("dog", "Fly Here Already");
    dogs.post();

    fixture.messages.answer(u'N');
    const PreviousVersionImport::Outcome no = run({true, false, false, false});
    // On N the whole table is left out, and the count stays at the one record posted above.
    EXPECT_TRUE(no.tables[0].leftOut);
    EXPECT_EQ(dogs.recordCount(), 1u);
    EXPECT_TRUE(fixture.messages.requests.last().text.startsWith("Dog Master holds 1 records"));

    fixture.messages.answer(u'Y');
    const PreviousVersionImport::Outcome yes = run({true, false, false, false});
    // On Y only DN1 and DN3 go in; the old file's DN2 matches the held reg, and record 1 keeps its
    // own dog name.
    EXPECT_EQ(yes.tables[0].added, 2) << "DN2 is held already";
    EXPECT_EQ(dogs.record(1).text("dog"), "Fly Here Already");
}

TEST_F(PreviousVersionImportTest, TheCommandPrintsTheRecordsAddedPerTable)
{
    fixture.stop();
    const CliRun run = runCli({"--data-dir", fixture.root(), "import-previous", folder()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Dog Master: Recs Added = 3 (0 skipped, held already)\n"
                       "Owners: Recs Added = 2 (0 skipped, held already)\n"
                       "Judges: no file\n"
                       "Mailing: no file\n"
                       "Your Next Show will be Show # 42\n");
    // A folder that does not exist makes the command exit with 1.
    const CliRun missing =
        runCli({"--data-dir", fixture.root(), "import-previous", fixture.root() + "/nowhere"});
    EXPECT_EQ(missing.exitCode, 1);
}

} // namespace
