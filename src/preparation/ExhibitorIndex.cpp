/*
 * Builds the exhibitor index of a show whose entry table is already open, as openShow arranges in
 * the print jobs. read first refuses a one-section index when the show has none of that section,
 * then opens the owners and dogs tables. It walks the entries in their NAME order and gives each
 * kept entry a key: last name, first name and any co-owner from the dogs table. A second pass
 * merges entries with equal keys, so each exhibitor appears once, with the address of their first
 * entry and a list of armband numbers. details and name then shape one exhibitor's line from the
 * Options flags.
 */
#include "preparation/ExhibitorIndex.h"

#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

#include <QHash>

namespace ExhibitorIndex
{

namespace
{

using RecordValues::text;

// True when any entry flag field of the section is set in the entry; a section with no flag names
// gives false.
bool enteredIn(const dbf::RecordView& entry, ClassCodes::Section section)
{
    for (const QString& flag : ClassCodes::entryFlagNames(section)) {
        if (entry.logical(flag.toStdString()))
            return true;
    }
    return false;
}

QString trimmed(const dbf::RecordView& record, const char* field)
{
    return text(record, field).trimmed();
}

// The owner's address and the entry's breed, as the line shows them.
QString addressOf(Tdmod& data, const dbf::RecordView& entry, const Options& options)
{
    const dbf::Table& owners = *data.Owners();
    // The owner is found by the entry's owner_id through the OWNERID tag; an unknown owner gives
    // an empty text, so the breed is left out as well.
    const auto owner = owners.seekRecord("OWNERID", text(entry, "owner_id").toStdString());
    if (!owner)
        return {};
    const dbf::RecordView o = owners.record(*owner);
    // Example: address "12 Elm St", city Dover, state NH and zip 03820 give "12 Elm St   Dover, NH
    // 03820", with three spaces before the city and two before the zip.
    QString address = trimmed(o, "address") + QStringLiteral("   ") + trimmed(o, "city") +
                      QStringLiteral(", ") + trimmed(o, "state") + QStringLiteral("  ") +
                      trimmed(o, "zip");
    if (options.phones)
        address += QStringLiteral("  ") + trimmed(o, "phone");
    const QString breed = trimmed(entry, "breed");
    return address + QStringLiteral("  [") +
           (options.shortNames ? data.BreedShortName(breed) : breed) + u']';
}

// One kept entry: its exhibitor key and its record number, so the second pass can read the entry
// again.
struct Keyed {
    QString key;
    std::uint32_t recno;
};

} // namespace

Result<Index> read(Tdmod& data, const Options& options)
{
    // A one-section index of a show without that section fails here, before any table is opened.
    if (options.sections == Sections::ObedienceOnly && !data.ShowHasObedience())
        return Result<Index>::failure(
            QStringLiteral("There are NO Obedience Classes in this Show!;;Try again."));
    if (options.sections == Sections::RallyOnly && !data.ShowHasRally())
        return Result<Index>::failure(
            QStringLiteral("There are NO Rally Classes in this Show!;;Try again."));
    data.OpenOwners();
    data.OpenDogs();
    Index index;
    index.clubName = data.ReadClubName();
    index.dateText = data.ShowDatesText();

    const dbf::Table& entries = *data.TzDbf1();
    const dbf::Table& dogs = *data.Dogs();
    std::vector<Keyed> keyed;
    // Deleted entries are skipped, and so is any entry not entered in the section a one-section
    // index asks for.
    for (std::uint32_t recno : entries.recordsInOrder("NAME")) {
        const dbf::RecordView entry = entries.record(recno);
        if (entry.deleted() ||
            (options.sections == Sections::ObedienceOnly &&
             !enteredIn(entry, ClassCodes::Section::Obedience)) ||
            (options.sections == Sections::RallyOnly &&
             !enteredIn(entry, ClassCodes::Section::Rally)))
            continue;
        QString key = trimmed(entry, "last") + QStringLiteral(", ") + trimmed(entry, "first");
        // The dog is found by the registration number, trimmed and upper-cased; a non-empty owner2
        // makes a longer key, so the same exhibitor with and without a co-owner is listed twice.
        const auto dog =
            dogs.seekRecord("regnum", text(entry, "reg").trimmed().toUpper().toStdString());
        if (dog) {
            if (const QString coOwner = trimmed(dogs.record(*dog), "owner2"); !coOwner.isEmpty())
                key += QStringLiteral(", ") + coOwner;
        }
        keyed.push_back({key, recno});
    }
    // In the name order of the entries (last and first name as the table
    // holds them, so "Van" comes before "Van Dyke" and "Ann" before "Ann
    // Marie"), each exhibitor where the first of their entries stands: the
    // entries of one exhibitor that the name order keeps apart (another dog
    // of the owner with a co-owner in between) join the first, which gives
    // the address.
    QHash<QString, std::size_t> placeOf;
    for (const Keyed& k : keyed) {
        const dbf::RecordView entry = entries.record(k.recno);
        const QString armband = trimmed(entry, "arm");
        // placeOf maps a key to its place in index.exhibitors. The first entry of a key makes the
        // exhibitor and reads its address; later entries only add their armband. Example: armbands
        // 101 then 117 give "Entries:  101, 117".
        const auto known = placeOf.constFind(k.key);
        if (known == placeOf.constEnd()) {
            placeOf.insert(k.key, index.exhibitors.size());
            index.exhibitors.push_back(
                {k.key, addressOf(data, entry, options), QStringLiteral("Entries:  ") + armband});
        } else {
            index.exhibitors[*known].entries += QStringLiteral(", ") + armband;
        }
    }
    return index;
}

// The address alone, or the address followed by three spaces and the entries list when armbands is
// set.
QString details(const Exhibitor& exhibitor, const Options& options)
{
    return options.armbands ? exhibitor.address + QStringLiteral("   ") + exhibitor.entries
                            : exhibitor.address;
}

QString name(const Exhibitor& exhibitor, const Options& options)
{
    // Upper-casing changes only the shown name; the grouping already used the key as stored.
    return options.capitals ? exhibitor.key.toUpper() : exhibitor.key;
}

} // namespace ExhibitorIndex
