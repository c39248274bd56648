/*
 * Tests how the mailing list takes in a show's exhibitors and how it is viewed and printed.
 * processShow and processShowFile merge a show's entries into mail records and report an Outcome.
 * MailingListView filters records and supplies captions, and MailingListings builds titled
 * listings and the e-mail string. MailLabels counts and lays out labels, while MailingListRecords
 * counts records, stores them and picks row colours. Prompts are answered from fixture.messages,
 * which also keeps the texts shown and the requests made; the last test runs the command line on
 * the same data and reopens it to read the results.
 */
#include "CliRun.h"
#include "DataRootFixture.h"

#include "communication/MailLabels.h"
#include "communication/MailingListProcessing.h"
#include "communication/MailingListRecords.h"
#include "communication/MailingListView.h"
#include "communication/MailingListings.h"
#include "storage/Preferences.h"

#include "dbf/Table.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

// The mailing list: taking a show's exhibitors in, the filters, the
// listings, the e-mail string and the labels.

namespace
{

// Short form for turning a QString into text that gtest can print.
std::string s(const QString& text)
{
    return text.toStdString();
}

// The defaults let a brace list stop after the fields a case needs; deleted is applied only after
// the record is posted.
struct Person {
    const char* first;
    const char* last;
    const char* lastShow = "";
    bool obed = false;
    bool rally = false;
    bool stored = false;
    const char* email = "";
    bool deleted = false;
};

class MailingListTest : public ::testing::Test
{
protected:
    MailingListTest() { data().OpenMail(); }

    Tdmod& data() { return fixture.data(); }
    dbf::Table& mail() { return *data().Mail(); }

    // Each person's address is '1 <last> Rd', which the listings test expects verbatim; city,
    // state and zip are not set here.
    void addPerson(const Person& p)
    {
        mail().append();
        mail().setText("first", p.first);
        mail().setText("last", p.last);
        mail().setText("lastshow", p.lastShow);
        mail().setText("address", std::string("1 ") + p.last + " Rd");
        mail().setText("email", p.email);
        mail().setLogical("obed", p.obed);
        mail().setLogical("rally", p.rally);
        mail().setLogical("stored", p.stored);
        mail().post();
        // setDeleted acts on the record just posted.
        if (p.deleted)
            mail().setDeleted(true);
    }

    // The mailing record of a person, as stored.
    dbf::RecordView person(const char* last, const char* first)
    {
        // Each name is left-justified in 25 characters, since a negative arg width pads on the
        // right, and the whole key is uppercased. Able, Ann becomes 'ABLE' plus 21 spaces, then
        // 'ANN' plus 22 spaces: the 50-character key handed to the NAME seek.
        const QString key = QString("%1%2").arg(last, -25).arg(first, -25).toUpper();
        const auto found = mail().seekRecord("NAME", key.toStdString());
        EXPECT_TRUE(found) << last;
        // On a miss the expectation above has already failed; record 1 is returned so the caller
        // can carry on.
        return mail().record(found.value_or(1));
    }

    QString text(const char* last, const char* first, const char* field)
    {
        return QString::fromStdString(person(last, first).text(field));
    }

    // A show with its entry table; the show is left open.
    void makeShow(int number)
    {
        // Show n is dated n days after 6 March 2026, so show 12 falls on 03/18/2026; the same date
        // goes to the entry table as MM/dd/yyyy.
        fixture.addShowDates(number, QDate(2026, 3, 6).addDays(number), 2);
        data().CreateShowEntryTable(number,
                                    QDate(2026, 3, 6).addDays(number).toString("MM/dd/yyyy"));
    }

    void addEntry(const char* first, const char* last, const char* ownerId, const char* arm,
                  const QStringList& flags)
    {
        dbf::Table& entries = *data().TzDbf1();
        entries.append();
        entries.setText("first", first);
        entries.setText("last", last);
        entries.setText("owner_id", ownerId);
        entries.setText("arm", arm);
        for (const QString& flag : flags)
            entries.setLogical(flag.toStdString(), true);
        entries.post();
    }

    void addOwner(const char* id, const char* first, const char* last, const char* email)
    {
        // Every owner gets the same Troy address, phone and country; only the ID, the name and the
        // e-mail differ.
        data().OpenOwners();
        dbf::Table& owners = *data().Owners();
        owners.append();
        owners.setText("owner_id", id);
        owners.setText("first", first);
        owners.setText("last", last);
        owners.setText("address", "9 Kennel Lane");
        owners.setText("city", "Troy");
        owners.setText("state", "NY");
        owners.setText("zip", "12180");
        owners.setText("country", "USA");
        owners.setText("phone", "518-555-0101");
        owners.setText("email", email);
        owners.post();
    }

    QString showFile(int number) { return data().root().showEntryFile(number); }

    static QStringList lines(const RichListing& listing)
    {
        // A table leaves an empty paragraph after it.
        QStringList shown = listing.document().toPlainText().split(u'\n');
        // Trailing empty lines are stripped so that front() and size() see only the listing's own
        // lines.
        while (!shown.isEmpty() && shown.constLast().isEmpty())
            shown.removeLast();
        return shown;
    }

    DataRootFixture fixture;
};

using namespace MailingListProcessing;

// Show 12's exhibitors in armband order, one of them parted by another's dog.
TEST_F(MailingListTest, ProcessingTakesEachPersonOnceAndKeepsWhatWasSet)
{
    // Ann's record already has obed set and an old e-mail. Dora's lastshow is 28 characters, so
    // adding ', 12' would make 32, over the 30 the field allows.
    addPerson({"Ann", "Able", "3", true, false, false, "old@example.com"});
    addPerson({"Carl", "Cole", "   "});
    addPerson({"Dora", "Dunn", "1001, 1002, 1003, 1004, 1005"});
    makeShow(12);
    addOwner("00001", "Ann", "Able", "ann@example.com");
    addOwner("00003", "Carl", "Cole", "");
    addOwner("00004", "Dora", "Dunn", "");
    addEntry("Ann", "Able", "00001", "  101", {"t1rrna"});
    // Bea's owner 00099 has no owner record; her obedience flag and her rally flag set both
    // categories on her new record.
    addEntry("Bea", "Best", "00099", "  102", {"t1orna", "t2rrna"});
    addEntry("Ann", "Able", "00001", "  103", {"t2rrna"});
    addEntry("Carl", "Cole", "00003", "  104", {"t1orna"});
    addEntry("Dora", "Dunn", "00004", "  105", {});
    addEntry("Ann", "Able", "00001", "  106", {"t1rrna"});
    // Armband order puts Bea's 102 between Ann's 101 and 103, so Ann's entries are not adjacent
    // when they are read.
    data().TzDbf1()->setOrder("ARMBAND");
    fixture.messages.answer(u'Y'); // the open show
    // This text answers Dora's crunch question.
    fixture.messages.answerText(QStringLiteral("1005, 12"));

    const Result<Outcome> outcome = processShow(data());

    ASSERT_TRUE(outcome) << s(outcome.message());
    EXPECT_EQ(outcome->ending, Ending::Processed);
    EXPECT_EQ(outcome->showNumber, 12);
    // Bea is the only person with no mail record; Ann, Carl and Dora are each updated once,
    // however many entries they have.
    EXPECT_EQ(outcome->added, 1);
    EXPECT_EQ(outcome->updated, 3);
    EXPECT_EQ(text("Able", "Ann", "lastshow"), "3, 12") << "three dogs, one show number";
    EXPECT_TRUE(person("Able", "Ann").logical("obed")) << "never set back to false";
    EXPECT_TRUE(person("Able", "Ann").logical("rally"));
    EXPECT_EQ(text("Able", "Ann", "email"), "ann@example.com") << "from the owner record";
    EXPECT_EQ(text("Able", "Ann", "city"), "Troy");
    EXPECT_EQ(text("Cole", "Carl", "lastshow"), "12") << "a blank lastshow takes the number alone";
    EXPECT_TRUE(person("Cole", "Carl").logical("obed"));
    EXPECT_FALSE(person("Cole", "Carl").logical("rally"));
    EXPECT_EQ(text("Dunn", "Dora", "lastshow"), "1005, 12") << "as the secretary crunched it";
    EXPECT_EQ(text("Best", "Bea", "lastshow"), "12") << "added";
    EXPECT_TRUE(person("Best", "Bea").logical("obed"));
    EXPECT_TRUE(person("Best", "Bea").logical("rally"));
    EXPECT_EQ(text("Best", "Bea", "address"), "") << "no owner record, no address";
    EXPECT_EQ(mail().recordCount(), 4u);

    // Only Dora overflows, so the crunch question is asked exactly once.
    const qsizetype crunch = fixture.messages.texts.indexOf(kTooLongPrompt);
    EXPECT_GE(crunch, 0) << "the 30-character question";
    EXPECT_EQ(fixture.messages.texts.count(kTooLongPrompt), 1);
    EXPECT_TRUE(fixture.messages.texts.contains(kDone));
    // Processing records show 12 as the last show processed, which decides whether processing it
    // again asks first, as the later tests show.
    EXPECT_EQ(data().preferences().lastShow(), "12");
    ASSERT_TRUE(data().showOpen()) << "the open show stays open";
    EXPECT_EQ(data().currentShowNumber(), 12);
}

// A lastshow that outgrows the field: the secretary's text, or when the box
// is cancelled or left too long, the newest numbers that fit.
TEST_F(MailingListTest, ALongLastShowIsCrunchedKeepingTheNewestShows)
{
    // When the box is cancelled or the answer is still too long, the oldest numbers are dropped
    // from the front until the text fits. '1002, 1003, 1004, 1005, 12' is 26 characters, and
    // putting '1001, ' back would make 32.
    const struct {
        const char* name;
        std::optional<QString> answer;
        const char* expected;
    } cases[] = {
        {"shortened by hand", QStringLiteral("7, 12"), "7, 12"},
        {"cancelled", std::nullopt, "1002, 1003, 1004, 1005, 12"},
        {"left too long", QStringLiteral("1001, 1002, 1003, 1004, 1005, 12"),
         "1002, 1003, 1004, 1005, 12"},
    };
    // Dora's 28-character lastshow plus ', 12' comes to 32 characters, over the field.
    addPerson({"Dora", "Dunn", "1001, 1002, 1003, 1004, 1005"});
    makeShow(12);
    addEntry("Dora", "Dunn", "", "  1", {"t1orna"});
    const QString file = showFile(12);
    for (const auto& c : cases) {
        // Each case starts from the same long lastshow, written straight to the file.
        mail().go(1);
        mail().setText("lastshow", "1001, 1002, 1003, 1004, 1005");
        mail().writeRecord();
        // With 'Unknown' as the last show no already-processed question comes up, so the only
        // prompt is the crunch box.
        data().preferences().setLastShow("Unknown");
        fixture.messages.answerText(c.answer);
        ASSERT_TRUE(processShowFile(data(), file)) << c.name;
        EXPECT_EQ(text("Dunn", "Dora", "lastshow"), c.expected) << c.name;
    }
    // A single number that alone exceeds 30 characters is cut to its first 30.
    EXPECT_EQ(fitted(QString(40, u'9')), QString(30, u'9')) << "one number longer than the field";
}

TEST_F(MailingListTest, ProcessingAgainAsksAndNoLeavesTheListAsItWas)
{
    addPerson({"Ann", "Able", "3"});
    makeShow(12);
    addEntry("Ann", "Able", "", "  1", {"t1orna"});
    const QString file = showFile(12);
    // Any last show other than 'Unknown', here equal to 12 or past it, makes processing ask
    // kAgainQuestion. No then ends with AlreadyProcessed and leaves lastshow at '3'; Yes processes
    // the show again.
    const struct {
        const char* name;
        const char* lastShow;
        QChar answer;
        Ending ending;
        const char* expected;
    } cases[] = {
        {"never processed", "Unknown", QChar(), Ending::Processed, "3, 12"},
        {"the same show, No", "12", u'N', Ending::AlreadyProcessed, "3"},
        {"a later show processed, No", "13", u'N', Ending::AlreadyProcessed, "3"},
        {"the same show, Yes", "12", u'Y', Ending::Processed, "3, 12"},
    };
    for (const auto& c : cases) {
        mail().go(1);
        mail().setText("lastshow", "3");
        mail().writeRecord();
        data().preferences().setLastShow(c.lastShow);
        // Requests are cleared in each case, so the count below covers this call only.
        fixture.messages.requests.clear();
        if (!c.answer.isNull())
            fixture.messages.answer(c.answer);
        const Result<Outcome> outcome = processShowFile(data(), file);
        ASSERT_TRUE(outcome) << c.name;
        EXPECT_EQ(outcome->ending, c.ending) << c.name;
        EXPECT_EQ(text("Able", "Ann", "lastshow"), c.expected) << c.name;
        // With 'Unknown' no question is queued or asked; otherwise exactly one is.
        EXPECT_EQ(fixture.messages.requests.size(), c.answer.isNull() ? 0 : 1) << c.name;
        if (!c.answer.isNull()) {
            EXPECT_EQ(fixture.messages.requests.front().text, kAgainQuestion) << c.name;
        }
    }
}

// Whatever the secretary answers, the show that was open is open afterwards.
TEST_F(MailingListTest, TheOpenShowIsOpenAfterEveryPath)
{
    // Show 12 is made last and is the open show that every path must restore.
    makeShow(11);
    addEntry("Ann", "Able", "", "  1", {"t1orna"});
    makeShow(12);
    addEntry("Bea", "Best", "", "  1", {"t1rrna"});
    // Cancel stops at once. No leads to a file choice, which also cancels when left unanswered,
    // and which processes Ann Able when given show 11's file. Yes processes the open show 12 and
    // adds Bea Best.
    const struct {
        const char* name;
        QChar answer;
        std::optional<QString> file;
        Ending ending;
        const char* added; // the person processed, if any
    } cases[] = {
        {"Cancel", u'C', std::nullopt, Ending::Cancelled, nullptr},
        {"No, then no file", u'N', std::nullopt, Ending::Cancelled, nullptr},
        {"No, then show 11", u'N', QString(), Ending::Processed, "Able"},
        {"Yes", u'Y', std::nullopt, Ending::Processed, "Best"},
    };
    for (const auto& c : cases) {
        // The mail table is emptied and the last show reset, so every case starts from the same
        // state.
        mail().zap();
        data().preferences().setLastShow("Unknown");
        fixture.messages.answer(c.answer);
        // Any set file, even the empty QString in its case, answers the file box with show 11's
        // entry file.
        if (c.file)
            fixture.messages.answerText(showFile(11));
        const Result<Outcome> outcome = processShow(data());
        ASSERT_TRUE(outcome) << c.name << ": " << s(outcome.message());
        EXPECT_EQ(outcome->ending, c.ending) << c.name;
        EXPECT_EQ(mail().recordCount(), c.added ? 1u : 0u) << c.name;
        if (c.added) {
            EXPECT_EQ(mail().record(1).text("last"), c.added) << c.name;
        }
        ASSERT_TRUE(data().showOpen()) << c.name;
        EXPECT_EQ(data().currentShowNumber(), 12) << c.name;
        // The open entry table is again show 12's single entry, not show 11's.
        EXPECT_EQ(data().TzDbf1()->recordCount(), 1u) << c.name;
    }
    // The file box opened on the No path carries this title.
    EXPECT_EQ(fixture.messages.fileChoices.front().title, "NUR Show Databases");
}

TEST_F(MailingListTest, FiltersShowWhatTheirCaptionsSay)
{
    // Each first name tags its flags: O obed, R rally, B both, N neither, a leading S stored, D
    // deleted.
    addPerson({"O", "Obed", "", true, false, false});
    addPerson({"R", "Rally", "", false, true, false});
    addPerson({"B", "Both", "", true, true, false});
    addPerson({"N", "Neither", "", false, false, false});
    addPerson({"SO", "StoredObed", "", true, false, true});
    addPerson({"SR", "StoredRally", "", false, true, true});
    addPerson({"D", "DeletedObed", "", true, false, false, "", true});
    // Walks the records in file order (empty index name) and keeps the first names of those the
    // view shows.
    const auto shown = [this](const MailingListView& view) {
        QStringList names;
        for (std::uint32_t recno :
             mail().recordsInOrder("", [&](const dbf::RecordView& r) { return view.shows(r); }))
            names << QString::fromStdString(mail().record(recno).text("first"));
        return names.join(u' ');
    };
    using C = MailCategory;
    using S = StoredView;
    // Deleted D is shown unless the view's third value is set. HideStored drops SO and SR,
    // StoredOnly keeps just them, and the category filter applies in every stored mode.
    const struct {
        MailingListView view;
        const char* expected;
        const char* panel;
    } cases[] = {
        {{C::All, S::All, false}, "O R B N SO SR D", "No Filter - All Recs"},
        {{C::Obedience, S::All, false}, "O B SO D", "Filter = Obedience Only"},
        {{C::Rally, S::All, false}, "R B SR", "Filter = Rally Only"},
        {{C::ObedOrRally, S::All, false}, "O R B SO SR D", "Filter = Obed + Rally"},
        {{C::ObedOrRally, S::HideStored, false}, "O R B D", "Filter = Obed + Rally"},
        {{C::Obedience, S::HideStored, false}, "O B D", "Filter = Obedience Only"},
        {{C::All, S::HideStored, false}, "O R B N D", "No Filter - All Recs"},
        {{C::ObedOrRally, S::StoredOnly, false}, "SO SR", "Filter = Obed + Rally"},
        {{C::Rally, S::StoredOnly, false}, "SR", "Filter = Rally Only"},
        {{C::Obedience, S::All, true}, "O B SO", "Filter = Obedience Only"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(c.view), c.expected) << c.panel;
        EXPECT_EQ(c.view.filterPanelText(), c.panel);
    }
    // The default view, all categories and all stored, gives no filter at all.
    EXPECT_FALSE(MailingListView{}.filter()) << "no filter at all for the whole list";

    MailingListView view;
    // Hiding stored records flips the hide caption to 'Show Stored'. Switching to stored-only then
    // turns hiding off, and switching back clears the stored-only caption and note.
    view.toggleHideStored();
    EXPECT_EQ(view.hideStoredCaption(), "Show Stored");
    view.toggleStoredOnly();
    EXPECT_EQ(view.stored, StoredView::StoredOnly) << "stored only turns hiding off";
    EXPECT_EQ(view.hideStoredCaption(), "Hide Stored");
    EXPECT_EQ(view.storedOnlyCaption(), "Cancel Stored Recs Only");
    EXPECT_EQ(view.storedOnlyNote(), "Stored Only Recs for current filter");
    view.toggleStoredOnly();
    EXPECT_EQ(view.storedOnlyCaption(), "Show Stored Recs Only");
    EXPECT_EQ(view.storedOnlyNote(), "");
}

TEST_F(MailingListTest, ListingsLeaveOutDeletedAndTakeStoredAsTheirTitlesSay)
{
    // Zane and Stone are obedience, Ames and Stash rally. Stone and Stash are stored, Drop is
    // deleted, and Ames and Stash have no e-mail.
    addPerson({"Zed", "Zane", "", true, false, false, "zed@example.com"});
    addPerson({"Amy", "Ames", "", false, true, false, ""});
    addPerson({"Sal", "Stone", "", true, false, true, "sal@example.com"});
    addPerson({"Del", "Drop", "", true, false, false, "del@example.com", true});
    addPerson({"Sid", "Stash", "", false, true, true, ""});
    using K = MailingListings::Kind;
    const MailingListView all;
    // The lines after the 'Full Name' header, joined with '|', form the body; the blank city,
    // state and zip print as '   ,    '.
    const auto body = [&](K kind, const MailingListView& view) {
        const QStringList all = lines(MailingListings::listing(kind, mail(), "NAME", view));
        return all.mid(all.indexOf(u"Full Name") + 1).join(u'|');
    };
    // Full and Emails skip stored and deleted people, and Emails also skips those without an
    // address. Stored lists only stored live people, in name order, and still applies the view's
    // category, so Rally keeps Stash alone.
    const struct {
        K kind;
        MailingListView view;
        const char* title;
        const char* expected;
    } cases[] = {
        {K::Full, all, "Address Info for Individuals in Database",
         "Address   City, State  Zip|Phone|Email|Amy Ames|1 Ames Rd   ,    |||Zed Zane|1 Zane Rd   "
         ",    ||zed@example.com"},
        {K::Emails, all, "Email Addresses in Database", "Email Address|Zed Zane|zed@example.com"},
        {K::Stored, all, "Info for STORED Records in Mailing Database",
         "Address   City, State  Zip|Phone|Email|Sid Stash|1 Stash Rd   ,    |||Sal Stone|1 "
         "Stone Rd   ,    ||sal@example.com"},
        {K::Stored,
         {MailCategory::Rally},
         "Info for STORED Records in Mailing Database",
         "Address   City, State  Zip|Phone|Email|Sid Stash|1 Stash Rd   ,    "},
    };
    for (const auto& c : cases) {
        const RichListing listing = MailingListings::listing(c.kind, mail(), "NAME", c.view);
        EXPECT_EQ(lines(listing).front(), c.title);
        EXPECT_EQ(body(c.kind, c.view), c.expected) << c.title;
    }
    // The listing's own title, with its trailing space, is kept apart from the heading line inside
    // the document.
    EXPECT_EQ(MailingListings::listing(K::Full, mail(), "NAME", all).title(), "Mailing List ");
}

// 45 addresses: lines of 20, 20 and 5, a blank line after each full group;
// stored people and a second record of the same name left out.
TEST_F(MailingListTest, TheEmailStringGroupsTwentyAndLeavesOutStoredPeople)
{
    // The people are Pat Last100 to Last144 with addresses p0 to p44; Last100 sorts first, so p0
    // heads the first group.
    for (int k = 0; k < 45; ++k) {
        const std::string last = "Last" + std::to_string(100 + k);
        const std::string email = "p" + std::to_string(k) + "@example.com";
        addPerson({"Pat", last.c_str(), "", false, false, false, email.c_str()});
    }
    // A second Pat Last100 with another address is dropped. Stored, deleted and blank-address
    // people are left out too, leaving 45.
    addPerson({"Pat", "Last100", "", false, false, false, "twin@example.com"});
    addPerson({"Sue", "Stored", "", false, false, true, "stored@example.com"});
    addPerson({"Del", "Deleted", "", false, false, false, "deleted@example.com", true});
    addPerson({"No", "Address", "", false, false, false, ""});

    const QStringList addresses = MailingListings::emailAddresses(mail(), {});
    EXPECT_EQ(addresses.size(), 45);
    EXPECT_FALSE(addresses.contains("stored@example.com"));
    EXPECT_FALSE(addresses.contains("twin@example.com"));
    // A header line comes first, then a ' ' line before each group of at most 20; the comma count
    // of each group line equals its address count.
    const QStringList shown = lines(MailingListings::emailString(mail(), {}));
    ASSERT_EQ(shown.size(), 7) << s(shown.join('\n'));
    EXPECT_TRUE(shown[0].startsWith("Addresses are separated by a comma"));
    EXPECT_EQ(shown[1], " ");
    EXPECT_EQ(shown[2].count(u','), 20);
    EXPECT_EQ(shown[3], " ");
    EXPECT_EQ(shown[4].count(u','), 20);
    EXPECT_EQ(shown[5], " ");
    EXPECT_EQ(shown[6].count(u','), 5);
    EXPECT_TRUE(shown[2].startsWith("p0@example.com,p1@example.com,"));
}

TEST_F(MailingListTest, LabelsPrintTheActivePeopleTheViewShows)
{
    // Of the five, only A, B and C are live and unstored. A has an e-mail, so SnailMail keeps B
    // and C; the Obedience view keeps A and C, or C alone for SnailMail.
    addPerson({"A", "Mailed", "", true, false, false, "a@example.com"});
    addPerson({"B", "Post", "", false, true, false, ""});
    addPerson({"C", "Post", "", true, false, false, ""});
    addPerson({"S", "Stored", "", true, false, true, ""});
    addPerson({"D", "Deleted", "", true, false, false, "", true});
    const struct {
        MailLabelMode mode;
        MailingListView view;
        int count;
    } cases[] = {
        {MailLabelMode::Active, {}, 3},
        {MailLabelMode::SnailMail, {}, 2},
        {MailLabelMode::Active, {MailCategory::Obedience}, 2},
        {MailLabelMode::SnailMail, {MailCategory::Obedience}, 1},
        {MailLabelMode::Active, {MailCategory::All, StoredView::StoredOnly}, 0},
    };
    // Stored people get no label even when the view shows only them, so that case gives 0; the
    // count and the label run must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(MailLabels::count(mail(), c.mode, c.view), c.count);
        const LabelRun run = MailLabels::labels(mail(), c.mode, c.view, {1, 1});
        EXPECT_EQ(run.records().rowCount(), c.count);
    }
}

TEST_F(MailingListTest, CountsAndTheStoredToggle)
{
    addPerson({"A", "One", "", false, false, false});
    addPerson({"B", "Two", "", false, false, true});
    addPerson({"C", "Three", "", false, false, true, "", true});
    // Storing One leaves the first count at 1 and raises the second from 2 to 3, so the second
    // counts stored records, Three included even though it is deleted.
    EXPECT_EQ(MailingListRecords::count(mail()), (MailingListRecords::Counts{1, 2}));
    mail().go(1);
    // toggleStored acts on the current record, record 1 here, and writes it at once.
    ASSERT_TRUE(MailingListRecords::toggleStored(mail()));
    EXPECT_TRUE(mail().record(1).logical("stored")) << "written at once";
    EXPECT_EQ(MailingListRecords::count(mail()), (MailingListRecords::Counts{1, 3}));

    using MailingListRecords::rowColours;
    // All three flags false gives no colours; each other combination gives a fixed background.
    EXPECT_EQ(rowColours(false, false, false), std::nullopt);
    EXPECT_EQ(rowColours(true, false, false)->background, QColor(255, 0, 0));
    EXPECT_EQ(rowColours(true, true, false)->background, QColor(128, 0, 0));
    EXPECT_EQ(rowColours(true, true, true)->background, QColor(0, 128, 0));
    EXPECT_EQ(rowColours(false, true, false)->background, QColor(198, 225, 225));
    EXPECT_EQ(rowColours(false, true, true)->background, QColor(255, 248, 179));
}

TEST_F(MailingListTest, TheCommandLineProcessesAShowOnceUnlessAskedAgain)
{
    addPerson({"Ann", "Able", "3"});
    makeShow(12);
    // Ann has one entry and Bea two, so the first run adds Bea and updates Ann.
    addEntry("Ann", "Able", "", "  1", {"t1orna"});
    addEntry("Bea", "Best", "", "  2", {"t1rrna"});
    addEntry("Bea", "Best", "", "  3", {"t2rrna"});
    // The fixture is stopped so that the separate runs work on the data directory alone.
    fixture.stop();
    const QStringList base{"--data-dir", fixture.root(), "mail", "process-show", "--show", "12"};

    const CliRun first = runCli(base);
    EXPECT_EQ(first.exitCode, 0) << s(first.err);
    EXPECT_EQ(first.out, "1 people added, 1 updated\n");
    // Show 12 is now the last one processed, so a plain second run fails with exit code 1 and
    // points to --again.
    const CliRun second = runCli(base);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.err.contains("give --again")) << s(second.err);
    const CliRun again = runCli(base + QStringList{"--again"});
    EXPECT_EQ(again.exitCode, 0) << s(again.err);
    // A missing --show is a usage error with exit code 2; a show that was never made gives exit
    // code 1.
    EXPECT_EQ(runCli({"--data-dir", fixture.root(), "mail", "process-show"}).exitCode, 2);
    EXPECT_EQ(
        runCli({"--data-dir", fixture.root(), "mail", "process-show", "--show", "99"}).exitCode, 1);

    // Restarting the fixture reads back what the runs wrote: Ann's lastshow gained 12 twice, once
    // per successful run, and Bea is the only record added.
    Tdmod& data = fixture.start();
    data.OpenMail();
    EXPECT_EQ(data.preferences().lastShow(), "12");
    EXPECT_EQ(data.Mail()->recordCount(), 2u);
    EXPECT_EQ(data.Mail()->record(1).text("lastshow"), "3, 12, 12") << "processed twice on purpose";
}

} // namespace
