/*
 * Tests the path that online entries take from a spreadsheet to the show's tables. CsvFile::parse
 * reads the bytes, an EntryColumnMap turns cells into rows, OnlineEntryPlan::make judges each row
 * against the open show, dog master and owners, and OnlineEntryImport::run writes the accepted
 * rows. The fixture builds show 1 with a few classes offered and opens the tables that every step
 * reads. The tests cover refusal reasons, returning dogs, odd CSV input, other column layouts, the
 * all-or-nothing write under disk faults and cancel, the command's report and exit code, owner
 * numbering, and undoing a cut-short write at the next start.
 */
#include "CliRun.h"
#include "DataRootFixture.h"

#include "import/CsvFile.h"
#include "import/EntryColumnMap.h"
#include "import/OnlineEntryImport.h"
#include "import/OnlineEntryPlan.h"
#include "storage/RecordValues.h"
#include "storage/Transaction.h"

#include "dbf/File.h"
#include "dbf/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

// Online entries read from a spreadsheet and saved as if typed at the desk.

namespace
{

// The default layout's header: rows below fill cells by position, so a row's fifteenth and
// sixteenth cells are the t1 and t2 class lists.
const QByteArray kHeader =
    "reg,dog,breed,sex,bdate,first,last,address,city,state,zip,ob_jmpht,rallyjmpht,bracecode,"
    "t1,t2\n";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so a comparison of table bytes fails
    // there instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OnlineEntryImportTest : public ::testing::Test
{
protected:
    // Sets the logical fields t1or, t2or, t1rr and t1obr on the show-dates record, so rows naming
    // classes outside these are refused as not offered. Then it creates show 1's entry table and
    // opens owners and dogs, which the plan reads to find returning dogs and existing owners.
    OnlineEntryImportTest()
    {
        fixture.addShowDates(1, QDate(2026, 3, 6), 2);
        dbf::Table& dates = *data().ShowDates();
        dates.edit();
        for (const char* offered : {"t1or", "t2or", "t1rr", "t1obr"})
            dates.setLogical(offered, true);
        dates.post();
        data().CreateShowEntryTable(1, "03/06/2026");
        data().OpenOwners();
        data().OpenDogs();
    }
    // Clears any armed disk fault so a failAt from one test cannot strike in the next.
    ~OnlineEntryImportTest() override { dbf::DiskFaults::clear(); }

    Tdmod& data() { return fixture.data(); }
    dbf::Table& entries() { return *data().TzDbf1(); }
    dbf::Table& dogs() { return *data().Dogs(); }
    dbf::Table& owners() { return *data().Owners(); }

    // Reports parse and mapping failures as test failures through EXPECT, then builds the plan
    // against the fixture's open tables; the plan is only a judgement, and run does the writing.
    OnlineEntryPlan plan(const QByteArray& csv,
                         const EntryColumnMap& map = EntryColumnMap::defaultLayout())
    {
        const Result<CsvFile> file = CsvFile::parse(csv, "entries.csv");
        EXPECT_TRUE(file) << file.message().toStdString();
        const auto rows = map.rows(*file);
        EXPECT_TRUE(rows) << rows.message().toStdString();
        return OnlineEntryPlan::make(data(), *rows);
    }

    QString entryText(std::uint32_t recno, const char* field)
    {
        // Trimmed because stored text comes back padded to the field's width.
        return RecordValues::text(entries().record(recno), field).trimmed();
    }

    // Appends a dog and an owner sharing ownerId, so a later row giving only this reg can be
    // filled from the dog master and linked to an existing owner.
    void addDogToMaster(const char* reg, const char* name, const char* ownerId)
    {
        dogs().append();
        dogs().setText("reg", reg);
        dogs().setText("dog", name);
        dogs().setText("breed", "Border Collie");
        dogs().setText("sex", "Bitch");
        dogs().setText("first", "Mary");
        dogs().setText("last", "Smith");
        dogs().setText("owner_id", ownerId);
        dogs().setText("ob_jmpht", "16");
        dogs().post();
        owners().append();
        owners().setText("owner_id", ownerId);
        owners().setText("first", "Mary");
        owners().setText("last", "Smith");
        owners().setText("address", "1 Elm St");
        owners().post();
    }

    // The bytes of the show's entries, the owners and the dog master.
    QList<QByteArray> tableBytes()
    {
        // Raw file bytes of the three tables; equal bytes before and after prove that nothing
        // reached the disk.
        return {readAll(QString::fromStdString(entries().path().string())),
                readAll(QString::fromStdString(owners().path().string())),
                readAll(QString::fromStdString(dogs().path().string()))};
    }

    DataRootFixture fixture;
};

TEST_F(OnlineEntryImportTest, GoodRowsAreSavedAsEntriesWithOwnersDogsAndSortKeys)
{
    // Both rows give the same owner name and address, so the plan counts one new owner for two new
    // dogs. The first gives classes as codes in both trials; the second gives "Novice A" by name
    // and a dd/mm style date instead of ISO.
    const OnlineEntryPlan p =
        plan(kHeader +
             "DN100,Rex,Border Collie,Dog,2020-05-01,Ann,Lee,2 Oak Rd,Troy,NY,12180,20,,,"
             "OROB,OROB\n"
             "DN101,Fly,Sheltie,bitch,05/02/2019,Ann,Lee,2 Oak Rd,Troy,NY,12180,,,,Novice A,\n");
    // On failure, the first outcome's reason is printed as a hint.
    ASSERT_EQ(p.refusedCount(), 0) << p.outcomes().first().reason.toStdString();
    EXPECT_EQ(p.newDogs(), 2);
    EXPECT_EQ(p.newOwners(), QStringList{"Lee, Ann"}) << "one owner for both rows";

    const Result<OnlineEntryImport::Ending> done = OnlineEntryImport::run(data(), p);
    ASSERT_TRUE(done) << done.message().toStdString();
    ASSERT_EQ(entries().recordCount(), 2u);
    EXPECT_EQ(entryText(1, "srtkey"), "040") << "Open B's sort key";
    EXPECT_TRUE(entries().record(1).logical("t2orob"));
    EXPECT_TRUE(entries().record(2).logical("t1orna")) << "a class given by its name";
    EXPECT_EQ(entryText(1, "owner_id"), entryText(2, "owner_id"));
    EXPECT_EQ(owners().recordCount(), 1u);
    EXPECT_EQ(RecordValues::text(owners().record(1), "city").trimmed(), "Troy");
    EXPECT_EQ(dogs().recordCount(), 2u);
    const auto fly = dogs().findRecord("regnum", "DN101");
    ASSERT_TRUE(fly);
    // "bitch" as typed is stored capitalised as "Bitch".
    EXPECT_EQ(RecordValues::text(dogs().record(*fly), "sex").trimmed(), "Bitch");
    EXPECT_EQ(RecordValues::text(dogs().record(*fly), "breed").trimmed(), "Sheltie");
}

TEST_F(OnlineEntryImportTest, RowsThatCannotBeSavedAreRefusedWithTheReason)
{
    addDogToMaster("DN200", "Old Timer", "00001");
    // The show's entry table is opened by its file path before the first import runs.
    data().OpenShowFile(QString::fromStdString(entries().path().string()));
    // An entry already in the show.
    {
        // DN300 is entered first, so the "entered in the show" case below, typed in lower case as
        // dn300, finds it.
        const OnlineEntryPlan first = plan(kHeader + "DN300,Zip,Poodle,Dog,,Bo,Ray,,,,,,,,ORNA,\n");
        ASSERT_TRUE(OnlineEntryImport::run(data(), first));
    }
    struct Case {
        const char* name;
        QByteArray row;
        const char* reason;
    };
    const Case cases[] = {
        {"class not offered", "DN1,A,Poodle,Dog,,Bo,Ray,,,,,,,,ONVT,",
         "ONVT is not offered in trial 1"},
        {"Open B without a jump height", "DN2,A,Poodle,Dog,,Bo,Ray,,,,,,,,OROB,",
         "no obedience jump height (ob_jmpht) for OROB"},
        {"brace without a code", "DN3,A,Poodle,Dog,,Bo,Ray,,,,,,,,ONBR,",
         "no link code (bracecode) for ONBR"},
        {"unreadable date", "DN4,A,Poodle,Dog,31/31/2020,Bo,Ray,,,,,,,,ORNA,",
         "unreadable date \"31/31/2020\""},
        {"entered in the show", "dn300,A,Poodle,Dog,,Bo,Ray,,,,,,,,ORNA,",
         "dn300 is entered in the show already"},
        {"no trial 3", "DN5,A,Poodle,Dog,,Bo,Ray,,,,,,,,,ORNA", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OnlineEntryPlan p = plan(kHeader + c.row + "\n");
        ASSERT_EQ(p.outcomes().size(), 1);
        // An empty reason means the row is expected to be accepted, so its reason is only printed
        // as a hint.
        if (QByteArray(c.reason).isEmpty()) {
            EXPECT_TRUE(p.outcomes().first().accepted) << p.outcomes().first().reason.toStdString();
            continue;
        }
        EXPECT_FALSE(p.outcomes().first().accepted);
        EXPECT_TRUE(p.outcomes().first().reason.contains(c.reason))
            << p.outcomes().first().reason.toStdString();
        EXPECT_EQ(p.outcomes().first().line, 2) << "the header row is line 1";
    }
    // The same dog twice in one file: the second is refused.
    const OnlineEntryPlan twice = plan(kHeader + "DN6,A,Poodle,Dog,,Bo,Ray,,,,,,,,ORNA,\n" +
                                       "DN6,A,Poodle,Dog,,Bo,Ray,,,,,,,,ORNB,\n");
    ASSERT_EQ(twice.outcomes().size(), 2);
    EXPECT_TRUE(twice.outcomes()[0].accepted);
    EXPECT_EQ(twice.outcomes()[1].reason, "DN6 is entered on line 2 already");
}

TEST_F(OnlineEntryImportTest, AReturningDogIsFilledFromTheDogMaster)
{
    addDogToMaster("DN200", "Old Timer", "00001");
    // Only the number and the classes: the name, breed, height and owner come
    // from the dog master, as at the desk.
    const OnlineEntryPlan p = plan("reg,t1\nDN200,OROB\n");
    ASSERT_EQ(p.refusedCount(), 0) << p.outcomes().first().reason.toStdString();
    EXPECT_EQ(p.returningDogs(), 1);
    // The dog's owner 00001 exists, so no owner is added and both table counts stay at one.
    EXPECT_TRUE(p.newOwners().isEmpty());
    ASSERT_TRUE(OnlineEntryImport::run(data(), p));
    ASSERT_EQ(entries().recordCount(), 1u);
    EXPECT_EQ(entryText(1, "dog"), "Old Timer");
    EXPECT_EQ(entryText(1, "breed"), "Border Collie");
    EXPECT_EQ(entryText(1, "ob_jmpht"), "16");
    EXPECT_EQ(entryText(1, "owner_id"), "00001");
    EXPECT_EQ(owners().recordCount(), 1u);
    EXPECT_EQ(dogs().recordCount(), 1u);
}

TEST_F(OnlineEntryImportTest, AByteOrderMarkAndCrlfLineEndsAreRead)
{
    // A byte-order mark before the header, CRLF line ends, a quoted cell holding a comma and
    // doubled quotes, and an empty line between the rows.
    const QByteArray csv = "\xEF\xBB\xBFreg,dog,first,last,t1\r\n"
                           "DN1,\"Rex, the \"\"Great\"\"\",Ann,Lee,ORNA\r\n"
                           "\r\n"
                           "DN2,Fly,Ann,Lee,ORNB\r\n";
    const Result<CsvFile> file = CsvFile::parse(csv, "bom.csv");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->header.first(), "reg") << "no byte-order mark in the first header";
    ASSERT_EQ(file->rows.size(), 2);
    EXPECT_EQ(file->rows[0].cells[1], "Rex, the \"Great\"");
    EXPECT_EQ(file->rows[1].line, 4) << "the blank line is counted";
    const OnlineEntryPlan p = plan(csv);
    EXPECT_EQ(p.refusedCount(), 0);
}

TEST_F(OnlineEntryImportTest, AnotherServicesLayoutIsReadThroughAMap)
{
    // A map file: '#' lines are comments, each other line is key=column, with blanks around '='
    // allowed.
    const Result<EntryColumnMap> map = EntryColumnMap::parse("# Service X\n"
                                                             "reg = Registration #\n"
                                                             "dog=Dog Name\n"
                                                             "first=Owner First\n"
                                                             "last=Owner Last\n"
                                                             "t1=Trial 1 Classes\n",
                                                             "x.map");
    ASSERT_TRUE(map) << map.message().toStdString();
    // The CSV uses ';' as separator and another column order; the t1 cell holds two classes
    // separated by a blank, both entered.
    const OnlineEntryPlan p = plan("Owner Last;Owner First;Dog Name;Registration #;Trial 1 "
                                   "Classes\nLee;Ann;Rex;DN9;ORNA RRNA\n",
                                   *map);
    ASSERT_EQ(p.refusedCount(), 0) << p.outcomes().first().reason.toStdString();
    ASSERT_TRUE(OnlineEntryImport::run(data(), p));
    EXPECT_EQ(entryText(1, "reg"), "DN9");
    EXPECT_EQ(entryText(1, "last"), "Lee");
    EXPECT_TRUE(entries().record(1).logical("t1rrna"));

    // A key the map does not know is refused.
    EXPECT_FALSE(EntryColumnMap::parse("colour=Coat\n", "bad.map"));
    // A CSV lacking a mapped column fails at rows(), and the message names the missing column.
    const Result<QList<EntryColumnMap::Row>> missing =
        map->rows(*CsvFile::parse("Registration #\nDN1\n", "short.csv"));
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.message().contains("Dog Name"));
}

// A failed write or a cancel in the middle leaves every table as it was.
TEST_F(OnlineEntryImportTest, NothingIsHalfWritten)
{
    // Six distinct dogs and owners, so the import writes many records across all three tables.
    QByteArray csv = kHeader;
    for (int i = 0; i < 6; ++i)
        csv +=
            QStringLiteral("DN%1,Dog%1,Poodle,Dog,,First%1,Last%1,,,,,,,,ORNA,\n").arg(i).toUtf8();
    const OnlineEntryPlan p = plan(csv);
    ASSERT_EQ(p.refusedCount(), 0);
    const QList<QByteArray> before = tableBytes();

    // The fault is armed at three different points of the write; struck confirms it really fired
    // before the outcome is judged.
    for (int failAt : {3, 12, 30}) {
        SCOPED_TRACE(failAt);
        dbf::DiskFaults::failAt(failAt);
        const Result<OnlineEntryImport::Ending> done = OnlineEntryImport::run(data(), p);
        const bool struck = dbf::DiskFaults::struck();
        dbf::DiskFaults::clear();
        ASSERT_TRUE(struck) << done.message().toStdString();
        EXPECT_FALSE(done);
        EXPECT_TRUE(done.message().startsWith("Nothing was imported"))
            << done.message().toStdString();
        // After each failure the table bytes equal the snapshot and the reopened entries table is
        // empty.
        EXPECT_EQ(tableBytes(), before);
        EXPECT_EQ(entries().recordCount(), 0u) << "the tables are open again, as they were";
    }

    int asked = 0;
    OnlineEntryImport::Progress progress;
    // The cancel check returns true from its fourth call on, so the run stops part way through.
    progress.cancelled = [&asked] { return ++asked > 3; };
    const Result<OnlineEntryImport::Ending> cancelled = OnlineEntryImport::run(data(), p, progress);
    // A cancel is a successful result with Ending::Cancelled, not an error, and it also leaves the
    // tables as they were.
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(*cancelled, OnlineEntryImport::Ending::Cancelled);
    EXPECT_EQ(tableBytes(), before);
    EXPECT_EQ(owners().recordCount(), 0u);

    // After three failures and a cancel, the same plan still imports all six rows.
    ASSERT_TRUE(OnlineEntryImport::run(data(), p));
    EXPECT_EQ(entries().recordCount(), 6u) << "after the failures the import still goes through";
}

TEST_F(OnlineEntryImportTest, TheCommandPrintsEveryRowAndExitsOneWhenOneWasRefused)
{
    // The fixture's data module is stopped while the command runs, and started again only to
    // inspect the tables.
    fixture.stop();
    const QString csvPath = fixture.root() + "/online.csv";
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(kHeader + "DN1,Rex,Poodle,Dog,,Ann,Lee,,,,,,,,ORNA,\n" +
              "DN2,Fly,Poodle,Dog,,Ann,Lee,,,,,,,,OROB,\n");
    csv.close();
    const QStringList base{"--data-dir", fixture.root(), "entries", "import", "--show", "1"};

    // The dry run still reports every row and exits 1 because DN2 is refused; its report uses CRLF
    // line ends.
    const CliRun dry = runCli(base + QStringList{"--dry-run", csvPath});
    EXPECT_EQ(dry.exitCode, 1) << dry.err.toStdString();
    EXPECT_EQ(dry.out, "line,status,reason\r\n2,added,\r\n3,refused,no obedience jump height "
                       "(ob_jmpht) for OROB\r\n");
    fixture.start();
    // The show's entry file is found through the data root for show 1, as the command finds it.
    data().OpenShowFile(data().root().showEntryFile(1));
    EXPECT_EQ(data().TzDbf1()->recordCount(), 0u) << "a dry run adds nothing";
    fixture.stop();

    const CliRun run = runCli(base + QStringList{csvPath});
    // A real run with a refused row also exits 1, yet the accepted row is written.
    EXPECT_EQ(run.exitCode, 1);
    fixture.start();
    data().OpenShowFile(data().root().showEntryFile(1));
    EXPECT_EQ(data().TzDbf1()->recordCount(), 1u) << "the accepted row is added";
}

} // namespace

namespace
{

// New owners are numbered on from the highest owner ID of the dog master and
// the owners, as at the desk, also when the highest is a dog's whose owner
// is gone, and one after another within the import.
TEST_F(OnlineEntryImportTest, NewOwnersAreNumberedOnFromTheHighestIdInUse)
{
    // A dog whose owner ID 00050 has no owner record: numbering still starts above it.
    dogs().append();
    dogs().setText("reg", "OLD1");
    dogs().setText("owner_id", "00050");
    dogs().post();
    const OnlineEntryPlan p = plan(kHeader + "DN1,Rex,Poodle,Dog,,Ann,Lee,,,,,,,,ORNA,\n" +
                                   "DN2,Fly,Poodle,Dog,,Bo,Ray,,,,,,,,ORNA,\n" +
                                   "DN3,Zip,Poodle,Dog,,Ann,Lee,,,,,,,,ORNA,\n");
    ASSERT_TRUE(OnlineEntryImport::run(data(), p));
    // Ann Lee becomes 00051, Bo Ray 00052, and the third row reuses Ann Lee's new number instead
    // of taking 00053.
    EXPECT_EQ(entryText(1, "owner_id"), "00051");
    EXPECT_EQ(entryText(2, "owner_id"), "00052");
    EXPECT_EQ(entryText(3, "owner_id"), "00051");
    EXPECT_EQ(*data().NextOwnerId(), "00053") << "the desk numbers on after the import";
}

// Should the program die in the middle, the next start puts the tables back
// before anything reads them.
TEST_F(OnlineEntryImportTest, AnImportCutShortIsUndoneAtTheNextStart)
{
    const QList<QByteArray> before = tableBytes();
    const QString showFile = QString::fromStdString(entries().path().string());
    // A child writes through the same open tables and dies half-way, with
    // nothing of the transaction finished.
    const pid_t child = fork();
    if (child == 0) {
        Transaction transaction(data().root());
        owners().append();
        owners().setText("owner_id", "00001");
        owners().post();
        dogs().append();
        dogs().setText("reg", "DN1");
        dogs().post();
        _exit(0);
    }
    int status = 0;
    // The child must have exited normally, so any change to the tables comes from the unfinished
    // writes and not from a crash elsewhere.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(Transaction::journalFile(data().root())));
    fixture.stop();
    // Laying out the data root is the start-up step that replays the journal; the test expects its
    // list to name two items and prints them on failure.
    const QStringList made = DataRoot(fixture.root()).layOut();
    EXPECT_EQ(made.size(), 2) << made.join(", ").toStdString();
    fixture.start();
    data().OpenShowFile(showFile);
    data().OpenOwners();
    data().OpenDogs();
    // After the restart the three tables match the bytes taken before the child wrote, and the
    // owners' .undo file is gone.
    EXPECT_EQ(tableBytes(), before);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(owners().path().string()) + ".undo"));
}

} // namespace
