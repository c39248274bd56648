/*
 * Builds the mailing list's printed listings and its comma-separated e-mail addresses. listing
 * collects record numbers in the window's tag order through one predicate: not deleted, shown by
 * the view, and taken by the kind. It then hands those numbers to addressListing or emailListing.
 * emailAddresses walks NAME order itself and drops any record whose name repeats the one taken
 * just before.
 */
#include "communication/MailingListings.h"

#include "masters/OwnerListing.h"
#include "reports/EmailString.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

namespace MailingListings
{

namespace
{

QString email(const dbf::RecordView& person)
{
    // Trimmed, so an address of only blanks counts as none.
    return RecordValues::text(person, "email").trimmed();
}

// Full and Emails take only people who are not stored, and Stored takes only stored people. So a
// StoredOnly view with Kind::Full gives an empty listing.
bool takes(Kind kind, const dbf::RecordView& person)
{
    const bool stored = person.logical("stored");
    switch (kind) {
    case Kind::Full:
        return !stored;
    case Kind::Emails:
        return !stored && !email(person).isEmpty();
    case Kind::Stored:
        return stored;
    }
    return false;
}

RichListing emailListing(const dbf::Table& mail, const std::vector<std::uint32_t>& records)
{
    // The heading lines are added bold at 10 point, then the size and weight drop to 8 point
    // regular for the table.
    RichListing listing(caption(Kind::Emails));
    listing.setFont(QStringLiteral("Arial"), 10);
    listing.setBold(true);
    listing.addLine(QStringLiteral("Email Addresses in Database"));
    listing.addLine(QStringLiteral(" "));
    listing.setPointSize(8);
    listing.setBold(false);
    QList<QStringList> rows;
    for (std::uint32_t recno : records) {
        const dbf::RecordView person = mail.record(recno);
        rows << QStringList{RecordValues::text(person, "first").trimmed() + u' ' +
                                RecordValues::text(person, "last").trimmed(),
                            email(person)};
    }
    listing.addTable({QStringLiteral("Full Name"), QStringLiteral("Email Address")}, rows);
    return listing;
}

} // namespace

QString caption(Kind kind)
{
    switch (kind) {
    case Kind::Full:
        return QStringLiteral("Mailing List ");
    case Kind::Emails:
        return QStringLiteral("Email Addresses Only Listing");
    case Kind::Stored:
        return QStringLiteral("List of Stored Records");
    }
    return {};
}

RichListing listing(Kind kind, const dbf::Table& mail, const std::string& tag,
                    const MailingListView& view)
{
    const std::vector<std::uint32_t> records =
        mail.recordsInOrder(tag, [kind, &view](const dbf::RecordView& person) {
            return !person.deleted() && view.shows(person) && takes(kind, person);
        });
    switch (kind) {
    case Kind::Full:
        return addressListing(caption(kind),
                              QStringLiteral("Address Info for Individuals in Database"), mail,
                              records);
    case Kind::Emails:
        return emailListing(mail, records);
    case Kind::Stored:
        return addressListing(caption(kind),
                              QStringLiteral("Info for STORED Records in Mailing Database"), mail,
                              records);
    }
    return RichListing();
}

QStringList emailAddresses(const dbf::Table& mail, const MailingListView& view)
{
    QStringList addresses;
    QString previousName;
    bool first = true;
    // Fixed NAME order, whatever the window's order, so comparing with only the previous name can
    // drop repeats.
    for (std::uint32_t recno : mail.recordsInOrder("NAME")) {
        const dbf::RecordView person = mail.record(recno);
        if (person.deleted() || person.logical("stored") || !view.shows(person))
            continue;
        const QString name = RecordValues::text(person, "first").trimmed() + u' ' +
                             RecordValues::text(person, "last").trimmed();
        // A repeat is skipped even when its own address differs. Of two "Ann Lee" records only the
        // first is considered, and when that one has no address, neither is listed.
        if (!first && name == previousName)
            continue;
        first = false;
        previousName = name;
        if (const QString address = email(person); !address.isEmpty())
            addresses << address;
    }
    return addresses;
}

RichListing emailString(const dbf::Table& mail, const MailingListView& view)
{
    RichListing listing(EmailString::kCaption);
    EmailString::addAddressString(listing, emailAddresses(mail, view));
    return listing;
}

} // namespace MailingListings
