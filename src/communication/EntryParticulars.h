#pragma once

#include <QString>

class Tdmod;

namespace dbf
{
class RecordView;
}

// What a confirmation tells about an entry beyond the entry itself: the
// dog's particulars from the dog master and the owner's postal address from
// the owners table. Read without moving either table.
struct EntryParticulars {
    // From the dog master record of the entry's registration number; all
    // blank when the dog is not there.
    QString sex, birthdate, sire, dam, breeder, otherOwners;
    // From the owner record of the entry's owner ID; all blank when no owner
    // has that ID, so that a confirmation never carries another owner's
    // address.
    QString address, city, state, zip;
    bool ownerFound = false;

    static EntryParticulars of(Tdmod& data, const dbf::RecordView& entry);
};
