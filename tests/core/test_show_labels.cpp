/*
 * Checks each label module against show 1, built by a fixture with entries (some marked deleted)
 * and owners. It covers the label lists per trial choice, the sheet-count texts, the numbers-only
 * armband layout, one address label per owner, check-in envelopes and where return labels may
 * start. The last test prints through the command line and reads the PDFs back, checking that text
 * is present and where one label lands on the page.
 */
#include "CliRun.h"
#include "DataRootFixture.h"
#include "PdfText.h"

#include "labels/AddressLabels.h"
#include "labels/ArmbandLabels.h"
#include "labels/CheckInLabels.h"
#include "print/LabelSheetTexts.h"
#include "storage/Preferences.h"
#include "storage/TableSchemas.h"

#include "dbf/Table.h"

#include <QFile>

#include <gtest/gtest.h>

// The label runs of a show: armbands, entry addresses, return addresses and
// check-in envelopes.

namespace
{

struct Entry {
    const char* first;
    const char* last;
    const char* ownerId;
    const char* arm;
    const char* dog;
    QStringList flags;
    // A deleted entry is marked after it is posted, so the record exists but carries the deleted
    // flag.
    bool deleted = false;
};

class ShowLabelsTest : public ::testing::Test
{
protected:
    ShowLabelsTest()
    {
        fixture.addShowDates(1, QDate(2026, 3, 6), 3);
        data().CreateShowEntryTable(1, "03/06/2026");
    }

    Tdmod& data() { return fixture.data(); }

    void add(const Entry& e)
    {
        dbf::Table& entries = *data().TzDbf1();
        entries.append();
        entries.setText("first", e.first);
        entries.setText("last", e.last);
        entries.setText("owner_id", e.ownerId);
        entries.setText("arm", e.arm);
        entries.setText("dog", e.dog);
        // The registration comes from the trimmed armband, so "  101" gives "DN101".
        entries.setText("reg", "DN" + QString(e.arm).trimmed().toStdString());
        for (const QString& flag : e.flags)
            entries.setLogical(flag.toStdString(), true);
        entries.post();
        if (e.deleted)
            entries.setDeleted(true);
    }

    void addOwner(const char* id, const char* first, const char* last, const char* city)
    {
        data().OpenOwners();
        dbf::Table& owners = *data().Owners();
        owners.append();
        owners.setText("owner_id", id);
        owners.setText("first", first);
        owners.setText("last", last);
        // Every owner gets the address "1 <city> Rd", in NY, zip 12180.
        owners.setText("address", std::string("1 ") + city + " Rd");
        owners.setText("city", city);
        owners.setText("state", "NY");
        owners.setText("zip", "12180");
        owners.post();
    }

    QString pdf(const QString& name) const { return fixture.root() + u'/' + name; }

    DataRootFixture fixture;
};

TEST_F(ShowLabelsTest, ArmbandLabelsPerEntryForEachTrialChoice)
{
    add({"Ann", "Lee", "00001", "  101", "Rex", {"t1orna", "t3rrna"}});
    add({"Bo", "Ray", "00002", "  102", "Fly", {"t2orna"}});
    add({"Cy", "Orr", "00003", "  103", "Gone", {"t1orna"}, true});
    struct Case {
        int trial;
        QStringList armbands; // in owner-name order: Lee, Ray
    };
    // Trial 0 gives one label per live entry. kEachTrial gives one for each trial entered, so
    // Ann's entries in trials 1 and 3 give two 101s. A trial number gives only the entries of that
    // trial. The deleted 103 never gets a label.
    const Case cases[] = {
        {0, {"  101", "  102"}}, {ArmbandLabels::kEachTrial, {"  101", "  101", "  102"}},
        {1, {"  101"}},          {2, {"  102"}},
        {3, {"  101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trial);
        ArmbandLabels::Options options;
        options.trial = c.trial;
        const auto list = ArmbandLabels::labelList(data(), options);
        QStringList armbands;
        for (int row = 0; row < list->rowCount(); ++row)
            armbands << list->text(row, "armband");
        EXPECT_EQ(armbands, c.armbands) << "deleted entries get no label";
    }
    ArmbandLabels::Options options;
    options.trial = ArmbandLabels::kEachTrial;
    const auto list = ArmbandLabels::labelList(data(), options);
    EXPECT_EQ(list->text(0, "owner"), "Ann Lee");
    EXPECT_EQ(list->text(0, "reg"), "DN101");
    // Returns the number of records written to the armband work table: 3, one per label.
    EXPECT_EQ(ArmbandLabels::writeWorkFile(data(), *list), 3);
    const auto work =
        dbf::Table::open(data().root().tableFile(TableSchemas::ArmbandLabels()).toStdString(),
                         dbf::Table::Access::ReadOnly);
    EXPECT_EQ(work->recordCount(), 3u);
    EXPECT_EQ(work->record(3).text("armband"), "  102");

    EXPECT_EQ(ArmbandLabels::countCaptions(3).last(), "Trial # 3 entries only");
}

TEST_F(ShowLabelsTest, CountTextsSayHowManySheets)
{
    struct Case {
        int labels;
        const char* sheets;
        const char* lastSheet;
    };
    // With 30 labels a sheet, 61 labels need 3 sheets and the last uses 1. Exactly full sheets, 30
    // or 60, leave lastSheet empty.
    const Case cases[] = {
        {61, "You will need 3 sheets of labels", "The last sheet will use 1 label"},
        {62, "You will need 3 sheets of labels", "The last sheet will use 2 labels"},
        {30, "You will need 1 sheet of labels", ""},
        {60, "You will need 2 sheets of labels", ""},
        {7, "You will need 1 sheet of labels", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels);
        const LabelSheetTexts texts = ArmbandLabels::sheetTexts(c.labels, 30);
        // Two spaces before "Records".
        EXPECT_EQ(texts.count, "Your Database contains " + QString::number(c.labels) + "  Records");
        EXPECT_EQ(texts.sheets, c.sheets);
        EXPECT_EQ(texts.lastSheet, c.lastSheet);
    }
    EXPECT_EQ(EntryAddressLabels::sheetTexts(31).lastSheet, "The last sheet will use 1 label");
    // Address labels pad the sheet count to two characters: "need  1 sheet".
    EXPECT_EQ(EntryAddressLabels::sheetTexts(30).sheets, "You will need  1 sheet of labels");
    EXPECT_EQ(EntryAddressLabels::sheetTexts(60).lastSheet, "");
    // Button 5 on a three-column sheet: (5-1)/3+1 = 2 and (5-1)%3+1 = 2.
    EXPECT_EQ(LabelSheets::positionOfButton(5, 3), (LabelPosition{2, 2}));
}

TEST_F(ShowLabelsTest, TheNumbersOnlyLayoutTakesNumericalOrderAndNothingElse)
{
    ArmbandLabels::Options options;
    options.order = ArmbandLabels::Order::Numerical;
    options.registration = false;
    options.ownerName = false;
    // Numbers only needs numerical order, no registration, no owner name and no call name, on the
    // 30-per-page stock. The layout is then a single item with a font above 50 points.
    EXPECT_TRUE(ArmbandLabels::numbersOnly(options));
    EXPECT_EQ(ArmbandLabels::layout(options).items().size(), 1u);
    EXPECT_GT(ArmbandLabels::layout(options).items().front().font.pointSizeF(), 50);
    options.size = ArmbandLabels::Size::TenPerPage;
    EXPECT_FALSE(ArmbandLabels::numbersOnly(options)) << "only on the 30-per-page stock";
    options.size = ArmbandLabels::Size::ThirtyPerPage;
    options.order = ArmbandLabels::Order::OwnerName;
    EXPECT_FALSE(ArmbandLabels::numbersOnly(options));
    options.order = ArmbandLabels::Order::Numerical;
    options.callName = true;
    EXPECT_FALSE(ArmbandLabels::numbersOnly(options));
}

TEST_F(ShowLabelsTest, OneAddressLabelPerOwnerAndBlankLinesForAnOwnerNotOnFile)
{
    addOwner("00001", "Ann", "Lee", "Troy");
    addOwner("00002", "Bo", "Ray", "Albany");
    add({"Ann", "Lee", "00001", "  101", "Rex", {"t1orna"}});
    add({"Ann", "Lee", "00001", "  102", "Fly", {"t1orna"}});
    add({"Ann", "Lee", "00001", "  103", "Zip", {"t1orna"}});
    add({"Cy", "Orr", "00099", "  104", "Lost", {"t1orna"}});
    const auto list = EntryAddressLabels::labelList(data());
    // Labels are grouped by owner id, so Ann's three entries give one label. Cy's id 00099 has no
    // owner record.
    ASSERT_EQ(list->rowCount(), 2) << "three entries of one owner give one label";
    EXPECT_EQ(list->text(0, "name"), "Ann Lee");
    EXPECT_EQ(list->text(0, "cityline"), "Troy, NY   12180");
    EXPECT_EQ(list->text(1, "name"), "Cy Orr");
    // The owner not on file keeps the name from the entry, but the address lines are blank.
    EXPECT_EQ(list->text(1, "address"), "") << "not the address of the owner read before";
    EXPECT_EQ(list->text(1, "cityline"), "");
}

TEST_F(ShowLabelsTest, CheckInRecordsHoldUpToFiveDogs)
{
    // Seven entries for Ann and three for Bo, armbands padded to five characters.
    for (int i = 1; i <= 7; ++i)
        add({"Ann",
             "Lee",
             "00001",
             qPrintable(QString::number(100 + i).rightJustified(5)),
             qPrintable("Dog " + QString::number(i)),
             {"t1orna"}});
    for (int i = 1; i <= 3; ++i)
        add({"Bo",
             "Ray",
             "00002",
             qPrintable(QString::number(200 + i).rightJustified(5)),
             qPrintable("Pup " + QString::number(i)),
             {"t1orna"}});
    const auto envelopes = CheckInLabels::envelopes(data());
    ASSERT_EQ(envelopes->rowCount(), 2);
    EXPECT_EQ(envelopes->text(0, "owner"), "Lee, Ann");
    // Each dog slot holds the armband, two spaces and the dog's name.
    EXPECT_EQ(envelopes->text(0, "dog1"), "  101  Dog 1");
    EXPECT_EQ(envelopes->text(0, "dog5"), "  105  Dog 5") << "the sixth and seventh are left out";
    EXPECT_EQ(envelopes->text(1, "dog3"), "  203  Pup 3");
    EXPECT_EQ(envelopes->text(1, "dog4"), "");

    // Writing twice still leaves one record per owner.
    CheckInLabels::writeWorkFile(data(), *envelopes);
    CheckInLabels::writeWorkFile(data(), *envelopes);
    const auto work =
        dbf::Table::open(data().root().tableFile(TableSchemas::CheckInEnvelopes()).toStdString(),
                         dbf::Table::Access::ReadOnly);
    EXPECT_EQ(work->recordCount(), 2u) << "emptied at the start of every run";
}

TEST_F(ShowLabelsTest, ReturnLabelsStartInsideTheSheet)
{
    using ReturnLabels::Size;
    // The 80-per-page stock accepts up to row 20 and column 4; the 30-per-page stock accepts up to
    // row 10 and column 3.
    EXPECT_EQ(ReturnLabels::start(Size::EightyPerPage, 21, 1).message(), ReturnLabels::kTooFar);
    EXPECT_TRUE(ReturnLabels::start(Size::EightyPerPage, 20, 4));
    EXPECT_EQ(ReturnLabels::start(Size::EightyPerPage, 1, 5).message(), ReturnLabels::kTooFar);
    EXPECT_EQ(ReturnLabels::start(Size::ThirtyPerPage, 11, 1).message(), ReturnLabels::kTooFar);
    EXPECT_EQ(ReturnLabels::start(Size::ThirtyPerPage, 1, 4).message(), ReturnLabels::kTooFar);

    SecretaryInfo secretary{"Jo Dee", "9 Main St", "Troy ", "NY", "12180", {}, {}};
    // The city is trimmed before the comma: "Troy " becomes "Troy, NY    12180".
    EXPECT_EQ(ReturnLabels::lines(secretary).last(), "Troy, NY    12180");
}

// The command line writes the labels where the stock puts them.
TEST_F(ShowLabelsTest, TheLabelPdfsCarryTheLabelsOnTheirStocks)
{
    addOwner("00001", "Ann", "Lee", "Troy");
    add({"Ann", "Lee", "00001", "  101", "Rex", {"t1orna"}});
    add({"Ann", "Lee", "00001", "  102", "Fly", {"t1orna"}});
    // Stops the fixture's data module before the command line works on the same data root.
    fixture.stop();
    const QStringList base{"--data-dir", fixture.root(), "print"};

    const CliRun armbands =
        runCli(base + QStringList{"armband-labels", "--show", "1", "--start-row", "2",
                                  "--start-col", "2", "--pdf", pdf("arm.pdf")});
    ASSERT_EQ(armbands.exitCode, 0) << armbands.err.toStdString();
    const PdfWords words = pdfWords(pdf("arm.pdf"));
    const PdfWord* first = words.find("101");
    ASSERT_NE(first, nullptr);
    // Row 2, column 2 of Avery 5160: 74.6 mm from the left, 38.1 mm down.
    EXPECT_GT(first->xMin, 74.6 / 25.4 * 72);
    EXPECT_LT(first->xMin, (74.6 + 66.7) / 25.4 * 72);
    EXPECT_GT(first->yMin, 38.1 / 25.4 * 72);
    EXPECT_LT(first->yMin, (38.1 + 25.4) / 25.4 * 72);
    EXPECT_NE(words.find("Lee"), nullptr);

    const CliRun checkIn =
        runCli(base + QStringList{"checkin-labels", "--show", "1", "--pdf", pdf("check.pdf")});
    ASSERT_EQ(checkIn.exitCode, 0) << checkIn.err.toStdString();
    EXPECT_TRUE(pdfText(pdf("check.pdf")).contains("Lee, Ann"));

    const CliRun returns = runCli(base + QStringList{"return-labels", "--show", "1", "--start-row",
                                                     "21", "--pdf", pdf("r.pdf")});
    // Row 21 is past the sheet, so the command fails and reports kTooFar.
    EXPECT_NE(returns.exitCode, 0);
    EXPECT_TRUE(returns.err.contains(ReturnLabels::kTooFar)) << returns.err.toStdString();
}

} // namespace
