#pragma once

#include "print/LabelLayout.h"
#include "print/LabelRun.h"
#include "print/LabelStock.h"
#include "print/RecordList.h"

#include <QString>

#include <cstdint>
#include <memory>

class Tdmod;

// The printed confirmation slips of the open show, three to a Letter page:
// one slip per entry with the club, the dog's particulars, the armband and
// registration number, the owner's address, the classes entered in each
// trial and how to reach the secretary. The window and `ringvale-cli print
// slips` share all of it.
namespace ExhibitorSlips
{

enum class Which { AllEntries, OneOwner, OneDog };

struct Selection {
    Which which = Which::AllEntries;
    // The entry chosen for one owner or one dog: its owner ID, or its
    // registration number, picks the slips.
    std::uint32_t entry = 0;
    // "Pre-Paid Catalog:  Yes" or "No" on each slip.
    bool prePaid = true;
};

// The show entry table's order for each choice: the owners' names for all
// entries and for one owner, the registration numbers for one dog.
const char* orderOf(Which which);

// One row per slip, in the order of the choice, entries marked deleted left
// out. One owner: the entries with the chosen entry's owner ID. One dog: the
// entries with its registration number (trailing blanks dropped). An entry
// with no owner ID or no registration number shares it with no other entry
// and is printed alone.
std::shared_ptr<RecordList> slipList(Tdmod& data, const Selection& selection);

const LabelStock& stock();
const LabelLayout& layout();
// The slips from the top of the first sheet, centred across the paper.
LabelRun slips(std::shared_ptr<RecordList> list);

// The window's texts.
inline const QString kCaption = QStringLiteral("Print Exhibitor Slips");
inline const QString kWhich = QStringLiteral("Which Slips");
inline const QString kAll = QStringLiteral("All Entries for the Show");
inline const QString kOneOwner = QStringLiteral("Entries for One Owner");
inline const QString kOneDog = QStringLiteral("One Dog");
inline const QString kPrePaid = QStringLiteral("Print Pre-Paid Catalog Info?  ");
inline const QString kAbort = QStringLiteral("Abort Printing");
inline const QString kDone = QStringLiteral("All Done!");
inline const QString kAborted = QStringLiteral("Printing aborted");

} // namespace ExhibitorSlips
