#pragma once

#include <QColor>

#include <optional>
#include <string_view>

namespace dbf
{
class Table;
}

// The window's work on single records of the mailing list and its counts.
namespace MailingListRecords
{

struct Counts {
    int deleted = 0;
    int stored = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
};
// Over the whole table, whatever the filter; reads records only.
Counts count(const dbf::Table& mail);

// Sets a logical field (stored, obed, rally) of the current record. While
// the record is browsed it is written at once (no post: the secretary ticks
// a box and moves on); while it is edited the edit carries the value to its
// Save. False when there is no current record.
bool setFlag(dbf::Table& mail, std::string_view field, bool value);
// "&Toggle Stored": flips `stored` of the current record as setFlag does.
bool toggleStored(dbf::Table& mail);

// The grid's colours of a row, when it has any of its own: a record marked
// deleted is white on red (dark red when it is also stored), white on green
// when selected; a stored record is black on pale blue-grey, black on pale
// yellow when selected.
struct RowColours {
    QColor background;
    QColor text;
    friend bool operator==(const RowColours&, const RowColours&) = default;
};
std::optional<RowColours> rowColours(bool deleted, bool stored, bool selected);

} // namespace MailingListRecords
