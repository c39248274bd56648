/*
 * Tests the top-award calculations and the result outputs against a two-trial fixture show. The
 * fixture writes entries with add() and results with score() straight into the tables, and each
 * test reads them back through HighInTrial, HighCombined, RibbonLabels or ResultsView. Club and
 * secretary details written to the preferences in the constructor come back in headings, the PDF,
 * label fields and the mail sender. The HighCombined PDF test runs the command-line program as a
 * separate process on the same data folder, after stopping the fixture.
 */
#include "CliRun.h"
#include "DataRootFixture.h"
#include "PdfText.h"

#include "storage/TableSchemas.h"
#include "trialday/HighCombined.h"
#include "trialday/HighInTrial.h"
#include "trialday/ResultsView.h"
#include "trialday/RibbonLabels.h"

#include "dbf/Table.h"

#include <QFileInfo>

#include <gtest/gtest.h>

// The top awards and the outputs of the results: High in Trial's status
// lines, High Combined, ribbon labels and the results view. The results are
// written here as the scoring windows leave them.

namespace
{

std::string s(const QString& text)
{
    return text.toStdString();
}

// Fields follow the order of the brace lists in the tests, so a case can stop after nq. The
// defaulted fields cover place, run-off tie mark, deletion and rally runtime.
struct Score {
    int trial;
    QString key;
    QString reg;
    QString armband;
    QString score;
    QString nq;
    QString place = {};
    QString tie = {};
    bool deleted = false;
    QString runtime = {};
};

// A two-trial show (Saturday April 10 and Sunday April 11, 2027) offering
// the regular obedience and rally classes and Veterans, with a judge for
// trial 1's Open B.
class TopAwardsTest : public ::testing::Test
{
protected:
    // The show date flags turn those classes on for the two trials. The preference values come
    // back in headings, the PDF, the label club name, the contact line and the mail sender, and
    // OpenResults(1) makes results() valid.
    TopAwardsTest()
    {
        fixture.addShowDates(1, QDate(2027, 4, 10), 2);
        dbf::Table& dates = *data().ShowDates();
        dates.edit();
        for (const char* flag : {"t1or", "t2or", "t1ovt", "t1rr", "t2rr"})
            dates.setLogical(flag, true);
        dates.post();
        data().CreateShowEntryTable(1, "04/10/2027");
        EXPECT_TRUE(
            data().preferences().writeMany({{"ClubInfo", "ClubName", "Riverbend Dog Training Club"},
                                            {"SecretaryInfo", "Name", "Jo Marsh"},
                                            {"SecretaryInfo", "Address", "1 Mill Rd"},
                                            {"SecretaryInfo", "City", "Avon"},
                                            {"SecretaryInfo", "State", "OH"},
                                            {"SecretaryInfo", "Zip", "44011"},
                                            {"SecretaryInfo", "Phone", "555-0100"},
                                            {"SecretaryInfo", "Email", "jo@example.org"}}));
        data().OpenResults(1);
    }
    Tdmod& data() { return fixture.data(); }
    dbf::Table& entries() { return *data().TzDbf1(); }
    dbf::Table& results() { return *data().Results(); }

    // An entry by armband, registration number and its entry flags.
    std::uint32_t add(const QString& arm, const QString& reg, const QStringList& flags,
                      const QList<std::pair<const char*, QString>>& fields = {})
    {
        entries().append();
        entries().setText("reg", s(reg));
        entries().setText("arm", s(arm));
        entries().setText("breed", "Beagle");
        entries().setText("first", "Mary");
        entries().setText("last", "Smith");
        for (const QString& flag : flags)
            entries().setLogical(s(flag), true);
        for (const auto& [field, value] : fields)
            entries().setText(field, s(value));
        entries().post();
        return entries().recno();
    }

    // A result as the scoring leaves it after saving and placings.
    void score(const Score& r)
    {
        dbf::Table& t = results();
        t.append();
        t.setNumber("shownum", 1);
        t.setText("trial", s(QString::number(r.trial)));
        t.setText("db_key", s(r.key));
        t.setText("reg", s(r.reg));
        t.setText("armband", s(r.armband));
        t.setText("breed", "Beagle");
        t.setText("score", s(r.score));
        t.setText("nq", s(r.nq));
        t.setText("place", s(r.place));
        t.setText("tie", s(r.tie));
        t.setText("runtime", s(r.runtime));
        bool number = false;
        const double value = r.score.toDouble(&number);
        t.setNumber("srt_score", number ? value : 0);
        if (!r.tie.isEmpty())
            t.setNumber("srt_tie", r.tie.size());
        t.post();
        if (r.deleted)
            t.setDeleted(true);
    }

    DataRootFixture fixture;
};

// --- High in Trial ------------------------------------------------------

struct HitCase {
    const char* name;
    QList<Score> scores;
    bool allScored;
    bool shared;
    QString firstArmband; // of the list, highest first
};

TEST_F(TopAwardsTest, HighInTrialStatusLines)
{
    // In the second case only the "+" tie mark puts 102 ahead of the other 199, and the status
    // still calls for a run-off. In the fourth case the deleted dog is still listed (the size
    // check at 614 counts it) but does not share the top score.
    const QList<HitCase> cases{
        {"one top score, all in",
         {{1, "ORNA", "R1", "101", "199", "Q"}, {1, "OROB", "R2", "102", "195", "Q"}},
         true,
         false,
         "101"},
        {"two on 199, the run-off winner first but still shared",
         {{1, "ORNA", "R1", "101", "199", "Q"},
          {1, "OROB", "R2", "102", "199", "Q", "", "+"},
          {1, "ORUA", "R3", "103", "190", "Q"}},
         true,
         true,
         "102"},
        {"a dog not yet scored",
         {{1, "ORNA", "R1", "101", "199", "Q"}, {1, "OROB", "R2", "102", "", ""}},
         false,
         false,
         "101"},
        {"a deleted dog with the same score does not share it",
         {{1, "ORNA", "R1", "101", "199", "Q"}, {1, "OROB", "R2", "102", "199", "Q", "", "", true}},
         true,
         false,
         ""},
        {"a Veterans dog on top comes first",
         {{1, "ONVT", "R9", "109", "199.5", "Q"}, {1, "ORNA", "R1", "101", "199", "Q"}},
         true,
         false,
         "109"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // zap empties the results so each case starts with only its own rows.
        results().zap();
        for (const Score& r : c.scores)
            score(r);
        score({1, "RRNA", "R7", "107", "100", "Q"}); // rally never counts
        score({2, "ORNA", "R8", "108", "", ""});     // nor another trial
        const HighInTrial::Status status = HighInTrial::statusOf(results(), 1);
        EXPECT_TRUE(status.hasResults);
        EXPECT_EQ(s(status.scores()), s(c.allScored ? "All Scores are inputted"
                                                    : "Scores NOT inputted for all records"));
        EXPECT_EQ(s(status.runOff()),
                  s(c.shared ? "More than One dog with the High Score - May Need Run-Off"
                             : "No Run-Off Needed"));
        const auto list = HighInTrial::trialResults(results(), 1);
        ASSERT_FALSE(list.empty());
        const HighInTrial::Line first = HighInTrial::lineOf(results(), list.front());
        if (!c.firstArmband.isEmpty()) // equal keys come in the engine's own order
            EXPECT_EQ(s(first.armband), s(c.firstArmband));
        // regular is true for every class key except those beginning with ON, such as Veterans'
        // ONVT.
        EXPECT_EQ(first.regular, !first.classKey.startsWith(u"ON"));
        // The rally row and the trial 2 row never enter trial 1's list.
        EXPECT_EQ(list.size(), size_t(c.scores.size()));
    }
    // Trial 3 has no rows at all.
    EXPECT_FALSE(HighInTrial::statusOf(results(), 3).hasResults);
}

TEST_F(TopAwardsTest, HighInTrialTabsNameTheTrialsWithObedience)
{
    // The day name is padded to a fixed width ("Saturday" is followed by 3 spaces, "Monday" by 5)
    // so the dates line up. A trial without obedience shows the NO OBED marker instead.
    EXPECT_EQ(s(HighInTrial::tabCaption(1, true, QDate(2027, 4, 10))),
              "Trial 1 Saturday   04/10/2027");
    EXPECT_EQ(s(HighInTrial::tabCaption(2, true, QDate(2027, 4, 12))),
              "Trial 2 Monday     04/12/2027");
    EXPECT_EQ(s(HighInTrial::tabCaption(3, false, {})), "Trial 3  **NO OBED** ");
    EXPECT_EQ(HighInTrial::tabCaptions(data()).size(), 2);
}

// --- High Combined ------------------------------------------------------

TEST_F(TopAwardsTest, CombinedScoreText)
{
    // Two numbers add to a two-decimal total (195.5 + 197 gives 392.50). A single number stands
    // alone (195 with NQ gives 195.00). When neither side is a number the text is empty.
    const QList<std::tuple<QString, QString, QString>> cases{
        {"195", "NQ", "195.00"}, {"195.5", "197", "392.50"}, {"ABS", "-NQ-", ""}, {"", "", ""},
        {"NQ", "NQ", ""},        {"199", "", "199.00"}};
    for (const auto& [open, utility, combined] : cases)
        EXPECT_EQ(s(HighCombined::combinedText(open, utility)), s(combined))
            << s(open) << " + " << s(utility);
    // scoreText shows NQ in place of a score the nq field disqualifies, and ABS as it stands.
    EXPECT_EQ(s(HighCombined::scoreText("185", "NQ")), "NQ");
    EXPECT_EQ(s(HighCombined::scoreText("ABS", "")), "ABS");
}

TEST_F(TopAwardsTest, HighCombinedRanksEachTrial)
{
    // Armbands are stored with leading spaces, as entries hold them; the rows are trimmed for
    // comparison at 668.
    add("  101", "R101", {"t1orob", "t1orua"});
    add("  102", "R102", {"t2orob", "t2orub"}); // trial 2 only
    add("  103", "R103", {"t1orob"});           // Open B only: not listed
    add("  104", "R104", {"t1orob", "t1orub"}); // equal to 105
    add("  105", "R105", {"t1orob", "t1orub"});
    add("  106", "R106", {"t1orob", "t1orub", "mixed"}); // not from the scoring window
    add("  107", "R107", {"t1orob", "t1orub"});          // no results yet
    score({1, "OROB", "R101", "  101", "195", "Q"});
    score({1, "ORUA", "R101", "  101", "185", "NQ"});
    score({2, "OROB", "R102", "  102", "190", "Q"});
    score({2, "ORUB", "R102", "  102", "192.5", "Q"});
    // These results have no armband, so they can only be tied to 104 and 105 by registration
    // number. Both reach 390.00, placed 2 and 1.
    for (const char* reg : {"R104", "R105"}) {
        score({1, "OROB", reg, "", "196", "Q"});
        score({1, "ORUB", reg, "", "194", "Q"});
    }
    score({1, "OROB", "R106", "  106", "200", "Q"});
    score({1, "ORUB", "R106", "  106", "200", "Q"});
    // Found by the whole number, R1070 must not give 107 a score, so 107 stays blank with
    // placement 0.
    score({1, "OROB", "R1070", "  999", "200", "Q"}); // a longer number that begins like R107

    const auto rows =
        HighCombined::build(data(), HighCombined::Variant::ScoringWindow, /*withResults=*/true);
    QStringList lines;
    for (int r = 0; r < rows->rowCount(); ++r)
        lines << QStringList{rows->text(r, "trial"),    rows->text(r, "armband").trimmed(),
                             rows->text(r, "open"),     rows->text(r, "utility"),
                             rows->text(r, "combined"), rows->text(r, "placement"),
                             rows->text(r, "breed")}
                     .join(u'|');
    // Columns are trial, armband, open, utility, combined, placement and breed, which this variant
    // leaves empty. 103, with Open B only, and 106, not from the scoring window, are absent.
    const QStringList expected{"1|101|195|NQ|195.00|3|", "1|104|196|194|390.00|2|",
                               "1|105|196|194|390.00|1|", "1|107||||0|",
                               "2|102|190|192.5|382.50|1|"};
    EXPECT_EQ(s(lines.join(u'\n')), s(expected.join(u'\n')));

    // The main menu's variant keeps the mixed entry and gives the breed.
    const auto all = HighCombined::build(data(), HighCombined::Variant::MainMenu, true);
    // This variant keeps 106, the fourth row, placed first with 200 + 200.
    EXPECT_EQ(all->rowCount(), 6);
    EXPECT_EQ(s(all->text(3, "armband").trimmed()), "106");
    EXPECT_EQ(s(all->text(3, "placement")), "1");
    EXPECT_EQ(s(all->text(3, "breed")), "Beagle");
    // Its rows stay in vobcomb25.dbf for the secretary to look at.
    auto work = dbf::Table::open(data().root().tableFile(TableSchemas::Vobcomb25()).toStdString());
    EXPECT_EQ(work->recordCount(), 6u);
}

TEST_F(TopAwardsTest, HighCombinedWithoutResultsListsTheArmbands)
{
    add("  101", "R101", {"t1orob", "t1orua"});
    add("  101", "R201", {"t1orob", "t1orub"}); // the same armband again
    fixture.messages.texts.clear();
    // withResults false lists armbands only, with empty scores and placement 0.
    const auto rows = HighCombined::build(data(), HighCombined::Variant::MainMenu, false);
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(s(rows->text(0, "combined")), "");
    EXPECT_EQ(s(rows->text(0, "placement")), "0");
    ASSERT_EQ(fixture.messages.texts.size(), 1);
    // The message is compared exactly as written, bracket and CR LF pairs included.
    EXPECT_EQ(s(fixture.messages.texts.front()),
              "Your database contains a Duplicate Armband # 101] for Trial # 1\r\n\r\n"
              "There will be only one listing in this report");
}

TEST_F(TopAwardsTest, HighCombinedPdfFromTheCommandLine)
{
    add("  101", "R101", {"t1orob", "t1orua"});
    score({1, "OROB", "R101", "  101", "195", "Q"});
    score({1, "ORUA", "R101", "  101", "185", "NQ"});
    // The fixture is stopped before the separate command-line run works on the same data folder.
    fixture.stop();
    const QString pdf = fixture.root() + "/hc.pdf";
    const CliRun cli = runCli(
        {"--data-dir", fixture.root(), "print", "high-combined", "--show", "1", "--pdf", pdf});
    ASSERT_EQ(cli.exitCode, 0) << s(cli.err);
    const QString text = pdfText(pdf);
    for (const char* wanted :
         {"High Combined Entries By Trial #", "Riverbend Dog Training Club", "Trial # 1",
          "Saturday, April 10th, 2027", "Armband #", "Breed", "Combined Score", "195.00"})
        EXPECT_TRUE(text.contains(QLatin1String(wanted))) << wanted << "\n" << s(text);

    const CliRun bad = runCli({"--data-dir", fixture.root(), "print", "high-combined", "--show",
                               "1", "--from", "desk", "--pdf", pdf});
    // Exit code 2 for the same print command once "--from desk" is added.
    EXPECT_EQ(bad.exitCode, 2) << s(bad.err);
}

// --- Ribbon labels --------------------------------------------------------

TEST_F(TopAwardsTest, RibbonLabelCounts)
{
    // Four placed and two further qualifying dogs, one NQ, one deleted Q,
    // and a dog of another class.
    const QList<Score> scores{{1, "OROB", "R1", "101", "199", "Q", "1"},
                              {1, "OROB", "R2", "102", "198", "Q", "2"},
                              {1, "OROB", "R3", "103", "197", "Q", "3"},
                              {1, "OROB", "R4", "104", "196", "Q", "4"},
                              {1, "OROB", "R5", "105", "195", "Q"},
                              {1, "OROB", "R6", "106", "171", "Q"},
                              {1, "OROB", "R7", "107", "150", "NQ"},
                              {1, "OROB", "R8", "108", "190", "Q", "", "", true},
                              {1, "ORNA", "R9", "109", "199", "Q", "1"}};
    for (const Score& r : scores)
        score(r);
    const RibbonLabels::LoadedClass openB{1, "OROB"};
    // Without the two flag the six qualifying dogs get one label each. With it the count goes to
    // 10, four more, one for each placed dog. The NQ, the deleted Q and the Novice A dog are left
    // out both times. The Ribbons table is rebuilt with the same row count on each call.
    for (const auto& [two, count] : {std::pair{false, 6}, std::pair{true, 10}}) {
        const auto list = RibbonLabels::labelList(data(), openB, two);
        EXPECT_EQ(list->rowCount(), count);
        EXPECT_EQ(data().Ribbons()->recordCount(), std::uint32_t(count));
    }
    const auto list = RibbonLabels::labelList(data(), openB, false);
    QStringList order;
    for (int r = 0; r < list->rowCount(); ++r)
        order << list->text(r, "reg") + u':' + list->text(r, "place");
    // Placed dogs come first in place order, then unplaced qualifiers with an empty place.
    EXPECT_EQ(s(order.join(u' ')), "R1:1 R2:2 R3:3 R4:4 R5: R6:");
    EXPECT_EQ(s(list->text(0, "showdate")), "04/10/2027");
    EXPECT_EQ(s(list->text(0, "dog")), "R1"); // not in the dog master
    EXPECT_EQ(s(list->text(0, "clubname")), "Riverbend Dog Training Club");
    // An empty LoadedClass gives no labels.
    EXPECT_EQ(RibbonLabels::labelList(data(), {}, false)->rowCount(), 0);
}

TEST_F(TopAwardsTest, RibbonSheetLines)
{
    // A sheet holds 30 labels by these cases: 35 labels need 2 sheets with 5 on the last, 30 fill
    // one sheet and give no last-sheet line, and 31 gives the singular "label". The texts, missing
    // spaces included, are compared exactly.
    const QList<std::tuple<int, QString, QString>> cases{
        {6, "You will need 1sheet of labels", "The last sheet will use6 labels"},
        {30, "You will need 1sheet of labels", ""},
        {35, "You will need 2sheets of labels", "The last sheet will use5 labels"},
        {31, "You will need 2sheets of labels", "The last sheet will use1 label"}};
    for (const auto& [labels, sheets, last] : cases) {
        const LabelSheetTexts texts = RibbonLabels::sheetTexts(labels);
        EXPECT_EQ(s(texts.count),
                  s("Your Database contains " + QString::number(labels) + "  Records"));
        EXPECT_EQ(s(texts.sheets), s(sheets));
        EXPECT_EQ(s(texts.lastSheet), s(last));
    }
}

// --- The results view -------------------------------------------------------

TEST_F(TopAwardsTest, ResultsViewClassLines)
{
    using ResultsView::ClassResult;
    // ABS hides the nq value, while -NQ- shows (NQ). Rally lines take the (R) prefix and the
    // runtime. A default ClassResult reads Not Scored.
    const QList<std::tuple<bool, ClassResult, QString>> cases{
        {false, {true, "195", "Q", "1", ""}, "(Ob) Open B  195 (Q)  Placed: 1"},
        {false, {true, "ABS", "", "", ""}, "(Ob) Open B  ABS  "},
        {false, {true, "ABS", "NQ", "", ""}, "(Ob) Open B  ABS  "},
        {false, {true, "-NQ-", "NQ", "", ""}, "(Ob) Open B  -NQ- (NQ)  "},
        {false, {}, "(Ob) Open B  Not Scored  "},
        {true, {true, "98", "Q", "2", "1:35"}, "(R) Open B  Runtime: 1:35  98 (Q)  Placed: 2"}};
    for (const auto& [rally, result, line] : cases)
        EXPECT_EQ(s(ResultsView::classLine(rally, "Open B", result)), s(line));
}

// The results keep the number as the entry holds it, and a shorter number
// must not take the result of a longer one that begins with it.
TEST_F(TopAwardsTest, ResultsViewFindsTheWholeNumberAsStored)
{
    // The lower-case "dn7" must match its result exactly as stored, and "DN12" must not take
    // "DN123"'s result.
    const std::uint32_t lower = add("  101", "dn7", {"t1orna"});
    const std::uint32_t shorter = add("  102", "DN12", {"t1orna"});
    score({1, "ORNA", "dn7", "  101", "195", "Q", "1"});
    score({1, "ORNA", "DN123", "  103", "190", "Q", "2"});
    EXPECT_TRUE(ResultsView::textFor(data(), lower).lines.join('|').contains("195 (Q)"));
    EXPECT_TRUE(ResultsView::textFor(data(), shorter).lines.join('|').contains("Not Scored"));
}

TEST_F(TopAwardsTest, ResultsViewText)
{
    // Owner 00007 supplies the address part of the Owner line and the mail recipient.
    data().OpenOwners();
    dbf::Table& owners = *data().Owners();
    owners.append();
    owners.setText("owner_id", "00007");
    owners.setText("address", "12 Elm St");
    owners.setText("city", "Avon");
    owners.setText("state", "OH");
    owners.setText("zip", "44011");
    owners.setText("email", "mary@example.org");
    owners.post();
    // Seven classes in trial 1: five are listed.
    const std::uint32_t dog = add("  101", "DN1",
                                  {"t1orna", "t1orob", "t1orua", "t1onvt", "t1rrna", "t1rrea",
                                   "t1rraa", "t2orob", "printit", "prepaidcat"},
                                  {{"owner_id", "00007"},
                                   {"dog", "Skye"},
                                   {"titles_pre", "CH"},
                                   {"ob_jmpht", "16"},
                                   {"rallyjmpht", "12"},
                                   {"notes", "Bring crate"}});
    score({1, "ORNA", "DN1", "  101", "195", "Q", "1"});
    score({1, "OROB", "DN1", "  101", "ABS", ""});
    score({1, "ORUA", "DN1", "  101", "-NQ-", "NQ"});
    score({1, "RRNA", "DN1", "  101", "98", "Q", "2", "", false, "1:35"});

    const ResultsView::Text text = ResultsView::textFor(data(), dog);
    EXPECT_EQ(s(text.heading), "Entry Confirmation - Riverbend Dog Training Club");
    const QStringList expected{
        "",
        "Owner:  Mary Smith    12 Elm St   Avon, OH   44011",
        "",
        "Dog Info:    CH Skye       Reg #:  DN1",
        "     Sex:       Birthdate:       Beagle",
        "Breeder:  ",
        "",
        "Armband #:    101                High Jump: 16  Rally Jump Ht: 12",
        "",
        "        Classes Entered:",
        " Trial #1  Sat 04/10/2027",
        "(Ob) Novice A  195 (Q)  Placed: 1",
        "(Ob) Open B  ABS  ",
        "(Ob) Utility A  -NQ- (NQ)  ",
        "(Ob) Veterans  Not Scored  ",
        "(R) Rally Novice A  Runtime: 1:35  98 (Q)  Placed: 2",
        "",
        " Trial #2  Sun 04/11/2027",
        "(Ob) Open B  Not Scored  ",
        "",
        "*** Bring crate ***",
        "",
        "++++ Pre-Paid Catalog = Yes ++++",
        "",
        "Any Errors?  Please CONTACT the Show Secretary as soon as possible.",
        "Jo Marsh    1 Mill Rd  Avon, OH  44011    555-0100    jo@example.org"};
    EXPECT_EQ(s(text.lines.join(u'\n')), s(expected.join(u'\n')));

    // Body lines lose leading and trailing blanks. The subject is the heading with "NUR " in
    // front, the recipient comes from the owner record and the sender from the secretary
    // preferences.
    const auto mail = ResultsView::mailFor(data(), dog, "  Line one  \nLine two ");
    ASSERT_TRUE(mail) << s(mail.message());
    EXPECT_EQ(s(mail->subject), "NUR Entry Confirmation - Riverbend Dog Training Club");
    EXPECT_EQ(s(mail->to.address), "mary@example.org");
    EXPECT_EQ(s(mail->to.name), "Mary Smith");
    EXPECT_EQ(s(mail->from.address), "jo@example.org");
    EXPECT_EQ(s(mail->from.name), "Jo Marsh");
    EXPECT_EQ(s(mail->bodyLines.join(u'|')), "Line one|Line two");
}

TEST_F(TopAwardsTest, ResultsViewMailIsRefusedWithoutAddresses)
{
    // Each refusal is reached only once the one before it is cleared: first a missing owner, then
    // an owner without an email, then a secretary email still reading "Unknown".
    const std::uint32_t noOwner = add("  101", "DN1", {"t1orob"}, {{"owner_id", "00099"}});
    EXPECT_EQ(s(ResultsView::mailFor(data(), noOwner, "x").message()), "Owner ID not found");
    data().OpenOwners();
    dbf::Table& owners = *data().Owners();
    owners.append();
    owners.setText("owner_id", "00099");
    owners.post();
    EXPECT_EQ(s(ResultsView::mailFor(data(), noOwner, "x").message()),
              "There is NO Owner Email Address for this record - aborting");
    ASSERT_TRUE(data().preferences().writeMany({{"SecretaryInfo", "Email", "Unknown"}}));
    EXPECT_EQ(s(ResultsView::mailFor(data(), noOwner, "x").message()),
              "You need to fill-in your information under Task\\Defaults before you can send");
}

} // namespace
