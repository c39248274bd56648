/*
 * Composes one entry's confirmation once, in the constructor, as a list of text lines that lines()
 * and listing() hand out unchanged. The constructor reads the entry record, the letterhead, the
 * dog and owner particulars, and the classes entered in each trial. Through extrasOf it also reads
 * the notes and pre-paid flag of all of the dog's entries. listing() only puts the finished lines
 * into fonts and tab stops.
 */
#include "communication/EntryConfirmation.h"

#include "communication/ConfirmationTexts.h"
#include "communication/EntryParticulars.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

#include <algorithm>

namespace
{

using namespace ConfirmationTexts;
using RecordValues::text;

// Five blanks, used to indent continuation lines and to space fields apart on a line.
const QString kFive = QStringLiteral("     ");

// The notes and the pre-paid catalog of the dog: every entry of the show
// with its registration number counts, so a dog entered twice (two
// handlers, two owners' records) shows what either entry says. Entries with
// no registration number belong to no one dog: such an entry speaks only
// for itself.
struct DogExtras {
    QStringList notes;
    bool prePaid = false;
};

// With a registration number this scans every record of the table and compares the stored text
// exactly, so the work grows with the table's size. Deleted records are collected first and then
// skipped in the second loop.
DogExtras extrasOf(const dbf::Table& entries, std::uint32_t recno)
{
    const QString reg = text(entries.record(recno), "reg");
    std::vector<std::uint32_t> dogEntries;
    // A blank registration would otherwise match every other entry whose registration is also
    // blank.
    if (reg.trimmed().isEmpty())
        dogEntries.push_back(recno);
    else
        for (std::uint32_t r = 1; r <= entries.recordCount(); ++r)
            if (text(entries.record(r), "reg") == reg)
                dogEntries.push_back(r);
    DogExtras extras;
    for (std::uint32_t r : dogEntries) {
        const dbf::RecordView entry = entries.record(r);
        if (entry.deleted())
            continue;
        const QString note = text(entry, "notes");
        // A note counts only when printit is set and the note is not blank. Once kMostNotes are
        // held, later ones are dropped in record-number order: five printable notes on a dog's
        // entries show those of the four lowest record numbers.
        if (!note.trimmed().isEmpty() && entry.logical("printit") &&
            extras.notes.size() < EntryConfirmation::kMostNotes)
            extras.notes << note;
        // Pre-paid becomes true as soon as any one non-deleted entry of the dog has prepaidcat
        // set.
        extras.prePaid = extras.prePaid || entry.logical("prepaidcat");
    }
    return extras;
}

} // namespace

EntryConfirmation::EntryConfirmation(Tdmod& data, std::uint32_t recno) : recno_(recno)
{
    const dbf::Table& entries = *data.TzDbf1();
    const dbf::RecordView entry = entries.record(recno);
    const Letterhead letterhead = Letterhead::read(data.preferences());
    const EntryParticulars p = EntryParticulars::of(data, entry);
    // The owner ID is taken through raw() rather than text(), which is how the header's "as
    // stored" value is kept.
    ownerId_ = RecordValues::raw(entry, "owner_id");
    clubName_ = letterhead.clubName;

    // The heading comes first, so lines_ is never empty and listing() can take first(). Blank
    // lines here are a single space.
    lines_ << "Entry Confirmation - " + letterhead.clubName << " ";

    const QString ownerName = text(entry, "first") + u' ' + text(entry, "last");
    // Without an owner record the address part is empty, so the owner line carries no address at
    // all.
    const QString addressLine =
        p.ownerFound ? p.address + "   " + p.city + ", " + p.state + "   " + p.zip : QString();
    const bool otherOwners = !p.otherOwners.trimmed().isEmpty();
    // With other owners the names fill the owner line and the address moves to a line of its own,
    // indented five blanks; otherwise name and address share one line.
    if (otherOwners)
        lines_ << "Owner:  " + ownerName + " & " + p.otherOwners << kFive + addressLine;
    else
        lines_ << "Owner:  " + ownerName + "    " + addressLine;
    lines_ << " ";

    lines_ << "Dog Info:    " + data.DogTitledName(recno) + kFive +
                  "  Reg #:  " + text(entry, "reg");
    lines_ << kFive + "Sex:  " + p.sex + kFive + "Birthdate:  " + p.birthdate + kFive +
                  text(entry, "breed");
    // The parents' line appears when either parent is known.
    if (!p.sire.trimmed().isEmpty() || !p.dam.trimmed().isEmpty())
        lines_ << kFive + "Sire: " + p.sire + "   Dam: " + p.dam;
    QString breeder = "Breeder:  " + p.breeder;
    // The handler follows two tabs on the breeder line, which listing()'s tab stops line up.
    if (const QString handler = text(entry, "handler"); !handler.trimmed().isEmpty())
        breeder += "\t\tHandler: " + handler;
    lines_ << breeder;
    if (otherOwners)
        lines_ << "Other Owners: " + p.otherOwners;
    lines_ << " ";

    lines_ << "Armband #:  " + text(entry, "arm") + u' ' + QString(15, u' ') +
                  jumpHeights(text(entry, "ob_jmpht"), text(entry, "rallyjmpht"),
                              data.ShowHasObedience());
    lines_ << " "
           << "        Classes Entered:";

    const auto show = data.showDatesRecord();
    // The stored trial count is held between 0 and ClassCodes::maxTrials, so a count of -1 lists
    // no trial. With no show record, no trial is listed either.
    const int trials =
        show ? std::clamp(int(show->number("num_trials")), 0, ClassCodes::maxTrials) : 0;
    const Tdmod::EnteredClasses entered = data.EnteredClassLists(recno);
    for (int trial = 1; trial <= trials; ++trial) {
        lines_ << trialHeading(
            trial, RecordValues::date(*show, "t" + std::to_string(trial) + "_date"), Form::Screen);
        // Blank class texts are skipped; the others lose their trailing blanks.
        for (const QString& classText : entered.lists[trial - 1])
            if (!classText.trimmed().isEmpty())
                lines_ << dropTrailingBlanks(classText);
    }

    const DogExtras extras = extrasOf(entries, recno);
    if (!extras.notes.isEmpty()) {
        lines_ << " ";
        for (const QString& note : extras.notes)
            lines_ << "*** " + note + " ***";
    }
    if (extras.prePaid)
        lines_ << " "
               << "++++ Pre-Paid Catalog = Yes ++++";

    // Ends with the contact and secretary lines in their screen form.
    lines_ << " " << contactLine(letterhead.commentLine, Form::Screen)
           << secretaryLine(letterhead.secretary, Form::Screen);
}

RichListing EntryConfirmation::listing() const
{
    // The heading is set in 10 point bold. The size and weight are then switched before the other
    // lines are added, so the order of these calls decides which lines are bold.
    RichListing listing(kCaption);
    listing.setFont(QStringLiteral("Arial"), 10);
    listing.setBold(true);
    listing.setTabStops({150, 200, 250, 300, 400, 450});
    listing.addLine(lines_.first());
    listing.setPointSize(8);
    listing.setBold(false);
    for (qsizetype i = 1; i < lines_.size(); ++i)
        listing.addLine(lines_.at(i));
    return listing;
}
