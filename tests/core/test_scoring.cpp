/*
 * Checks how typed scores are normalised for obedience and rally rows, using tables of cases run
 * through ScoreNormalisation directly. ScoringTest then builds show 1 in a DataRootFixture and
 * adds entries with class flags. It loads a class into the results table and installs the saving
 * rules, so every posted edit is normalised as the grid would do it. The tests then check
 * placings, lookup by armband or registration, and CSV import and export. The last test drives the
 * same steps through the command line on a temporary data directory and checks exit codes, printed
 * output, the exported file and the PDF text.
 */
#include "CliRun.h"
#include "DataRootFixture.h"
#include "PdfText.h"

#include "import/CsvFile.h"
#include "storage/RecordValues.h"
#include "trialday/ResultsClass.h"
#include "trialday/ResultsExport.h"
#include "trialday/ScoreNormalisation.h"
#include "trialday/ScoresImport.h"

#include "dbf/Table.h"

#include <QFile>

#include <gtest/gtest.h>

// Score entry and placings: the score rules of both sections, loading a
// class, Calculate Placings, and the command line over the same logic.

namespace
{

using ScoreNormalisation::ClassRules;
using ScoreNormalisation::ScoreFields;

// Each rule set is a maximum score, whether a score below the qualifying mark turns into NQ, and
// that mark. Under kNovice 169.5 becomes NQ, while under kBrace 150 stays Q. Under kRally 69 is
// NQ.
const ClassRules kNovice{200, true, 170};
const ClassRules kBrace{200, false, 170};
const ClassRules kRally{100, true, 70};

// Compares through std::string so that a failing EXPECT_EQ prints readable text on both sides.
std::string s(const QString& text)
{
    return text.toStdString();
}

// --- The obedience score column ------------------------------------------------

struct ObedienceCase {
    const char* name;
    // Passed as the stored record, so the rules can tell which fields the secretary changed.
    ScoreFields stored; // the record as it was
    ScoreFields typed;  // the record as the secretary left it
    ClassRules rules;
    // Expected fields after the save; an empty place means the rules cleared it.
    QString score, nq, place;
    // Expected sort keys; srtTie counts the run-off marks, one for each "+".
    double srtScore, srtTie;
    // Compared with the returned messages joined by ";", so no messages compares equal to an empty
    // string.
    QString message; // empty: none
};

TEST(ObedienceScoreRules, EachTypedValueIsStoredAsTheRulesSay)
{
    const ScoreFields blank;
    // The fields in order are score, tie, nq, runtime, points off, place, sort score, sort tie and
    // sort time. placedQ is a placed qualifier with one run-off mark.
    const ScoreFields placedQ{"195", "+", "Q", {}, {}, "1", 195, 1, 0};
    // An NQ that follows from 159 being below the 170 mark.
    const ScoreFields programNq{"159", {}, "NQ", {}, {}, {}, 159, 0, 0};
    // An NQ beside a passing 195, which the rules would not produce; the kept-at-next-save case
    // treats it as the secretary's.
    const ScoreFields ownNq{"195", {}, "NQ", {}, {}, {}, 0, 0, 0};
    // Copies the stored record and overwrites the score. A null nq leaves the stored flag as it
    // was, but any string passed, even an empty one, replaces it.
    const auto typed = [](ScoreFields f, const QString& score, const QString& nq = QString()) {
        f.score = score;
        if (!nq.isNull())
            f.nq = nq;
        return f;
    };
    // Letter codes ignore case and trailing blanks: "ab" and "A" give ABS, "exc" gives EXC, "d "
    // gives DQ and "n" gives -NQ-. In " +$19$5" the "+" and "$" are dropped, leaving 195. In the
    // maximum message the limit is padded to three characters, so 40 reads "  40". A refused text
    // is reported upper-cased, so "19x" becomes "19X".
    const ObedienceCase cases[] = {
        {"ab", blank, typed(blank, "ab"), kNovice, "ABS", "", "", 0, 0, {}},
        {"A", placedQ, typed(placedQ, "A", "Q"), kNovice, "ABS", "", "", 0, 1, {}},
        {"exc", blank, typed(blank, "exc"), kNovice, "EXC", "", "", 0, 0, {}},
        {"d", blank, typed(blank, "d "), kNovice, "DQ", "", "", 0, 0, {}},
        {"n", blank, typed(blank, "n"), kNovice, "-NQ-", "NQ", "", 0, 0, {}},
        {"195.5", blank, typed(blank, "195.5"), kNovice, "195.5", "Q", "", 195.5, 0, {}},
        {"200 is the maximum", blank, typed(blank, "200"), kNovice, "200", "Q", "", 200, 0, {}},
        {"$1+ dropped", blank, typed(blank, " +$19$5"), kNovice, "195", "Q", "", 195, 0, {}},
        {"below the qualifying score",
         blank,
         typed(blank, "169.5"),
         kNovice,
         "169.5",
         "NQ",
         "",
         169.5,
         0,
         {}},
        {"below, in a class without NQ",
         blank,
         typed(blank, "150"),
         kBrace,
         "150",
         "Q",
         "",
         150,
         0,
         {}},
        {"a typed NQ beside a passing score",
         blank,
         typed(blank, "195", "nq"),
         kNovice,
         "195",
         "NQ",
         "",
         0,
         0,
         {}},
        {"the secretary's NQ is kept at the next save",
         ownNq,
         typed(ownNq, "195"),
         kNovice,
         "195",
         "NQ",
         "",
         0,
         0,
         {}},
        // Mended: the program's NQ follows the corrected score.
        {"159 corrected to 195",
         programNq,
         typed(programNq, "195"),
         kNovice,
         "195",
         "Q",
         "",
         195,
         0,
         {}},
        {"a new score clears the place",
         placedQ,
         typed(placedQ, "190"),
         kNovice,
         "190",
         "Q",
         "",
         190,
         1,
         {}},
        // Mended: nothing of an erased or refused score can place the dog.
        {"erased", placedQ, typed(placedQ, ""), kNovice, "", "", "", 0, 1, {}},
        {"above the maximum", placedQ, typed(placedQ, "201"), kNovice, "", "", "", 0, 1,
         "Input error - Score must be 200 or less - Try again"},
        {"above a maximum of 40", blank, typed(blank, "41"), ClassRules{40, true, 30}, "", "", "",
         0, 0, "Input error - Score must be  40 or less - Try again"},
        {"not a number", placedQ, typed(placedQ, "19x"), kNovice, "", "", "", 0, 1,
         ScoreNormalisation::notANumberMessage("19X")},
    };
    // row starts as the typed copy because obedience() edits it in place and returns only the
    // messages.
    for (const ObedienceCase& c : cases) {
        ScoreFields row = c.typed;
        const QStringList said = ScoreNormalisation::obedience(row, c.stored, c.rules);
        EXPECT_EQ(s(row.score), s(c.score)) << c.name;
        EXPECT_EQ(s(row.nq), s(c.nq)) << c.name;
        EXPECT_EQ(s(row.place), s(c.place)) << c.name;
        EXPECT_DOUBLE_EQ(row.srtScore, c.srtScore) << c.name;
        EXPECT_DOUBLE_EQ(row.srtTie, c.srtTie) << c.name;
        EXPECT_EQ(s(said.join(";")), s(c.message)) << c.name;
    }
}

TEST(ObedienceScoreRules, RunOffMarksFollowTheTieText)
{
    // No score has been saved yet, so the expected srtTie comes from the two "+" marks alone.
    ScoreFields row{"198.5", "++", "", {}, {}, {}, 0, 0, 0};
    // Passing the same record as typed and stored means nothing appears changed.
    ScoreNormalisation::obedience(row, row, kNovice);
    EXPECT_EQ(row.srtTie, 2);
    // Mended: taking the "+" away takes its advantage away.
    const ScoreFields stored = row;
    row.tie.clear();
    ScoreNormalisation::obedience(row, stored, kNovice);
    EXPECT_EQ(row.srtTie, 0);
}

// --- The rally points-off column ---------------------------------------------

struct RallyCase {
    const char* name;
    ScoreFields stored;
    ScoreFields typed;
    QString score, pointsOff, nq, place;
    // srtTime is 2000 minus the run time in seconds, so a faster run gets a larger key. For
    // 2.00.00, 120 s gives 1880, and a missing time gives 0.
    double srtScore, srtTime;
    QStringList messages;
};

TEST(RallyScoreRules, EachTypedValueIsStoredAsTheRulesSay)
{
    const ScoreFields blank;
    // 1.48.00 is 108 s, so srtTime is 2000 - 108 = 1892; score 95 is 100 minus the 5 points off.
    const ScoreFields placed{"95", {}, "Q", "1.48.00", "5", "1", 95, 0, 1892};
    // A defaulted time is a null QString and leaves the stored runtime in place.
    const auto typed = [](ScoreFields f, const QString& points, const QString& time = {}) {
        f.pointsOff = points;
        if (!time.isNull())
            f.runtime = time;
        return f;
    };
    // Unlike obedience, a new rally score keeps the old place. ABS and N clear the points off, and
    // 105 off gives -5. For -3 off the score would be 100 - (-3) = 103, which is above the maximum
    // of 100, so it is refused. A time that cannot be read is reported and then treated as no
    // time. In every refused, erased or absent case srtScore is 0, while srtTime is still the 1892
    // stored with placed.
    const RallyCase cases[] = {
        {"5.5 off",
         blank,
         typed(blank, "5.5", "3.45.5"),
         " 94.5",
         "5.5",
         "Q",
         "",
         94.5,
         2000 - 225.5,
         {}},
        {"5 off", blank, typed(blank, "5", "1.45.5"), "95", "5", "Q", "", 95, 2000 - 105.5, {}},
        {"a time in seconds",
         blank,
         typed(blank, "0", "45.5"),
         "100",
         "0",
         "Q",
         "",
         100,
         2000 - 45.5,
         {}},
        {"105 off gives -5",
         blank,
         typed(blank, "105", "2.00.00"),
         "-5",
         "105",
         "NQ",
         "",
         -5,
         1880,
         {}},
        {"below the qualifying score",
         blank,
         typed(blank, "31", "2.00.00"),
         "69",
         "31",
         "NQ",
         "",
         69,
         1880,
         {}},
        {"a new score keeps the old place",
         placed,
         typed(placed, "3"),
         "97",
         "3",
         "Q",
         "1",
         97,
         1892,
         {}},
        {"abs", placed, typed(placed, "abs"), "ABS", "", "", "", 0, 1892, {}},
        {"N", blank, typed(blank, "N"), "-NQ-", "", "NQ", "", 0, 0, {}},
        // Mended: a refused or erased score leaves nothing that places.
        {"-3 off",
         placed,
         typed(placed, "-3"),
         "",
         "",
         "",
         "",
         0,
         1892,
         {"Input error - Score must be 100 or less - Try again"}},
        {"points off erased", placed, typed(placed, ""), "", "", "", "", 0, 1892, {}},
        // Mended: no time ranks as the slowest, with a warning when it matters.
        {"no time",
         blank,
         typed(blank, "2"),
         "98",
         "2",
         "Q",
         "",
         98,
         0,
         {ScoreNormalisation::noRunTimeMessage("101")}},
        {"no time, not qualifying", blank, typed(blank, "N"), "-NQ-", "", "NQ", "", 0, 0, {}},
        {"a time that is none",
         blank,
         typed(blank, "2", "1.2.3.4"),
         "98",
         "2",
         "Q",
         "",
         98,
         0,
         {ScoreNormalisation::badRunTimeMessage("1.2.3.4"),
          ScoreNormalisation::noRunTimeMessage("101")}},
    };
    for (const RallyCase& c : cases) {
        ScoreFields row = c.typed;
        // The armband is passed with a leading blank; the expected warnings quote it trimmed, as
        // "101".
        const QStringList said = ScoreNormalisation::rally(row, c.stored, kRally, " 101");
        EXPECT_EQ(s(row.score), s(c.score)) << c.name;
        EXPECT_EQ(s(row.pointsOff), s(c.pointsOff)) << c.name;
        EXPECT_EQ(s(row.nq), s(c.nq)) << c.name;
        EXPECT_EQ(s(row.place), s(c.place)) << c.name;
        EXPECT_DOUBLE_EQ(row.srtScore, c.srtScore) << c.name;
        // Compared with a tolerance because the time key comes from fractional seconds.
        EXPECT_NEAR(row.srtTime, c.srtTime, 0.001) << c.name;
        EXPECT_EQ(s(said.join(";")), s(c.messages.join(";"))) << c.name;
    }
}

TEST(RallyScoreRules, RunTimesReadAsMinutesSecondsAndHundredths)
{
    // Dots separate minutes, seconds and a decimal fraction: "3.45.5" is 180 + 45 + 0.5 = 225.5,
    // and "1.52.30" is 60 + 52 + 0.30 = 112.3. One or two parts read as seconds. Empty text, four
    // parts or a colon give no value.
    const std::pair<const char*, std::optional<double>> cases[] = {{"3.45.5", 225.5},
                                                                   {"1.45.5", 105.5},
                                                                   {"45.5", 45.5},
                                                                   {"1.52.30", 112.3},
                                                                   {"45", 45},
                                                                   {"", std::nullopt},
                                                                   {"1.2.3.4", std::nullopt},
                                                                   {"1:45", std::nullopt}};
    for (const auto& [typed, seconds] : cases) {
        const auto read = ScoreNormalisation::runTimeSeconds(typed);
        // ASSERT stops the loop before *seconds is dereferenced when the expected value is empty.
        ASSERT_EQ(read.has_value(), seconds.has_value()) << typed;
        if (read) {
            EXPECT_NEAR(*read, *seconds, 0.0001) << typed;
        }
    }
}

// --- A show with entries --------------------------------------------------------

class ScoringTest : public ::testing::Test
{
protected:
    ScoringTest()
    {
        // Show 1's dates come from the fixture; ShowDates is then left on the record this call
        // added.
        fixture.addShowDates(1, QDate(2027, 4, 10), 2);
        dbf::Table& dates = *data().ShowDates();
        dates.edit();
        for (const char* flag : {"t1or", "t1obr", "t1rr", "t1rpr"})
            dates.setLogical(flag, true);
        dates.post();
        // The date string names the same day as the QDate above.
        data().CreateShowEntryTable(1, "04/10/2027");
        // Drops messages raised while the fixture was set up, so that each test's message checks
        // see only its own.
        fixture.messages.texts.clear();
    }
    Tdmod& data() { return fixture.data(); }

    // Appends an entry with a fixed breed. flags are logical fields such as "t1orna", which the
    // tests pair with class ORNA of trial 1, and fields holds extra text columns such as
    // bracecode.
    void add(const QString& reg, const QString& arm, const QStringList& flags,
             const QList<std::pair<const char*, QString>>& fields = {})
    {
        dbf::Table& entries = *data().TzDbf1();
        entries.append();
        entries.setText("reg", s(reg));
        entries.setText("arm", s(arm));
        entries.setText("breed", "Beagle");
        for (const QString& flag : flags)
            entries.setLogical(s(flag), true);
        for (const auto& [field, value] : fields)
            entries.setText(field, s(value));
        entries.post();
    }

    LoadedClass load(ClassCodes::Section section, const QString& key)
    {
        // Loads trial 1's class into the results table; a failure is reported through EXPECT with
        // the loader's message.
        Result<LoadedClass> loaded = ResultsClassLoad::load(data(), section, 1, key);
        EXPECT_TRUE(loaded.ok()) << s(loaded.message());
        return loaded.value();
    }

    // Types into the record of an armband and saves it, as the grid does.
    void type(const LoadedClass& cls, const QString& armband,
              const QList<std::pair<const char*, QString>>& values)
    {
        dbf::Table& results = *data().Results();
        // Finds the record by armband within this class only; ASSERT_TRUE returns from this
        // helper, not from the test.
        const auto recno = ResultsFind::find(results, cls, ResultsFind::By::Armband, armband);
        ASSERT_TRUE(recno) << s(armband);
        results.go(*recno);
        results.edit();
        for (const auto& [field, value] : values)
            results.setText(field, s(value));
        // Once ResultsSaving::install has run, the saving rules act here, on post. For example,
        // typing 195 reads back with nq "Q".
        results.post();
    }

    QString field(const LoadedClass& cls, const QString& armband, const char* name)
    {
        const dbf::Table& results = *data().Results();
        const auto recno = ResultsFind::find(results, cls, ResultsFind::By::Armband, armband);
        // "?" marks a missing record, so it cannot be mistaken for an empty field.
        return recno ? RecordValues::text(results.record(*recno), name) : QString("?");
    }

    // CalculatePlacings returns record numbers in place order; this maps them to trimmed armbands
    // so they compare as text.
    QStringList placedArmbands(const std::vector<std::uint32_t>& placed)
    {
        QStringList armbands;
        for (std::uint32_t recno : placed)
            armbands << RecordValues::text(data().Results()->record(recno), "armband").trimmed();
        return armbands;
    }

    DataRootFixture fixture;
};

TEST_F(ScoringTest, LoadingAddsOnlyNewEntriesAndKeepsTheScores)
{
    add("DN100", "101", {"t1orna"});
    add("DN200", "102", {"t1orna"});
    add("DN300", "103", {"t1ornb"});
    LoadedClass cls = load(ClassCodes::Section::Obedience, "orna");
    // DN300 entered ORNB, so only two dogs load.
    EXPECT_EQ(cls.dogs, 2);
    EXPECT_EQ(cls.rules.maxScore, 200);
    ResultsSaving::install(*data().Results(), cls, data().messages());
    type(cls, "101", {{"score", "195"}});

    add("DN400", "104", {"t1orna"});
    // The key is given in lower case the first time and upper case here, and both name the same
    // class.
    cls = load(ClassCodes::Section::Obedience, "ORNA");
    EXPECT_EQ(cls.dogs, 3);
    // Loading again adds only DN400; the record holding 101's score stays and is not duplicated.
    EXPECT_EQ(data().Results()->recordCount(), 3u);
    EXPECT_EQ(s(field(cls, "101", "score")), "195");
    EXPECT_EQ(s(field(cls, "101", "nq")), "Q");
    // Record 3 is the newly added dog, given the sort key "010" and mixed "N".
    const dbf::RecordView added = data().Results()->record(3);
    EXPECT_EQ(added.text("srtkey"), "010");
    EXPECT_EQ(added.text("mixed"), "N");
    EXPECT_EQ(fixture.messages.texts, QStringList());
}

TEST_F(ScoringTest, AClassWithoutAMaximumScoreCannotBeLoaded)
{
    data().OpenClasses();
    dbf::Table& classes = *data().ShowClasses();
    const auto orna = classes.findRecord("DBKEY", "ORNA");
    ASSERT_TRUE(orna);
    classes.go(*orna);
    classes.edit();
    // A maximum of 0 makes the loader refuse the class and report kNoMaximum.
    classes.setNumber("maxscore", 0);
    classes.post();
    add("DN100", "101", {"t1orna"});
    const Result<LoadedClass> loaded =
        ResultsClassLoad::load(data(), ClassCodes::Section::Obedience, 1, "ORNA");
    EXPECT_FALSE(loaded.ok());
    EXPECT_EQ(fixture.messages.texts, QStringList{ResultsClassLoad::kNoMaximum});
}

TEST_F(ScoringTest, ObediencePlacingsGoToTheFirstFourQualifiersRunOffsFirst)
{
    // Qualifiers are 107 (199), three dogs on 198.5, and 106 (175). 105 is below 170, 104 is
    // absent and 108 has no score. Among the 198.5 scores, more "+" marks place first, so the
    // order is 103, 102, 101. With four places, 106 is left unplaced.
    const char* scores[][3] = {{"101", "198.5", ""}, {"102", "198.5", "+"}, {"103", "198.5", "++"},
                               {"104", "ABS", ""},   {"105", "169.5", ""},  {"106", "175", ""},
                               {"107", "199", ""},   {"108", "", ""}};
    int n = 0;
    for (const auto& row : scores)
        add(QString("DN%1").arg(++n), row[0], {"t1orna"});
    const LoadedClass cls = load(ClassCodes::Section::Obedience, "ORNA");
    ResultsSaving::install(*data().Results(), cls, data().messages());
    for (const auto& row : scores)
        type(cls, row[0], {{"score", row[1]}, {"tie", row[2]}});
    dbf::Table& results = *data().Results();
    const auto placed = Placings::CalculatePlacings(results, cls);
    EXPECT_EQ(placedArmbands(placed), (QStringList{"107", "103", "102", "101"}));
    EXPECT_EQ(s(field(cls, "106", "place")), "");
    EXPECT_EQ(s(field(cls, "105", "nq")), "NQ");

    // Only three qualify: the fourth place stays empty.
    type(cls, "101", {{"score", "n"}});
    type(cls, "106", {{"score", "a"}});
    type(cls, "102", {{"score", ""}});
    EXPECT_EQ(placedArmbands(Placings::CalculatePlacings(results, cls)),
              (QStringList{"107", "103"}));
    EXPECT_EQ(s(field(cls, "101", "place")), "");
    EXPECT_EQ(s(field(cls, "102", "place")), "");
}

TEST_F(ScoringTest, BraceScoresAreTypedOnTheFirstPartnerOnly)
{
    // Both partners share brace code A.
    add("DN1", "101", {"t1onbr"}, {{"bracecode", "A"}});
    add("DN2", "102", {"t1onbr"}, {{"bracecode", "A"}});
    const LoadedClass cls = load(ClassCodes::Section::Obedience, "ONBR");
    EXPECT_EQ(s(cls.codeField), "bracecode");
    EXPECT_EQ(data().Results()->order(), "BRACE");
    ResultsSaving::install(*data().Results(), cls, data().messages());
    // Only the first partner gets a score, and the brace then takes a single place.
    type(cls, "101", {{"score", "190"}});
    EXPECT_EQ(placedArmbands(Placings::CalculatePlacings(*data().Results(), cls)),
              QStringList{"101"});
    EXPECT_EQ(s(field(cls, "102", "bracecode")), "A");
}

TEST(ScoringLayouts, LinkedClassesShowTheirCodeAndKeepPartnersTogether)
{
    using ClassCodes::Section;
    // Each case is the section, the class key, the field holding the link code, its column title
    // and the armband index tag.
    const std::tuple<Section, const char*, const char*, const char*, std::string> cases[] = {
        {Section::Obedience, "ORNA", "", "", "DBKEY"},
        {Section::Obedience, "ONBR", "bracecode", "Brace", "BRACE"},
        {Section::Obedience, "ONTM", "teamcode", "Team", "TEAM"},
        {Section::Rally, "RRNA", "", "", "DBKEY"},
        {Section::Rally, "RNPR", "pairscode", "PairsCode", "PAIRS"},
        {Section::Rally, "RNTM", "rtmcode", "TeamCode", "RTEAM"},
        {Section::Rally, "RNCTM", "rctmcode", "CTeamCode", "CTEAM"},
    };
    for (const auto& [section, key, field, title, tag] : cases) {
        const LoadedClass cls = LoadedClass::of(section, 1, key);
        EXPECT_EQ(s(cls.codeField), field) << key;
        EXPECT_EQ(s(cls.codeTitle), title) << key;
        EXPECT_EQ(cls.armbandTag, tag) << key;
        // keyHead is the trial number followed by the key padded to six characters, so trial 1
        // with ORNA gives "1ORNA  ".
        EXPECT_EQ(s(cls.keyHead()), s("1" + QString(key).leftJustified(6))) << key;
    }
}

TEST_F(ScoringTest, RallyPlacingsRankFasterRunsAndTimedRunsFirst)
{
    // 205 loses only 1 point and places first even with no time. The 95s are ordered by time, with
    // the "+" putting 204 before 202 at the same 1.48.00. 201 is slower, and 203, with no time,
    // comes fifth and is unplaced.
    const char* runs[][4] = {{"201", "5", "1.52.30", ""},
                             {"202", "5", "1.48.00", ""},
                             {"203", "5", "", ""},
                             {"204", "5", "1.48.00", "+"},
                             {"205", "1", "", ""}};
    int n = 0;
    for (const auto& run : runs)
        add(QString("DR%1").arg(++n), run[0], {"t1rrna"});
    const LoadedClass cls = load(ClassCodes::Section::Rally, "RRNA");
    ResultsSaving::install(*data().Results(), cls, data().messages());
    for (const auto& run : runs)
        type(cls, run[0], {{"runtime", run[2]}, {"points_off", run[1]}, {"tie", run[3]}});
    EXPECT_EQ(placedArmbands(Placings::CalculatePlacings(*data().Results(), cls)),
              (QStringList{"205", "204", "202", "201"}));
    // Each qualifier without a time is warned about once, in armband order, placed or not.
    EXPECT_EQ(fixture.messages.texts, (QStringList{ScoreNormalisation::noRunTimeMessage("203"),
                                                   ScoreNormalisation::noRunTimeMessage("205")}));
}

TEST_F(ScoringTest, FindMatchesRightAlignedArmbandsAndRegistrationPrefixes)
{
    // Armbands are stored right-aligned with leading blanks.
    add("AB1234", "  101", {"t1orna"});
    add("AB123", "  102", {"t1orna"});
    const LoadedClass cls = load(ClassCodes::Section::Obedience, "ORNA");
    const dbf::Table& results = *data().Results();
    using ResultsFind::By;
    EXPECT_EQ(s(RecordValues::text(
                  results.record(*ResultsFind::find(results, cls, By::Armband, "102")), "reg")),
              "AB123");
    // An armband must match whole, so "10" finds neither 101 nor 102.
    EXPECT_FALSE(ResultsFind::find(results, cls, By::Armband, "10"));
    // A registration matches as a prefix regardless of case, so "ab12" finds a dog.
    EXPECT_TRUE(ResultsFind::find(results, cls, By::Registration, "ab12"));
    EXPECT_EQ(s(ResultsFind::notFoundMessage(By::Armband, "999")), "Could not find Armband # 999");
}

// Mended: the catalog's results lookup took "AB1234"'s result for "AB123".
TEST_F(ScoringTest, TheCatalogsResultLookupMatchesTheWholeRegistrationNumber)
{
    add("AB1234", "101", {"t1orna"});
    const LoadedClass cls = load(ClassCodes::Section::Obedience, "ORNA");
    ResultsSaving::install(*data().Results(), cls, data().messages());
    type(cls, "101", {{"score", "190"}});
    // Entered after the class was loaded: no results record of its own.
    add("AB123", "102", {"t1orna"});
    // AB123 was entered after the load and has no results record, so its lookup must come back
    // empty rather than take AB1234's 190.
    EXPECT_EQ(s(data().ResultForEntry(1, "ORNA", "102", "AB123", "", "").score.trimmed()), "");
    EXPECT_EQ(s(data().ResultForEntry(1, "ORNA", "101", "AB1234", "", "").score.trimmed()), "190");
}

TEST_F(ScoringTest, AnImportSavesRowsAsTheGridDoesAndRefusesUnknownDogs)
{
    add("DN1", "101", {"t1orna"});
    add("DN2", "102", {"t1orna"});
    add("DR1", "201", {"t1rrna"});
    const Result<CsvFile> csv = CsvFile::parse("trial,class,armband,reg,score,time,points_off\n"
                                               "1,ORNA,101,,ab,,\n"
                                               "1,orna,,DN2,195,,\n"
                                               "1,ORNA,999,,190,,\n"
                                               "1,RRNA,201,,,3.45.5,5.5\n"
                                               "1,ORNA,,DN,180,,\n",
                                               "scores.csv");
    ASSERT_TRUE(csv.ok());
    const Result<ScoresImport::Outcome> outcome = ScoresImport::run(data(), csv.value());
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome->saved, 3);
    EXPECT_EQ(outcome->refused,
              (QStringList{"line 4: no dog with armband 999 in trial 1 class ORNA",
                           "line 6: no dog with NUR # DN in trial 1 class ORNA"}));
    const QList<QStringList> rows = ResultsExport::rows(data());
    ASSERT_EQ(rows.size(), 3);
    // Exported columns are trial, class, armband, reg, dog, owner, score, time, qualifying and
    // place; ABS exports as not qualifying.
    EXPECT_EQ(rows.at(0), (QStringList{"1", "ORNA", "101", "DN1", "", "", "ABS", "", "no", ""}));
    EXPECT_EQ(rows.at(1).at(6), "195");
    EXPECT_EQ(rows.at(1).at(8), "yes");
    EXPECT_EQ(rows.at(2),
              (QStringList{"1", "RRNA", "201", "DR1", "", "", "94.5", "3.45.5", "yes", ""}));
}

TEST(ScoresCommandLine, LoadImportPlaceExportAndPrint)
{
    TempDir dir;
    const QString root = QString::fromStdString(dir.path().string());
    const auto cli = [&root](QStringList args) {
        return runCli(QStringList{"--data-dir", root} + args);
    };
    // Demo data, then armbands assigned in registration order, so the class has dogs with armbands
    // to score.
    ASSERT_EQ(cli({"demo", "--entries", "60", "--dogs", "100"}).exitCode, 0);
    ASSERT_EQ(cli({"armbands", "assign", "--show", "1", "--order", "nur"}).exitCode, 0);
    const CliRun loaded = cli({"scores", "load", "--show", "1", "--trial", "1", "--class", "ORNA"});
    ASSERT_EQ(loaded.exitCode, 0) << s(loaded.err);
    EXPECT_TRUE(loaded.out.endsWith(" dogs loaded\n")) << s(loaded.out);
    // Exit code 2 when --class is missing.
    EXPECT_EQ(cli({"scores", "load", "--show", "1", "--trial", "1"}).exitCode, 2);

    // The armbands of the class, from the results table's dump.
    const CliRun dump = cli({"dump", "Results", "--show", "1"});
    ASSERT_EQ(dump.exitCode, 0) << s(dump.err);
    QStringList armbands;
    // The dump's lines end in CRLF, and its header row gives the armband column.
    const QStringList lines = dump.out.split("\r\n", Qt::SkipEmptyParts);
    const int armbandColumn = lines.first().split(',').indexOf("armband");
    for (const QString& line : lines.mid(1))
        armbands << line.split(',').at(armbandColumn).trimmed();
    ASSERT_GE(armbands.size(), 2);

    const QString csv = root + "/scores.csv";
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both dogs score 198 and the second has a run-off mark. NOPE matches no dog. The last row
    // gives the first dog 250, which is above the 200 maximum.
    file.write(QString("trial,class,armband,score,tie\n1,ORNA,%1,198,\n1,ORNA,%2,198,+\n"
                       "1,ORNA,NOPE,190,\n1,ORNA,%1,250,\n")
                   .arg(armbands.at(0), armbands.at(1))
                   .toUtf8());
    file.close();
    const CliRun imported = cli({"scores", "import", "--show", "1", csv});
    // Exit code 1 with three rows counted as saved: the 250 row is saved but its score is refused,
    // and only the NOPE row is not saved.
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_EQ(s(imported.out), "3 rows saved\n");
    EXPECT_TRUE(imported.err.contains("line 4: no dog with armband NOPE")) << s(imported.err);
    EXPECT_TRUE(imported.err.contains("Input error - Score must be 200 or less"))
        << s(imported.err);

    const CliRun placed =
        cli({"scores", "place", "--show", "1", "--trial", "1", "--class", "ORNA"});
    ASSERT_EQ(placed.exitCode, 0) << s(placed.err);
    // Only the second dog keeps a score, so it is the only one placed.
    EXPECT_EQ(s(placed.out), s("place,armband,score\r\n1," + armbands.at(1) + ",198\r\n"));

    const QString exported = root + "/results.csv";
    const CliRun exportRun = cli({"results", "export", "--show", "1", exported});
    ASSERT_EQ(exportRun.exitCode, 0) << s(exportRun.err);
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(written.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(s(rows.value(0)), "trial,class,armband,reg,dog,owner,score,time,qualifying,place");
    EXPECT_EQ(rows.size(), 2); // the refused 250 left the first dog unscored

    const QString pdf = root + "/class.pdf";
    const CliRun printed = cli({"print", "class-results", "--show", "1", "--trial", "1", "--class",
                                "ORNA", "--order", "placings", "--pdf", pdf});
    // Printed in placings order to a PDF; the check reads its text back.
    ASSERT_EQ(printed.exitCode, 0) << s(printed.err);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Class: ")) << s(text);
    EXPECT_TRUE(text.contains("Placing")) << s(text);
    EXPECT_TRUE(text.contains("198")) << s(text);
}

} // namespace
