/*
 * Builds a printable address listing of people records. The field helper reads each value through
 * RecordValues. ownerListing chooses the non-deleted owners in the table's current order and hands
 * them to addressListing. addressListing writes a bold heading and a blank line, then a
 * four-column table with one row per record.
 */
#include "masters/OwnerListing.h"

#include "storage/RecordValues.h"

#include "dbf/Table.h"

namespace
{

QString field(const dbf::RecordView& owner, const char* name)
{
    return RecordValues::text(owner, name);
}

} // namespace

QStringList addressListingRow(const dbf::RecordView& owner)
{
    // The four entries line up with the four column headings at the table below, in the same
    // order.
    return {field(owner, "first") + u' ' + field(owner, "last"),
            field(owner, "address") + "   " + field(owner, "city") + ", " + field(owner, "state") +
                "   " + field(owner, "zip"),
            field(owner, "phone"), field(owner, "email")};
}

RichListing ownerListing(const dbf::Table& owners)
{
    return addressListing(kOwnerListingCaption,
                          QStringLiteral("Address Info for Individuals in Database"), owners,
                          owners.recordsInOrder(owners.order(), [](const dbf::RecordView& owner) {
                              return !owner.deleted();
                          }));
}

RichListing addressListing(const QString& caption, const QString& heading, const dbf::Table& people,
                           const std::vector<std::uint32_t>& records)
{
    RichListing listing(caption);
    listing.setFont(QStringLiteral("Arial"), 10);
    listing.setBold(true);
    listing.addLine(heading);
    // A line holding a single space serves as a blank separator under the heading.
    listing.addLine(QStringLiteral(" "));
    // Table text after the heading is set in 8 points, not bold.
    listing.setPointSize(8);
    listing.setBold(false);
    QList<QStringList> rows;
    for (std::uint32_t recno : records)
        rows << addressListingRow(people.record(recno));
    listing.addTable({QStringLiteral("Full Name"), QStringLiteral("Address   City, State  Zip"),
                      QStringLiteral("Phone"), QStringLiteral("Email")},
                     rows);
    return listing;
}
