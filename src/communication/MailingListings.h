#pragma once

#include "communication/MailingListView.h"
#include "print/RichListing.h"

#include <QStringList>

#include <string>

namespace dbf
{
class Table;
}

// The mailing list's listings, each over the people the window shows (its
// order and its view) and never a record marked deleted.
namespace MailingListings
{

enum class Kind {
    Full,   // "Full Listing (Single line)": the people not stored
    Emails, // "Names with Email Addresses": the people not stored who have an address
    Stored, // "List of Stored Records": the stored people only
};

// The caption of the listing's window.
QString caption(Kind kind);
// `tag` is the window's order ("" for record order).
RichListing listing(Kind kind, const dbf::Table& mail, const std::string& tag,
                    const MailingListView& view);

// "List of Email Addresses (separated by a coma)": the addresses of the people
// the view shows, in name order, twenty to a line. A record marked deleted or
// stored is left out (a stored person is kept but not mailed), and so is a
// person with the name of the person taken just before.
RichListing emailString(const dbf::Table& mail, const MailingListView& view);
QStringList emailAddresses(const dbf::Table& mail, const MailingListView& view);

} // namespace MailingListings
