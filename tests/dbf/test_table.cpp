/*
 * Tests for dbf::Table, each on a table created in its own temporary directory. Records go in
 * through the cursor (append or edit, set values, then post or cancel) or through the record
 * buffer (blankBuffer, then appendRecord, writeRecord, or queueRecord followed by appendQueued).
 * They come back through the cursor, record views, walks in a tag's order, or the raw file bytes
 * from readBytes. Several tests patch those bytes with writeBytes to plant values or damage that
 * the library must read, repair or refuse. Expected orders and values are worked out by hand from
 * the records each test writes.
 */
#include "TableFixtures.h"
#include "TempDir.h"

#include "dbf/Codepage437.h"
#include "dbf/Error.h"
#include "dbf/Table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <random>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace dbf;

// Fixture giving each test its own temporary directory and a fixed table path inside it.
class TableTest : public ::testing::Test
{
protected:
    TempDir dir;
    std::filesystem::path file = dir / "dogs.dbf";

    // Creates the table at file and opens it read-write. Create refuses an existing file, so a
    // test that calls this twice must remove the file in between, as the looping tests do.
    std::unique_ptr<Table> fresh(FieldList fields = allTypesFields())
    {
        Table::create(file, std::move(fields));
        return Table::open(file);
    }
};

TEST_F(TableTest, EveryFieldTypeRoundTripsThroughTheFile)
{
    {
        auto t = fresh();
        t->append();
        t->setText("NAME", "Zoë Müller");
        t->setNumber("score", 198.5);
        t->setNumber("count", -12);
        t->setDate("born", ymd(2006, 10, 14));
        t->setLogical("active", true);
        t->post();
        t->append();
        t->post(); // a new record is all blanks
    }
    // Reopening after the first table went out of scope proves the values came from the file, not
    // from memory.
    auto t = Table::open(file);
    ASSERT_EQ(t->recordCount(), 2u);
    t->go(1);
    EXPECT_EQ(t->text("name"), "Zoë Müller");
    // raw keeps the stored form: score holds two decimals in six characters, so 198.5 is written
    // "198.50".
    EXPECT_EQ(t->raw("score"), "198.50");
    EXPECT_DOUBLE_EQ(t->number("score"), 198.5);
    EXPECT_EQ(t->text("count"), "-12");
    EXPECT_EQ(t->date("born"), ymd(2006, 10, 14));
    EXPECT_TRUE(t->logical("active"));
    // Field 1 is name; field 0 is the deletion flag, blank for a live record and read as "" once
    // trimmed.
    EXPECT_EQ(t->text(1), "Zoë Müller");
    EXPECT_EQ(t->text(0), "");
    t->go(2);
    // In the blank record, raw shows the 20 spaces of the name, text trims score to "", an empty
    // date has no value and a blank logical reads false.
    EXPECT_EQ(t->raw("name"), std::string(20, ' '));
    EXPECT_EQ(t->text("score"), "");
    EXPECT_FALSE(t->date("born").has_value());
    EXPECT_FALSE(t->logical("active"));
}

TEST_F(TableTest, LogicalValuesReadAsTheDesktopEngineDid)
{
    auto t = fresh();
    for (int i = 0; i < 10; ++i) {
        t->append();
        t->post();
    }
    // The table is closed before the bytes are patched, so no open table holds the file while
    // writeBytes changes it.
    t.reset();
    auto bytes = readBytes(file);
    // The test's layout: a 32-byte header, five 32-byte descriptors and a terminator byte; each
    // record is a deletion flag plus field widths 20, 6, 3, 8 and 1, the last byte being the
    // logical field.
    const std::size_t header = 32 + 32 * 5 + 1, length = 1 + 20 + 6 + 3 + 8 + 1;
    const std::string stored = "TtYyFfNn? ";
    for (std::size_t i = 0; i < stored.size(); ++i)
        bytes[header + i * length + length - 1] = stored[i];
    writeBytes(file, bytes);
    t = Table::open(file);
    std::string truth;
    for (t->first(); !t->eof(); t->next())
        truth += t->logical("active") ? '1' : '0';
    EXPECT_EQ(truth, "1111000000");
    t->go(1);
    t->edit();
    t->setLogical("active", false);
    t->post();
    // Writing false stores "F" whatever byte was there before.
    EXPECT_EQ(t->raw("active"), "F");
}

TEST_F(TableTest, ValuesThatDoNotFitAreCutOrRefused)
{
    auto t = fresh();
    t->append();
    t->setText("name", "A name that is much longer than twenty");
    // Text is cut to the field's 20 characters instead of being refused.
    EXPECT_EQ(t->raw("name"), "A name that is much ");
    try {
        // count is three characters wide, so five digits cannot fit, and the message must name the
        // field.
        t->setNumber("count", 12345);
        FAIL() << "a number wider than its field must be refused";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("count"), std::string::npos) << e.what();
    }
    try {
        // The euro sign has no code page 437 byte; the error carries both the field and the
        // offending character.
        t->setText("name", "Price in €");
        FAIL() << "a character outside code page 437 must be refused";
    } catch (const EncodingError& e) {
        EXPECT_EQ(e.field(), "name");
        EXPECT_EQ(e.character(), "€");
    }
}

TEST_F(TableTest, AddThenCancelLeavesNothingInTheFile)
{
    auto t = fresh();
    const auto before = readBytes(file);
    t->append();
    t->setText("name", "Rex");
    t->cancel();
    EXPECT_EQ(t->recordCount(), 0u);
    EXPECT_TRUE(t->eof());
    t.reset();
    // append and setText change only the buffer, so cancel leaves the file byte for byte as it was
    // created.
    EXPECT_EQ(readBytes(file), before);
}

TEST_F(TableTest, EditThenCancelRestoresTheRecord)
{
    auto t = fresh();
    addRecord(*t, {{"name", "Rex"}});
    t->edit();
    t->setText("name", "Max");
    t->cancel();
    // cancel on an edit brings back the record's stored values.
    EXPECT_EQ(t->text("name"), "Rex");
}

TEST_F(TableTest, CursorStopsAtTheEndsLikeTheDesktopTables)
{
    auto t = fresh();
    // An empty table is at both ends at once, with record number 0.
    EXPECT_TRUE(t->bof());
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->recno(), 0u);
    for (const char* n : {"a", "b", "c"})
        addRecord(*t, {{"name", n}});
    t->first();
    EXPECT_TRUE(t->bof());
    EXPECT_FALSE(t->eof());
    // Moving past either end leaves the cursor on the end record: prior from 1 stays at 1, and
    // next from 3 stays at 3, while last already reports eof.
    t->prior();
    EXPECT_EQ(t->recno(), 1u);
    t->last();
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->recno(), 3u);
    t->next();
    EXPECT_EQ(t->recno(), 3u);
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{1, 2, 3}));
    // go returns false for a record number past the count.
    EXPECT_FALSE(t->go(4));
    EXPECT_TRUE(t->go(2));
    EXPECT_EQ(t->text("name"), "b");
}

TEST_F(TableTest, ShowEntryJumpHeightTagsOrderBySortKeyHeightAndRecord)
{
    using dbf::FieldType;
    auto t = fresh({{"srtkey", FieldType::Character, 3}, {"ob_jmpht", FieldType::Character, 2}});
    // record:            1            2            3           4            5            6
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"020", "16"}, {"010", "??"}, {"020", " 8"}, {"020", "10"}, {"010", " 4"}, {"020", " 8"}};
    for (const auto& [key, height] : rows)
        addRecord(*t, {{"srtkey", key}, {"ob_jmpht", height}});
    t->addTag({"aobjmpht", "srtkey+str(val(ob_jmpht),2,0)+str(recno(),5)"});
    // The third member marks the tag descending, giving the exact reverse, record numbers
    // included.
    t->addTag({"dobjmpht", "srtkey+str(val(ob_jmpht),2,0)+str(recno(),5)", true});
    t->addTag({"SRTKEY", "srtkey+str(recno(),5)"});

    // setOrder matches tag names in any case, as "AOBJMPHT" and "srtkey" show.
    t->setOrder("AOBJMPHT");
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{2, 5, 3, 6, 4, 1}));
    t->setOrder("dobjmpht");
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{1, 4, 6, 3, 5, 2}));
    t->setOrder("srtkey");
    // "010" records 2 and 5 come first, then "020" records 1, 3, 4 and 6, each group by record
    // number.
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{2, 5, 1, 3, 4, 6}));
}

TEST_F(TableTest, TagsOrderByWholeKeyThenRecordInEitherDirection)
{
    using dbf::FieldType;
    auto t = fresh({{"code", FieldType::Character, 3}, {"name", FieldType::Character, 30}});
    // Few distinct values, so that keys share long runs of bytes and tie often.
    std::mt19937 random(11);
    // code uses only the first three parts; name joins up to eleven of all six, so different
    // pieces such as "a"+"b" and "ab" give equal bytes.
    const char* parts[] = {"", "a", "ab", "b", "\x81", "ba"}; // 0x81: a byte above 127
    for (int i = 0; i < 600; ++i) {
        t->blankBuffer();
        t->setText("code", std::string(parts[random() % 3]));
        std::string name;
        for (int k = random() % 12; k > 0; --k)
            name += parts[random() % 6];
        // The bytes are converted from code page 437 to UTF-8 so that setText stores exactly those
        // bytes again.
        t->setText("name", dbf::cp437::toUtf8(name));
        t->appendRecord();
    }
    for (const char* expression : {"code", "name", "code+name", "name+code"}) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(std::string(expression) + (descending ? " descending" : ""));
            // setTags replaces every tag with this one probe, so each pass starts from a single
            // fresh tag.
            t->setTags({{"probe", expression, descending}});
            const auto key = [&](std::uint32_t r) {
                const auto view = t->record(r);
                // Record bytes begin with the deletion flag, so code lies at offsets 1 to 3 and
                // name at 4 to 33.
                const std::string code(view.bytes().substr(1, 3));
                const std::string name(view.bytes().substr(4, 30));
                const std::string e = expression;
                return e == "code"        ? code
                       : e == "name"      ? name
                       : e == "code+name" ? code + name
                                          : name + code;
            };
            std::vector<std::uint32_t> expected(t->recordCount());
            std::iota(expected.begin(), expected.end(), 1u);
            // std::string compares bytes as unsigned char, so 0x81 sorts after every ASCII byte.
            // stable_sort keeps equal keys in record-number order, and the reverse then gives
            // descending keys with ties in descending record numbers.
            std::stable_sort(expected.begin(), expected.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
            if (descending)
                std::reverse(expected.begin(), expected.end());
            // recordsInOrder and a cursor walk are held to the same expectation, so both must read
            // the tag alike.
            ASSERT_EQ(t->recordsInOrder("probe"), expected);
            t->setOrder("probe");
            ASSERT_EQ(walk(*t), expected);
        }
    }
}

TEST_F(TableTest, PartialKeyFindTakesTheFirstMatchAndStaysWhenNoneMatches)
{
    auto t = fresh();
    for (const char* n : {"SMITH", "JONES", "SMALL", "SMITHERS"})
        addRecord(*t, {{"name", n}});
    t->addTag({"name", "upper(name)"});
    t->setOrder("name");
    // find takes the first key in tag order that begins with the text: "SMI" finds SMITH ahead of
    // SMITHERS, and "SM" finds SMALL ahead of both.
    ASSERT_TRUE(t->find("SMI"));
    EXPECT_EQ(t->text("name"), "SMITH");
    ASSERT_TRUE(t->find("SM"));
    EXPECT_EQ(t->text("name"), "SMALL");
    // A failed find leaves the cursor where it was, still on SMALL.
    EXPECT_FALSE(t->find("SMZ"));
    EXPECT_EQ(t->text("name"), "SMALL");
    // seek, unlike find, needs the whole key, so the prefix "SMITHE" fails where "SMITHERS"
    // succeeds.
    EXPECT_FALSE(t->seek("SMITHE"));
    EXPECT_TRUE(t->seek("SMITHERS"));

    t->addTag({"dname", "upper(name)", true});
    t->setOrder("dname");
    ASSERT_TRUE(t->find("SMITH"));
    EXPECT_EQ(t->text("name"), "SMITHERS"); // first in descending order
}

TEST_F(TableTest, EveryWriteKeepsEveryTagInStep)
{
    auto t = fresh();
    t->addTag({"name", "upper(name)"});
    t->addTag({"born", "dtos(born)"});
    t->setOrder("name");
    addRecord(*t, {{"name", "b"}, {"born", "20010101"}});
    addRecord(*t, {{"name", "a"}, {"born", "20020101"}});
    // Record 1 ("b", 2001) is renamed "c" and now follows record 2 ("a"), so the name order
    // becomes 2, 1.
    t->go(1);
    t->edit();
    t->setText("name", "c");
    t->post();
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{2, 1}));
    t->go(2);
    // writeRecord stores the buffer without a call to edit; record 2's 1999 now sorts before
    // record 1's 2001.
    t->setText("born", "19990101");
    t->writeRecord();
    t->setOrder("born");
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{2, 1}));
    t->blankBuffer();
    t->setText("name", "0");
    // appendRecord adds the buffer as record 3 and moves the cursor there; "0" sorts before "A"
    // and "C", giving 3, 2, 1.
    t->appendRecord();
    EXPECT_EQ(t->recno(), 3u);
    t->setOrder("name");
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{3, 2, 1}));
}

TEST_F(TableTest, DeletedRecordsStayVisibleUntilAFilterHidesThemOrAPackRemovesThem)
{
    auto t = fresh();
    for (const char* n : {"a", "b", "c", "d"})
        addRecord(*t, {{"name", n}});
    t->addTag({"name", "upper(name)"});
    t->setOrder("name");
    t->go(2);
    // One toggle deletes record 2; record 3 is set deleted and toggled twice, so it ends deleted
    // again.
    t->toggleDeleted();
    t->go(3);
    t->setDeleted(true);
    t->toggleDeleted();
    t->toggleDeleted();
    EXPECT_TRUE(t->deleted());
    EXPECT_EQ(t->text(0), "*");
    // Deleted records still appear in a walk until something hides them.
    EXPECT_EQ(walk(*t).size(), 4u);

    t->setFilter([](const dbf::RecordView& r) { return !r.deleted(); });
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{1, 4}));
    EXPECT_EQ(t->visibleCount(), 2u);
    // goToVisible counts from zero among the records the filter keeps, so 1 is the second of them:
    // record 4, named "d".
    ASSERT_TRUE(t->goToVisible(1));
    EXPECT_EQ(t->text("name"), "d");
    t->clearFilter();

    // pack drops records 2 and 3 and renumbers the rest, and the tag follows, so find "D" reaches
    // the new record 2.
    t->pack();
    EXPECT_EQ(t->recordCount(), 2u);
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{1, 2}));
    t->go(2);
    EXPECT_EQ(t->text("name"), "d"); // renumbered
    ASSERT_TRUE(t->find("D"));
    EXPECT_EQ(t->recno(), 2u);
    t.reset();
    auto reopened = Table::open(file);
    EXPECT_EQ(reopened->recordCount(), 2u);
}

TEST_F(TableTest, ZapEmptiesTheTableAndKeepsItsFields)
{
    auto t = fresh();
    addRecord(*t, {{"name", "a"}});
    // zap leaves no records but keeps the fields, and the table takes writes again; the reopen
    // shows only the record added afterwards.
    t->zap();
    EXPECT_EQ(t->recordCount(), 0u);
    EXPECT_TRUE(t->eof());
    addRecord(*t, {{"name", "b"}});
    t.reset();
    auto reopened = Table::open(file);
    EXPECT_EQ(reopened->recordCount(), 1u);
    EXPECT_EQ(reopened->fields(), allTypesFields());
}

TEST_F(TableTest, AppendFromMatchesFieldsByNameAndConverts)
{
    using dbf::FieldType;
    const auto source = dir / "old.dbf";
    // Source fields are matched by name in any case: COUNT feeds count, name is cut to 20, score
    // is rescaled, and extra has no target, so it is dropped.
    Table::create(source, {{"COUNT", FieldType::Character, 5},
                           {"name", FieldType::Character, 30},
                           {"score", FieldType::Numeric, 8, 3},
                           {"extra", FieldType::Character, 4}});
    {
        auto s = Table::open(source);
        addRecord(*s, {{"count", " 42"}, {"name", "A very long name for the narrow field"}});
        s->edit();
        s->setNumber("score", 12.345);
        s->post();
        addRecord(*s, {{"name", "Gone"}});
        s->setDeleted(true);
    }
    auto t = fresh();
    EXPECT_EQ(t->appendFrom(source), 2u);
    t->go(1);
    EXPECT_EQ(t->raw("count"), " 42");
    EXPECT_EQ(t->text("name"), "A very long name for");
    // 12.345 with three decimals becomes two decimals in six characters: " 12.35".
    EXPECT_EQ(t->raw("score"), " 12.35");
    EXPECT_FALSE(t->deleted());
    t->go(2);
    // The source record's deletion mark comes across with it.
    EXPECT_TRUE(t->deleted());
    EXPECT_EQ(t->text("name"), "Gone");
    // A blank source score stays blank and does not become zero.
    EXPECT_EQ(t->text("score"), "");
}

TEST_F(TableTest, AppendFromTakesOnlyTheRecordsTheFilterKeeps)
{
    using dbf::FieldType;
    const auto source = dir / "old.dbf";
    Table::create(source, {{"name", FieldType::Character, 30}});
    {
        auto s = Table::open(source);
        for (const char* name : {"Keep one", "Skip", "Keep two"})
            addRecord(*s, {{"name", name}});
    }
    auto t = fresh();
    addRecord(*t, {{"name", "Already"}});
    // The filter sees each source record as a view; only kept records are counted, and they follow
    // the existing record 1.
    const auto kept = t->appendFrom(
        source, [](const dbf::RecordView& old) { return old.text("name").starts_with("Keep"); });
    EXPECT_EQ(kept, 2u);
    ASSERT_EQ(t->recordCount(), 3u);
    EXPECT_EQ(t->record(2).text("name"), "Keep one");
    EXPECT_EQ(t->record(3).text("name"), "Keep two");
}

// Growing a table one record at a time keeps every record and key: the
// buffers grow by half again rather than to the exact size.
TEST_F(TableTest, ManySinglePostsKeepEveryRecordAndKey)
{
    auto t = fresh();
    t->addTag({"byname", "upper(name)"});
    // Names run from N1000 down to N501, so record 500 (i = 499) holds N501.
    for (int i = 0; i < 500; ++i)
        addRecord(*t, {{"name", "N" + std::to_string(1000 - i)}});
    ASSERT_EQ(t->recordCount(), 500u);
    EXPECT_EQ(t->record(500).text("name"), "N501");
    const auto ordered = t->recordsInOrder("byname");
    ASSERT_EQ(ordered.size(), 500u);
    // As text, "N1000" comes before every three-digit name and "N999" after all of them.
    EXPECT_EQ(ordered.front(), 1u) << "N1000 sorts first";
    EXPECT_EQ(ordered.back(), 2u) << "N999 sorts last";
}

TEST_F(TableTest, CopyStructureWritesAnEmptyTableWithTheSameFields)
{
    auto t = fresh();
    addRecord(*t, {{"name", "a"}});
    const auto copy = dir / "copy.dbf";
    t->copyStructureTo(copy);
    auto c = Table::open(copy);
    EXPECT_EQ(c->recordCount(), 0u);
    EXPECT_EQ(c->fields(), t->fields());
    // Equal record lengths confirm the copied fields have the same widths.
    EXPECT_EQ(c->recordLength(), t->recordLength());
}

TEST_F(TableTest, CreateRefusesAnExistingFileAndLeavesItAsItWas)
{
    // An empty file and a three-byte file both count as existing, and neither may be overwritten.
    for (const std::vector<char>& existing :
         {std::vector<char>{}, std::vector<char>{'o', 'l', 'd'}}) {
        writeBytes(file, existing);
        try {
            Table::create(file, allTypesFields());
            FAIL() << "created over an existing file";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("dogs.dbf: a file of that name exists"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(readBytes(file), existing);
        // Only the original file may remain, so a refused create leaves no temporary behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  1)
            << "a temporary is left beside the table";
    }
}

TEST_F(TableTest, PackAndZapWriteUnderTemporaryNamesOfTheirOwn)
{
    auto t = fresh();
    addRecord(*t, {{"name", "a"}});
    // What a pack killed by an earlier version, or another program, left.
    const auto stale = dir / "dogs.dbf.new";
    // The stale file sits under a name a temporary might have used; pack and zap must leave its
    // bytes alone.
    writeBytes(stale, {'s', 't', 'a', 'l', 'e'});
    t->setDeleted(true);
    t->pack();
    addRecord(*t, {{"name", "b"}});
    t->zap();
    EXPECT_EQ(readBytes(stale), (std::vector<char>{'s', 't', 'a', 'l', 'e'}));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only the table and the stale file remain, so pack and zap removed their own temporaries.
    EXPECT_EQ(names, (std::vector<std::string>{"dogs.dbf", "dogs.dbf.new"}));
}

TEST_F(TableTest, ASecondOpenIsRefusedInThisProcessAndAnother)
{
    auto t = fresh();
    // While t is open, a second open is refused in either access mode.
    EXPECT_THROW(Table::open(file), InUseError);
    EXPECT_THROW(Table::open(file, Table::Access::ReadOnly), InUseError);
#ifndef _WIN32 // another process: fork
    const pid_t child = fork();
    // The child reports through its exit code: 3 for an InUseError naming the file, 4 for one that
    // does not, 5 for any other exception, 0 if the open succeeded.
    if (child == 0) {
        try {
            Table::open(file);
            _exit(0);
        } catch (const InUseError& e) {
            _exit(std::string(e.what()).find("dogs.dbf") != std::string::npos ? 3 : 4);
        } catch (...) {
            _exit(5);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);
#endif
    t.reset();
    // Closing the first table frees the file for a new open.
    EXPECT_NO_THROW(Table::open(file));
}

TEST_F(TableTest, FieldNamesAreWrittenInLowerCaseAndMatchedInAnyCase)
{
    using dbf::FieldType;
    auto t = fresh({{"Owner_ID", FieldType::Character, 5}});
    const auto bytes = readBytes(file);
    // The first descriptor starts at offset 32, and the mixed-case name is stored in lower case.
    EXPECT_EQ(std::string(bytes.data() + 32, 8), "owner_id");
    EXPECT_EQ(bytes[29], 0x01);
    EXPECT_EQ(bytes[0], 0x03);
    EXPECT_EQ(bytes.back(), 0x1A);
    // Lookups ignore case and return -1 for an unknown name.
    EXPECT_EQ(t->fieldIndex("OWNER_id"), 0);
    EXPECT_EQ(t->fieldIndex("nope"), -1);
}

// One way to damage a table: a case name, a change to the file bytes, and text the error message
// must contain.
struct Damage {
    const char* name;
    std::function<void(std::vector<char>&)> harm;
    const char* fault;
};

class DamagedTable : public ::testing::TestWithParam<Damage>
{
};

// Each case harms a valid two-record table; the open must throw an Error whose message names both
// the file and the fault.
TEST_P(DamagedTable, IsRefusedWithAMessageNamingTheFileAndTheFault)
{
    TempDir dir;
    const auto file = dir / "hurt.dbf";
    {
        Table::create(file, allTypesFields());
        auto t = Table::open(file);
        addRecord(*t, {{"name", "Rex"}});
        addRecord(*t, {{"name", "Max"}});
    }
    auto bytes = readBytes(file);
    GetParam().harm(bytes);
    writeBytes(file, bytes);
    try {
        Table::open(file);
        FAIL() << "opened a damaged file";
    } catch (const Error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("hurt.dbf"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedTable,
    ::testing::Values(Damage{"ShortFile", [](auto& b) { b.resize(20); }, "too short"},
                      Damage{"RecordLengthDisagrees", [](auto& b) { b[10] = 99; }, "disagrees"},
                      Damage{"UnknownType", [](auto& b) { b[32 + 11] = 'M'; }, "unknown type"},
                      Damage{"CountLargerThanData", [](auto& b) { b[4] = 9; }, "holds only"},
                      Damage{"NoTerminator", [](auto& b) { b[32 + 5 * 32] = 'x'; }, "terminator"},
                      Damage{"HeaderLengthBeyondFile", [](auto& b) { b[9] = 0x7F; },
                             "larger than the file"},
                      // Without fields the end-of-file byte would count as a record.
                      Damage{"NoFields", [](auto& b) { b[32] = 0x0D; }, "no fields"}),
    [](const auto& info) { return info.param.name; });

TEST_F(TableTest, AHeaderCountBehindTheRecordsIsRepairedOnAWritableOpen)
{
    {
        auto t = fresh();
        for (const char* n : {"a", "b", "c"})
            addRecord(*t, {{"name", n}});
    }
    auto bytes = readBytes(file);
    bytes[4] = 1; // as if killed before the header counted records 2 and 3
    writeBytes(file, bytes);
    {
        auto readOnly = Table::open(file, Table::Access::ReadOnly);
        // A read-only open counts the three records actually present and reports the header's
        // count of 1 through repairedFrom, without writing.
        EXPECT_EQ(readOnly->recordCount(), 3u);
        EXPECT_EQ(readOnly->repairedFrom(), 1u);
    }
    EXPECT_EQ(readBytes(file)[4], 1) << "a read-only open never writes";
    {
        // A writable open rewrites the header, so the next open has nothing to report.
        auto t = Table::open(file);
        EXPECT_EQ(t->repairedFrom(), 1u);
        t->last();
        EXPECT_EQ(t->text("name"), "c");
    }
    auto t = Table::open(file);
    EXPECT_FALSE(t->repairedFrom().has_value());
    EXPECT_EQ(t->recordCount(), 3u);
}

TEST_F(TableTest, AFileHoldingMoreRecordsThanTheHeaderCanCountIsRefusedAndLeftAlone)
{
    using dbf::FieldType;
    // One single-character field plus the deletion flag makes each record two bytes long.
    fresh({{"flag", FieldType::Character, 1}}).reset();
    // Two-byte records: 2^32 of them are 8 GiB, made as a sparse file.
    const std::uint64_t size = 32 + 32 + 1 + 2 * (std::uint64_t(1) << 32) + 1;
    std::filesystem::resize_file(file, size);
    for (const auto access : {Table::Access::ReadWrite, Table::Access::ReadOnly}) {
        try {
            Table::open(file, access);
            FAIL() << "opened a file whose record count does not fit the header";
        } catch (const Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("dogs.dbf"), std::string::npos) << message;
            EXPECT_NE(message.find("more than a table can count"), std::string::npos) << message;
        }
        // The refusal must leave the file's size unchanged in both access modes.
        EXPECT_EQ(std::filesystem::file_size(file), size);
    }
}

TEST_F(TableTest, AppendFromTurnsTextIntoDatesAndBlanksWhatIsNoDate)
{
    using dbf::FieldType;
    const auto source = dir / "old.dbf";
    Table::create(source, {{"born", FieldType::Character, 10}});
    {
        auto s = Table::open(source);
        // "20061014" becomes a date, while the empty text and "14.10.2006" are not in that form
        // and leave the date blank, eight spaces.
        for (const char* born : {"20061014", "", "14.10.2006"})
            addRecord(*s, {{"born", born}});
    }
    auto t = fresh();
    ASSERT_EQ(t->appendFrom(source), 3u);
    EXPECT_EQ(t->record(1).date("born"), ymd(2006, 10, 14));
    EXPECT_EQ(t->record(2).raw("born"), "        ");
    EXPECT_EQ(t->record(3).raw("born"), "        ");
}

// Field names are code page 437 in the file, UTF-8 in the program, and use the
// whole name area of a descriptor, 11 bytes.
class FieldNames : public TableTest
{
protected:
    // Offset of the first field descriptor, where its name begins.
    static constexpr std::size_t kNameArea = 32;

    std::string storedName(const std::filesystem::path& path) const
    {
        const auto bytes = readBytes(path);
        // strnlen stops at a zero byte or after 11 bytes, so a name filling all 11 needs no
        // terminating zero.
        return std::string(bytes.data() + kNameArea, strnlen(bytes.data() + kNameArea, 11));
    }
};

TEST_F(FieldNames, AreReadAsUtf8AndWrittenBackAsCodePage437OnEveryRewrite)
{
    using dbf::FieldType;
    // A five-byte code page 437 name, expected to read as "größe", and an eleven-byte ASCII name
    // that fills the name area.
    for (const std::string& stored : {std::string("gr\x94\xe1"
                                                  "e"),
                                      std::string("abcdefghijk")}) {
        SCOPED_TRACE(stored);
        std::filesystem::remove(file);
        // The placeholder "xxxxx" is overwritten by memcpy with the stored name bytes before the
        // reopen.
        fresh({{"xxxxx", FieldType::Character, 4}, {"other", FieldType::Character, 2}}).reset();
        auto bytes = readBytes(file);
        std::memcpy(bytes.data() + kNameArea, stored.data(), stored.size());
        writeBytes(file, bytes);

        auto t = Table::open(file);
        const std::string name = stored.size() == 11 ? stored : "größe";
        EXPECT_EQ(t->fields()[0].name, name);
        // A mixed-case form must still find the field, with case ignored for the letters.
        EXPECT_EQ(t->fieldIndex(stored.size() == 11 ? "ABCDEFGHIJK" : "GRößE"), 0);
        addRecord(*t, {{name, "x"}});
        // copyStructureTo, pack and zap each write the header anew, and after every one the name
        // bytes must match the stored code page 437 bytes.
        t->copyStructureTo(dir / "copy.dbf");
        EXPECT_EQ(storedName(dir / "copy.dbf"), stored);
        std::filesystem::remove(dir / "copy.dbf");
        t->pack();
        EXPECT_EQ(storedName(file), stored);
        t->zap();
        EXPECT_EQ(storedName(file), stored);
    }
}

TEST_F(FieldNames, ThatCodePage437CannotHoldOrTooLongAreRefused)
{
    using dbf::FieldType;
    // A character code page 437 lacks, twelve characters for an 11-byte area, and an empty name
    // are each refused, leaving no file.
    for (const char* name : {"price€", "abcdefghijkl", ""}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Table::create(file, {{name, FieldType::Character, 4}}), Error);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

// Many records at once are sorted into the tags afresh, few are placed one by
// one: either way every tag orders the old and the new records together.
TEST_F(TableTest, AppendFromKeepsTheTagsInOrderForFewAndManyRecords)
{
    // A batch of 3 and one of 500 exercise the two ways of placing appended records that the
    // comment above describes.
    for (const int appended : {3, 500}) {
        const auto source = dir / ("batch" + std::to_string(appended) + ".dbf");
        Table::create(source, {{"name", dbf::FieldType::Character, 20}});
        {
            auto s = Table::open(source);
            // (i * 7919) % 1000 scatters the names so the source is not already in order; upper
            // does not change "N" plus digits, so plain text order must agree with the tag.
            for (int i = 0; i < appended; ++i)
                addRecord(*s, {{"name", "N" + std::to_string((i * 7919) % 1000)}});
        }
        auto t = fresh();
        t->addTag({"byname", "upper(name)"});
        addRecord(*t, {{"name", "N500"}});
        t->appendFrom(source);
        t->setOrder("byname");
        std::vector<std::string> names;
        for (std::uint32_t recno : walk(*t))
            names.push_back(t->record(recno).text("name"));
        ASSERT_EQ(names.size(), std::size_t(appended + 1)) << appended;
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << appended;
        // Closing and removing the table lets fresh create it again on the next pass.
        t.reset();
        std::filesystem::remove(file);
    }
}

// Records queued and appended at once reach the file in one write: all of
// them, tagged and counted, or (when the write fails) none, still queued.
TEST_F(TableTest, QueuedRecordsAreAppendedTogether)
{
    auto t = fresh();
    t->addTag({"byname", "upper(name)"});
    for (const char* name : {"Cy", "Al", "Bo"}) {
        t->blankBuffer();
        t->setText("name", name);
        // queueRecord holds the buffer's record back, and the count stays 0 until appendQueued.
        t->queueRecord();
    }
    EXPECT_EQ(t->recordCount(), 0u) << "nothing before the append";
    EXPECT_EQ(t->appendQueued(), 3u);
    // appendQueued returns how many it appended and empties the queue, so a second call appends
    // none.
    EXPECT_EQ(t->appendQueued(), 0u) << "the queue is empty afterwards";
    t->setOrder("byname");
    // Cy, Al and Bo became records 1, 2 and 3, so name order is 2, 3, 1.
    EXPECT_EQ(walk(*t), (std::vector<std::uint32_t>{2, 3, 1}));
    t.reset();
    // Reopening confirms that all three reached the file.
    EXPECT_EQ(Table::open(file)->recordCount(), 3u);
}
