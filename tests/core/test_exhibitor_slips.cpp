/*
 * Checks which entries ExhibitorSlips::slipList picks for a Selection, what text each slip row
 * carries, and what the command line prints. The fixture gives show 1 a date, club and secretary
 * preferences, two owners and six entries, one of them deleted. column() then runs slipList and
 * reads one field from every row, in list order. The command-line test stops the fixture so that a
 * separate run of the program reads the same data directory and writes a PDF. That run is judged
 * by the PDF's text and by its exit code.
 */
#include "CliRun.h"
#include "DataRootFixture.h"
#include "PdfText.h"

#include "communication/ExhibitorSlips.h"

#include "dbf/Table.h"

#include <QFile>

#include <gtest/gtest.h>

// The printed confirmation slips: which entries get one, what each says,
// and the pages the command line writes.

namespace
{

using ExhibitorSlips::Selection;
using ExhibitorSlips::Which;

class ExhibitorSlipsTest : public ::testing::Test
{
protected:
    ExhibitorSlipsTest()
    {
        // Show 1 gets its dates and entry table before any entry is appended; the slip headings
        // read their trial date from here, as in 'Trial #1  Sat 04/10/2027'.
        fixture.addShowDates(1, QDate(2027, 4, 10), 2);
        data().CreateShowEntryTable(1, "04/10/2027");
        // The secretary line on every slip is built from these values, and the write must succeed
        // for the later checks to mean anything.
        EXPECT_TRUE(data().preferences().writeMany(
            {PreferenceKeys::clubName.with("Riverbend Dog Club"),
             PreferenceKeys::secretaryName.with("Ann Lee"),
             PreferenceKeys::address.with("1 Elm St"), PreferenceKeys::city.with("Ely"),
             PreferenceKeys::state.with("MN"), PreferenceKeys::zip.with("55731"),
             PreferenceKeys::phone.with("555-0100"),
             PreferenceKeys::email.with("ann@example.com")}));
        data().OpenOwners();
        dbf::Table& owners = *data().Owners();
        // Only owners 00001 and 00002 exist, so Cole's 00009 further down names no owner at all.
        for (const auto& [id, address, city] : {std::tuple{"00001", "12 Oak Rd", "Duluth"},
                                                std::tuple{"00002", "9 Pine Ave", "Mora"}}) {
            owners.append();
            owners.setText("owner_id", id);
            owners.setText("address", address);
            owners.setText("city", city);
            owners.setText("state", "MN");
            owners.setText("zip", "55802");
            owners.post();
        }
        // Record numbers 1 to 6; names order: Baker (3, 5), Cole (6),
        // Smith (1, 2, 4).
        add("Smith", "00001", "NUR1", "Ash",
            {"printit", "prepaidcat", "t1orna", "t1rrna", "t2rrab"}, "Crate space");
        add("Smith", "00001", "NUR2", "Birch", {}, "Not printed");
        add("Baker", "00002", "NUR1", "Ash", {});
        add("Smith", "00001", "NUR3", "Cedar", {});
        // Marks the record just posted, Smith's NUR3 (record 4), as deleted, so no selection may
        // return Cedar.
        entries().setDeleted(true);
        // Records 5 and 6 both have a blank registration, which the one-dog case must not treat as
        // one shared dog.
        add("Baker", "00002", "", "Dune", {"printit"}, "Blank reg");
        add("Cole", "00009", "", "Elm", {});
    }
    Tdmod& data() { return fixture.data(); }
    dbf::Table& entries() { return *data().TzDbf1(); }
    void add(const char* last, const char* owner, const char* reg, const char* dog,
             const QStringList& flags, const char* notes = "")
    {
        entries().append();
        entries().setText("first", "Pat");
        entries().setText("last", last);
        entries().setText("owner_id", owner);
        entries().setText("reg", reg);
        entries().setText("dog", dog);
        entries().setText("notes", notes);
        // The armband grows with the record count, so each added entry gets its own armband text.
        entries().setText("arm", "1" + std::to_string(entries().recordCount() + 1));
        for (const QString& flag : flags)
            entries().setLogical(flag.toStdString(), true);
        entries().post();
    }
    // Rows come back in slipList's own order, so the expected lists below also test its sorting.
    QStringList column(const Selection& selection, const QString& field)
    {
        const auto list = ExhibitorSlips::slipList(data(), selection);
        QStringList values;
        for (int row = 0; row < list->rowCount(); ++row)
            values << list->text(row, field);
        return values;
    }
    QString path(const char* name) const
    {
        return QString::fromStdString((fixture.dir / name).string());
    }

    DataRootFixture fixture;
};

TEST_F(ExhibitorSlipsTest, TheChoiceDecidesWhichEntriesGetASlip)
{
    // The second Selection value is a record number: owner cases take that record's owner_id, dog
    // cases its reg. Record 2 is Smith's, so only Ash and Birch remain once Cedar is deleted.
    // Record 3 is Baker's NUR1, which also matches Smith's record 1. Record 6 has a blank reg and
    // matches only itself. Record 4 is deleted and yields nothing.
    const struct {
        const char* name;
        Selection selection;
        QStringList dogs;
    } cases[] = {
        {"all entries in name order, the deleted one left out",
         {Which::AllEntries, 0},
         {"Ash", "Dune", "Elm", "Ash", "Birch"}},
        {"one owner: Smith's live entries", {Which::OneOwner, 2}, {"Ash", "Birch"}},
        {"one owner: Baker's", {Which::OneOwner, 3}, {"Ash", "Dune"}},
        {"one dog: both entries of NUR1", {Which::OneDog, 3}, {"Ash", "Ash"}},
        {"one dog: a blank registration picks that entry alone", {Which::OneDog, 6}, {"Elm"}},
        {"one dog: a dog whose only entry is deleted", {Which::OneDog, 4}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(column(c.selection, "title"), c.dogs) << c.name;
}

TEST_F(ExhibitorSlipsTest, WhatEachSlipSays)
{
    // The third Selection value turns the pre-paid line on; the last check below shows it blank on
    // every slip without it.
    const Selection all{Which::AllEntries, 0, true};
    const struct {
        const char* field;
        QStringList values; // Baker Ash, Baker Dune, Cole Elm, Smith Ash, Smith Birch
    } cases[] = {
        {"notes", {"", "Blank reg", "", "Crate space", ""}},
        {"prepaid",
         {"Pre-Paid Catalog:  No", "Pre-Paid Catalog:  No", "Pre-Paid Catalog:  No",
          "Pre-Paid Catalog:  Yes", "Pre-Paid Catalog:  No"}},
        // Cole's owner ID names no owner: blank, not the owner the table stands on.
        {"street", {"9 Pine Ave", "9 Pine Ave", "", "12 Oak Rd", "12 Oak Rd"}},
        {"town",
         {"Mora, MN     55802", "Mora, MN     55802", "", "Duluth, MN     55802",
          "Duluth, MN     55802"}},
        {"t1head", QStringList(5, "Trial #1  Sat 04/10/2027")},
        {"t3head", QStringList(5, "")},
        {"t1c1", {"", "", "", "(Ob) Novice A", ""}},
        {"t1c2", {"", "", "", "(R) Rally Novice A", ""}},
        {"t2c1", {"", "", "", "(R) Rally Advanced B", ""}},
        {"contact",
         QStringList(5, "Any Errors?  Please CONTACT the Show Secretary  as soon as possible.")},
        {"secretary",
         QStringList(5, "Ann Lee   ann@example.com   555-0100   1 Elm St,  Ely, MN  55731")},
        {"jumps", QStringList(5, "")},
    };
    // Leaves the owners table on Baker's owner, so a slip that borrowed the current owner would
    // wrongly show Mora for Cole.
    data().Owners()->go(2);
    for (const auto& c : cases)
        EXPECT_EQ(column(all, c.field), c.values) << c.field;
    // Without the third value set, no slip gets the pre-paid text, not even Smith's Ash, which has
    // prepaidcat set.
    EXPECT_EQ(column({Which::AllEntries, 0, false}, "prepaid"), QStringList(5, ""));
}

TEST_F(ExhibitorSlipsTest, TheCommandLinePrintsOneOwnersSlipsThreeToAPage)
{
    // Stopping the fixture first lets the separate program run open the data directory itself.
    fixture.stop();
    const QString pdf = path("slips.pdf");
    const QStringList base{"--data-dir", fixture.root(), "print", "slips", "--show", "1"};
    // Owner 00001 has two live entries, Ash and Birch, so both slips fit on one page.
    const CliRun run = runCli(base + QStringList{"--owner", "00001", "--prepaid", "--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count(u'\f'), 1) << "two slips on one page";
    // simplified() on both sides lets the run of spaces in the printed heading match the single
    // spaces expected.
    for (const char* expected :
         {"Riverbend Dog Club", "Classes Entered:", "Crate space", "Pre-Paid Catalog:  Yes",
          "Trial #1 Sat 04/10/2027", "(R) Rally Advanced B", "12 Oak Rd", "Birch"})
        EXPECT_TRUE(text.simplified().contains(QString(expected).simplified()))
            << expected << "\n"
            << text.toStdString();
    // Dune is Baker's entry, so it must not appear on owner 00001's page.
    EXPECT_FALSE(text.contains("Dune"));

    // A registration with no entry fails with exit code 1 and an error that names it.
    const CliRun unknown = runCli(base + QStringList{"--reg", "NOPE", "--pdf", pdf});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains("NOPE")) << unknown.err.toStdString();
    // Giving both a dog and an owner is refused; only a nonzero exit code is required.
    const CliRun both =
        runCli(base + QStringList{"--reg", "NUR1", "--owner", "00001", "--pdf", pdf});
    EXPECT_NE(both.exitCode, 0);

    // Without the club's name a slip is refused, as the menu refuses it.
    QFile ini(fixture.root() + "/gendefs.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QString kept;
    // Every ClubName line is dropped from gendefs.ini, ignoring case, and the rest is written
    // back, leaving the club name unset for the next run.
    for (const QString& line : QString::fromUtf8(ini.readAll()).split('\n'))
        if (!line.startsWith("ClubName", Qt::CaseInsensitive))
            kept += line + '\n';
    ini.close();
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(kept.toUtf8());
    ini.close();
    // With no dog or owner given, the run covers every entry and must still stop with exit code 1
    // and the menu's message.
    const CliRun noClub = runCli(base + QStringList{"--pdf", pdf});
    EXPECT_EQ(noClub.exitCode, 1);
    EXPECT_TRUE(noClub.err.contains("Enter Club Info and Secretary Info"))
        << noClub.err.toStdString();
}

} // namespace
