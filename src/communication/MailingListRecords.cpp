/*
 * Record-level helpers for the mailing list window: counting deleted and stored records, setting a
 * logical flag on the current record, and choosing a grid row's colours from its deleted, stored
 * and selected state.
 */
#include "communication/MailingListRecords.h"

#include "dbf/Table.h"

namespace MailingListRecords
{

Counts count(const dbf::Table& mail)
{
    Counts counts;
    // Walks raw record numbers from 1 to recordCount, so neither the filter nor the order has any
    // effect.
    for (std::uint32_t recno = 1; recno <= mail.recordCount(); ++recno) {
        const dbf::RecordView person = mail.record(recno);
        counts.deleted += person.deleted() ? 1 : 0;
        counts.stored += person.logical("stored") ? 1 : 0;
    }
    return counts;
}

bool setFlag(dbf::Table& mail, std::string_view field, bool value)
{
    // An empty table has no current record, except while a new record is being inserted, whose
    // buffer can still take the value.
    if (mail.isEmpty() && mail.state() != dbf::Table::State::Insert)
        return false;
    mail.setLogical(field, value);
    // The record is written at once only while browsing; in other states the value stays in the
    // buffer for a later save.
    if (mail.state() == dbf::Table::State::Browse)
        mail.writeRecord();
    return true;
}

bool toggleStored(dbf::Table& mail)
{
    if (mail.isEmpty() && mail.state() != dbf::Table::State::Insert)
        return false;
    return setFlag(mail, "stored", !mail.logical("stored"));
}

std::optional<RowColours> rowColours(bool deleted, bool stored, bool selected)
{
    // Deleted takes precedence over stored; nullopt leaves the grid's default colours.
    if (deleted) {
        if (selected)
            return RowColours{QColor(0, 128, 0), Qt::white};
        return RowColours{stored ? QColor(128, 0, 0) : QColor(255, 0, 0), Qt::white};
    }
    if (stored)
        return RowColours{selected ? QColor(255, 248, 179) : QColor(198, 225, 225), Qt::black};
    return std::nullopt;
}

} // namespace MailingListRecords
