/*
 * Gathers what a confirmation shows about an entry's dog and owner, leaving blanks wherever a
 * record is missing. The dog is found by registration number through EntryDog, and the owner by ID
 * on the owners table's OWNERID index.
 */
#include "communication/EntryParticulars.h"

#include "entry/EntryDog.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

using RecordValues::text;

EntryParticulars EntryParticulars::of(Tdmod& data, const dbf::RecordView& entry)
{
    EntryParticulars particulars;
    const EntryDog dogs(data);
    // Without a matching dog, all six dog fields stay blank.
    if (const auto dog = dogs.find(text(entry, "reg"))) {
        const dbf::RecordView record = data.Dogs()->record(*dog);
        particulars.sex = text(record, "sex");
        particulars.birthdate = RecordValues::dateText(record.date("bdate"));
        particulars.sire = text(record, "sire");
        particulars.dam = text(record, "dam");
        particulars.breeder = text(record, "breeder");
        particulars.otherOwners = text(record, "owner2");
    }
    const QString ownerId = text(entry, "owner_id");
    // A blank owner ID looks nothing up, so ownerFound stays false and the address fields stay
    // blank.
    if (ownerId.trimmed().isEmpty())
        return particulars;
    // The owners table is opened before Owners() is dereferenced.
    data.OpenOwners();
    const dbf::Table& owners = *data.Owners();
    if (const auto owner =
            owners.seekRecord("OWNERID", RecordValues::raw(entry, "owner_id").toStdString())) {
        const dbf::RecordView record = owners.record(*owner);
        particulars.address = text(record, "address");
        particulars.city = text(record, "city");
        particulars.state = text(record, "state");
        particulars.zip = text(record, "zip");
        particulars.ownerFound = true;
    }
    return particulars;
}
