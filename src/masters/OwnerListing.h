#pragma once

#include "print/RichListing.h"

#include <cstdint>
#include <vector>

namespace dbf
{
class RecordView;
class Table;
} // namespace dbf

// The caption of the window that shows the owner listing, and its title.
inline const QString kOwnerListingCaption = QStringLiteral("Owners List of Addresses");

// "Owners List of Addresses": a heading, then a table of one row per owner
// not marked deleted, in the table's current order, under the headings
// "Full Name", "Address   City, State  Zip", "Phone" and "Email". Each field
// keeps to its own column on paper, however long or empty the others are.
// Only reads the table.
RichListing ownerListing(const dbf::Table& owners);

// The same listing over other records of a table with the owners' name and
// address fields (the mailing list's): `heading` above the table, one row
// per record of `records`, in that order.
RichListing addressListing(const QString& caption, const QString& heading, const dbf::Table& people,
                           const std::vector<std::uint32_t>& records);
// One row of it: the name, the address with city, state and zip, the phone
// and the e-mail address.
QStringList addressListingRow(const dbf::RecordView& person);
