/*
 * Tests the text pieces of an entry confirmation one by one, then whole confirmations built from a
 * small data root. The piece tests are tables of cases that compare exact strings, spacing
 * included, which differ between Form::Slip and Form::Screen. The fixture lays out one show with
 * two trials, turns on one class flag for the first, creates the show's entry table, writes the
 * club and secretary preferences, and adds one owner and one dog. Each test then adds entries
 * through add and builds an EntryConfirmation from one entry's record number.
 */
#include "DataRootFixture.h"

#include "communication/ConfirmationTexts.h"
#include "communication/EntryConfirmation.h"

#include "dbf/Table.h"

#include <gtest/gtest.h>

// The confirmation of an entry as the exhibitor reads it on screen, and the
// text pieces it shares with the printed slip.

namespace
{

using namespace ConfirmationTexts;

// Joins the lines with newlines, so a whole confirmation is compared in one step and a mismatch
// prints as a readable block.
std::string s(const QStringList& lines)
{
    return lines.join('\n').toStdString();
}

// The month and day are cast to unsigned because the std::chrono month and day types take unsigned
// values.
dbf::Date d(int y, int m, int day)
{
    return dbf::Date{std::chrono::year(y), std::chrono::month(unsigned(m)),
                     std::chrono::day(unsigned(day))};
}

// A height made only of spaces counts as blank, the same as an empty one. With obedience, a blank
// rally height switches to the "High Jump Ht:" form, and a blank obedience height is printed as
// empty. A rally-only show ignores the obedience height and prints nothing when the rally height
// is blank.
TEST(ConfirmationTexts, JumpHeightsFollowTheShowsSections)
{
    const struct {
        const char* name;
        const char* obedience;
        const char* rally;
        bool showHasObedience;
        const char* text;
    } cases[] = {
        {"obedience show, both heights", "16", "12", true, "High Jump: 16  Rally Jump Ht: 12"},
        {"obedience show, no rally height", "16", "  ", true, "High Jump Ht: 16"},
        {"obedience show, no heights at all", "  ", "", true, "High Jump Ht: "},
        {"rally only show", "16", "12", false, "Rally Jump Ht: 12"},
        {"rally only show, no rally height", "16", "  ", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jumpHeights(c.obedience, c.rally, c.showHasObedience).toStdString(), c.text)
            << c.name;
}

// "Unknown" gives the standard sentence, which on the slip has two spaces before "as soon".
// Trailing spaces on a club's own line are dropped. The slip orders the secretary as name, email,
// phone, address, while the screen orders it as name, address, phone, email. The screen heading
// starts with a space.
TEST(ConfirmationTexts, ContactAndSecretaryLinesDifferBetweenSlipAndScreen)
{
    const SecretaryInfo secretary{"Ann Lee",  "1 Elm St",       "Ely", "MN", "55731",
                                  "555-0100", "ann@example.com"};
    const struct {
        const char* name;
        QString text;
        const char* expected;
    } cases[] = {
        {"slip, Line1 never set", contactLine("Unknown", Form::Slip),
         "Any Errors?  Please CONTACT the Show Secretary  as soon as possible."},
        {"screen, Line1 never set", contactLine("Unknown", Form::Screen),
         "Any Errors?  Please CONTACT the Show Secretary as soon as possible."},
        {"slip, own line", contactLine("Call me!   ", Form::Slip), "Call me!"},
        {"screen, own line", contactLine("Call me!", Form::Screen), "Call me!"},
        {"slip secretary", secretaryLine(secretary, Form::Slip),
         "Ann Lee   ann@example.com   555-0100   1 Elm St,  Ely, MN  55731"},
        {"screen secretary", secretaryLine(secretary, Form::Screen),
         "Ann Lee    1 Elm St  Ely, MN  55731    555-0100    ann@example.com"},
        {"slip heading", trialHeading(2, QDate(2027, 4, 11), Form::Slip),
         "Trial #2  Sun 04/11/2027"},
        {"screen heading", trialHeading(3, QDate(2027, 4, 12), Form::Screen),
         " Trial #3  Mon 04/12/2027"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text.toStdString(), c.expected) << c.name;
}

class EntryConfirmationTest : public ::testing::Test
{
protected:
    EntryConfirmationTest()
    {
        // Show 1 with two trials; the expected headings place them on consecutive days from the
        // given date.
        fixture.addShowDates(1, QDate(2027, 4, 10), 2);
        dbf::Table& dates = *data().ShowDates();
        dates.edit();
        // With t1or set, the jump line takes the form that jumpHeights gives for a show with
        // obedience.
        dates.setLogical("t1or", true);
        dates.post();
        // Creates the entry table that entries() returns.
        data().CreateShowEntryTable(1, "04/10/2027");
        // The club name has trailing spaces, which the heading line drops.
        EXPECT_TRUE(data().preferences().writeMany(
            {PreferenceKeys::clubName.with("Riverbend Dog Club  "),
             PreferenceKeys::secretaryName.with("Ann Lee"),
             PreferenceKeys::address.with("1 Elm St"), PreferenceKeys::city.with("Ely"),
             PreferenceKeys::state.with("MN"), PreferenceKeys::zip.with("55731"),
             PreferenceKeys::phone.with("555-0100"),
             PreferenceKeys::email.with("ann@example.com")}));
        data().OpenOwners();
        dbf::Table& owners = *data().Owners();
        owners.append();
        // This ID matches the first entry's owner_id and supplies its address line.
        owners.setText("owner_id", "00001");
        owners.setText("address", "12 Oak Rd");
        owners.setText("city", "Duluth");
        owners.setText("state", "MN");
        owners.setText("zip", "55802");
        owners.post();
        data().OpenDogs();
        dbf::Table& dogs = *data().Dogs();
        dogs.append();
        // This registration number matches the first entry, which links the dog's details to it.
        // owner2 appears both joined to the entry's name on the Owner line and on the Other Owners
        // line.
        dogs.setText("reg", "NUR123");
        dogs.setText("sex", "Bitch");
        dogs.setDate("bdate", d(2020, 3, 5));
        dogs.setText("sire", "Big Sire");
        dogs.setText("dam", "Good Dam");
        dogs.setText("breeder", "B. Reeder");
        dogs.setText("owner2", "Jo Smith");
        dogs.post();
    }
    Tdmod& data() { return fixture.data(); }
    dbf::Table& entries() { return *data().TzDbf1(); }
    std::uint32_t add(const QList<std::pair<const char*, const char*>>& fields,
                      const QStringList& flags, bool deleted = false)
    {
        entries().append();
        for (const auto& [field, value] : fields)
            entries().setText(field, value);
        for (const QString& flag : flags)
            entries().setLogical(flag.toStdString(), true);
        // The record is posted before it is marked deleted, so deletion acts on the record just
        // added.
        entries().post();
        if (deleted)
            entries().setDeleted(true);
        // After post the table stands on the new record, so this is the number a confirmation is
        // built from.
        return entries().recno();
    }
    std::uint32_t addAsh()
    {
        // A flag named t, then the trial, then a class code becomes a class under that trial. For
        // example, t2rrab shows up as "(R) Rally Advanced B" under Trial #2.
        return add({{"first", "Mary"},
                    {"last", "Smith"},
                    {"owner_id", "00001"},
                    {"reg", "NUR123"},
                    {"dog", "Ash"},
                    {"titles_pre", "CH"},
                    {"titles_end", "CD"},
                    {"breed", "Border Collie"},
                    {"arm", "101"},
                    {"handler", "Tom Smith"},
                    {"ob_jmpht", "16"},
                    {"rallyjmpht", "12"},
                    {"notes", "Crate space"}},
                   {"printit", "t1orna", "t1rrna", "t2rrab"});
    }

    DataRootFixture fixture;
};

TEST_F(EntryConfirmationTest, TheConfirmationOfADogWithEverything)
{
    const std::uint32_t ash = addAsh();
    // The same dog entered again (another handler): its notes and pre-paid
    // catalog belong on the confirmation too; a deleted one's do not.
    add({{"reg", "NUR123"}, {"notes", "Second handler"}}, {"printit", "prepaidcat"});
    add({{"reg", "NUR123"}, {"notes", "Gone"}}, {"printit"}, true);
    // Without printit, this entry's note stays off the confirmation even though it shares the
    // registration number.
    add({{"reg", "NUR123"}, {"notes", "Not for the slip"}}, {});
    const EntryConfirmation confirmation(data(), ash);
    const QStringList expected{
        "Entry Confirmation - Riverbend Dog Club",
        " ",
        "Owner:  Mary Smith & Jo Smith",
        "     12 Oak Rd   Duluth, MN   55802",
        " ",
        "Dog Info:    CH Ash, CD       Reg #:  NUR123",
        "     Sex:  Bitch     Birthdate:  03/05/2020     Border Collie",
        "     Sire: Big Sire   Dam: Good Dam",
        "Breeder:  B. Reeder\t\tHandler: Tom Smith",
        "Other Owners: Jo Smith",
        " ",
        "Armband #:  101                High Jump: 16  Rally Jump Ht: 12",
        " ",
        "        Classes Entered:",
        " Trial #1  Sat 04/10/2027",
        "(Ob) Novice A",
        "(R) Rally Novice A",
        " Trial #2  Sun 04/11/2027",
        "(R) Rally Advanced B",
        " ",
        "*** Crate space ***",
        "*** Second handler ***",
        " ",
        "++++ Pre-Paid Catalog = Yes ++++",
        " ",
        "Any Errors?  Please CONTACT the Show Secretary as soon as possible.",
        "Ann Lee    1 Elm St  Ely, MN  55731    555-0100    ann@example.com",
    };
    EXPECT_EQ(s(confirmation.lines()), s(expected));
    EXPECT_EQ(confirmation.ownerId().toStdString(), "00001");
    EXPECT_EQ(confirmation.recno(), ash);
    // The on-screen listing holds exactly the same text as lines().
    EXPECT_EQ(confirmation.listing().document().toPlainText().toStdString(), s(expected));
}

// An entry without a registration number speaks only for itself: the notes
// of other such entries stay off its confirmation. An owner ID that names no
// owner leaves the address blank rather than showing another owner's.
TEST_F(EntryConfirmationTest, ABlankRegistrationAndAnUnknownOwner)
{
    // Ash has a registration number, so the blank-number entries added next cannot be linked to
    // it.
    addAsh();
    // Bob has a blank number, a note and a pre-paid catalog, yet neither his note nor a pre-paid
    // line appears on Cy's confirmation.
    add({{"first", "Bob"}, {"notes", "Bob's note"}}, {"printit", "prepaidcat"});
    // Owner 00009 was never added, so the owner lookup for this entry fails.
    const std::uint32_t cy = add({{"first", "Cy"},
                                  {"last", "Cole"},
                                  {"owner_id", "00009"},
                                  {"dog", "Dune"},
                                  {"arm", "103"},
                                  {"notes", "Cy's note"}},
                                 {"printit", "t2rrna"});
    // The owners table stands on an owner; the failed lookup must not use it.
    data().Owners()->go(1);
    const EntryConfirmation confirmation(data(), cy);
    const QStringList expected{
        "Entry Confirmation - Riverbend Dog Club",
        " ",
        "Owner:  Cy Cole    ",
        " ",
        "Dog Info:    Dune       Reg #:  ",
        "     Sex:       Birthdate:       ",
        "Breeder:  ",
        " ",
        "Armband #:  103                High Jump Ht: ",
        " ",
        "        Classes Entered:",
        " Trial #1  Sat 04/10/2027",
        " Trial #2  Sun 04/11/2027",
        "(R) Rally Novice A",
        " ",
        "*** Cy's note ***",
        " ",
        "Any Errors?  Please CONTACT the Show Secretary as soon as possible.",
        "Ann Lee    1 Elm St  Ely, MN  55731    555-0100    ann@example.com",
    };
    EXPECT_EQ(s(confirmation.lines()), s(expected));
    // The owners table must still stand where it was put before the confirmation was built.
    EXPECT_EQ(data().Owners()->recno(), 1u) << "the lookup moved the owners table";
}

} // namespace
