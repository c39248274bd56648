/*
 * Carries out every change to a dbf table. The setters fill the in-memory record buffer with
 * fixed-width, space-padded text. The data-aware calls (edit, append, post, cancel) move the table
 * between Browse, Edit and Insert. Each save goes to disk first and is copied into data_, the
 * index tags and the visible set only once the write has succeeded. The low-level writers put the
 * disk back as far as they can when a write fails. Whole-table operations and appendFrom prepare
 * all their bytes before the file is touched.
 */
#include "Codepage437.h"
#include "Error.h"
#include "File.h"
#include "Header.h"
#include "Index.h"
#include "Table.h"

#include <charconv>
#include <cmath>
#include <cstring>

// Everything that changes a table. The order of the writes is what makes a
// crash harmless: a new record is written (with the end-of-file byte after it)
// before the header counts it, so a process killed between the two leaves a
// record the next open finds and counts; a rewrite touches only its own record.
// Pack and zap build a complete new file beside the old one and rename it over.

namespace dbf
{

namespace
{

// Writes the value in fixed notation with f.decimals digits after the point and pads it on the
// left to f.width. For example, width 6 with 2 decimals turns 3.14159 into "  3.14". It throws if
// the text would be wider than the field, if the 64-byte scratch buffer overflows, or if the value
// is NaN or infinite.
std::string formatNumber(const FieldDef& f, double value)
{
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, f.decimals);
    const std::string digits(text, result.ptr);
    if (result.ec != std::errc() || digits.size() > static_cast<std::size_t>(f.width) ||
        !std::isfinite(value))
        throw Error("Field " + f.name + " cannot hold the number " + digits + " (width " +
                    std::to_string(f.width) + ", " + std::to_string(f.decimals) + " decimals)");
    return std::string(f.width - digits.size(), ' ') + digits;
}

// Fills the field's slot in a record buffer. Text longer than f.width is cut without error, and
// the rest of the slot is padded with spaces, so an empty view blanks the field.
void storeBytes(char* buffer, const FieldDef& f, std::string_view bytes)
{
    const std::size_t n = std::min(bytes.size(), std::size_t(f.width));
    if (n > 0) // an empty view may have no bytes at all to copy from
        std::memcpy(buffer + f.offset, bytes.data(), n);
    std::memset(buffer + f.offset + n, ' ', f.width - n);
}

// Only the space character is stripped from either end.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

// Writes a value given as stored text of another field (code page 437) into a
// field of possibly another type: the conversion append-from uses.
void convertInto(char* buffer, const FieldDef& target, const FieldDef& source,
                 std::string_view stored)
{
    // The trimmed value feeds every target type except a Character target filled from a Character
    // source.
    const std::string_view value = trimmed(stored);
    switch (target.type) {
    case FieldType::Character:
        // Between two Character fields, leading spaces are kept and trailing ones dropped. An
        // all-blank value gives npos, and npos + 1 wraps to 0, so the substring is empty.
        storeBytes(buffer, target,
                   source.type == FieldType::Character
                       ? stored.substr(0, stored.find_last_not_of(' ') + 1)
                       : value);
        break;
    // Text that does not parse becomes a blank field rather than an error, and parsing stops at
    // the first character that is not part of a number. A number too wide for the target still
    // throws from formatNumber.
    case FieldType::Numeric: {
        double number = 0;
        const char* begin = value.data();
        // std::from_chars does not accept a leading plus sign, so it is skipped by hand.
        if (!value.empty() && *begin == '+')
            ++begin;
        const auto result = std::from_chars(begin, value.data() + value.size(), number);
        if (value.empty() || result.ec != std::errc())
            storeBytes(buffer, target, "");
        else
            storeBytes(buffer, target, formatNumber(target, number));
        break;
    }
    case FieldType::Date:
        // A date is kept only when dateFromDtos accepts it; anything else is stored blank.
        storeBytes(buffer, target, dateFromDtos(value) ? value : std::string_view());
        break;
    case FieldType::Logical:
        // A "?" means unknown and is stored blank. Otherwise the first character decides: T, t, Y
        // or y store T, and anything else stores F.
        if (value.empty() || value == "?")
            storeBytes(buffer, target, "");
        else
            storeBytes(buffer, target,
                       std::string_view("TtYy").find(value[0]) != std::string_view::npos ? "T"
                                                                                         : "F");
        break;
    }
}

} // namespace

void Table::requireWritable(const char* what) const
{
    // Read-only access is reported before a closed file.
    if (access_ == Access::ReadOnly)
        throw Error(path_.string() + ": cannot " + what + ", the table is open read-only");
    if (!file_.isOpen())
        throw Error(path_.string() + ": cannot " + what + ", the table is closed");
}

// --- Setters on the record buffer ------------------------------------------

void Table::setText(std::string_view name, std::string_view utf8)
{
    const FieldDef& f = field(name);
    switch (f.type) {
    case FieldType::Character: {
        std::string bad;
        // A Character field is re-encoded to code page 437. Text that cannot be encoded throws
        // EncodingError with what fromUtf8 left in bad, and the buffer is left unchanged.
        const auto bytes = cp437::fromUtf8(utf8, &bad);
        if (!bytes)
            throw EncodingError(f.name, bad);
        storeBytes(buffer_.data(), f, *bytes);
        break;
    }
    case FieldType::Numeric: {
        const std::string_view value = trimmed(utf8);
        if (value.empty()) {
            storeBytes(buffer_.data(), f, "");
        } else {
            double number = 0;
            const char* begin = value.data() + (value.front() == '+' ? 1 : 0);
            const auto result = std::from_chars(begin, value.data() + value.size(), number);
            // Unlike the append-from conversion, the whole text must be a number, so "12abc" is
            // rejected rather than stored as 12.
            if (result.ec != std::errc() || result.ptr != value.data() + value.size())
                throw Error("Field " + f.name + " cannot hold \"" + std::string(utf8) +
                            "\": not a number");
            storeBytes(buffer_.data(), f, formatNumber(f, number));
        }
        break;
    }
    case FieldType::Date: {
        const std::string_view value = trimmed(utf8);
        // A blank date is allowed and clears the field. Any other value is stored trimmed, and
        // only after dateFromDtos has accepted it.
        if (!value.empty() && !dateFromDtos(value))
            throw Error("Field " + f.name + " cannot hold \"" + std::string(utf8) +
                        "\": not a date YYYYMMDD");
        storeBytes(buffer_.data(), f, value);
        break;
    }
    case FieldType::Logical: {
        const std::string_view value = trimmed(utf8);
        // Logical text never throws: any non-blank value not starting with T, t, Y or y stores F.
        storeBytes(buffer_.data(), f,
                   value.empty()                                                       ? ""
                   : std::string_view("TtYy").find(value[0]) != std::string_view::npos ? "T"
                                                                                       : "F");
        break;
    }
    }
    // This is reached only when the store succeeded; a throw leaves bufferDirty_ as it was.
    bufferDirty_ = true;
}

void Table::setNumber(std::string_view name, double value)
{
    const FieldDef& f = field(name);
    if (f.type != FieldType::Numeric)
        throw Error("Field " + f.name + " is not numeric");
    storeBytes(buffer_.data(), f, formatNumber(f, value));
    bufferDirty_ = true;
}

void Table::setDate(std::string_view name, std::optional<Date> value)
{
    const FieldDef& f = field(name);
    if (f.type != FieldType::Date)
        throw Error("Field " + f.name + " is not a date");
    storeBytes(buffer_.data(), f, value ? dateToDtos(value) : "");
    bufferDirty_ = true;
}

void Table::setLogical(std::string_view name, bool value)
{
    // fieldIndex counts from zero and fieldAt from one, hence the + 1.
    setLogical(fieldIndex(name) + 1, value);
}

void Table::setLogical(int position, bool value)
{
    const FieldDef& f = fieldAt(position);
    if (f.type != FieldType::Logical)
        throw Error("Field " + f.name + " is not logical");
    // Only the first byte of the field is written.
    buffer_[f.offset] = value ? 'T' : 'F';
    bufferDirty_ = true;
}

void Table::blankBuffer()
{
    // Unlike append(), which leaves the flag clear, blanking counts as a change to the buffer.
    buffer_.assign(recordLength_, ' ');
    bufferDirty_ = true;
}

// --- Low-level writes ------------------------------------------------------

namespace
{

// Runs `undo` after a failed write, as far as the disk lets it: the error the
// caller reports is the first one, so a second failure is dropped here.
template <typename Undo> void tryToUndo(Undo undo) noexcept
{
    try {
        undo();
    } catch (...) {
    }
}

// A failed write reported with what it means for the user's data.
[[noreturn]] void rethrowWith(const Error& error, const char* consequence)
{
    const std::string what = error.what();
    // Joins the two messages with ". " unless the first already ends in a period. For example,
    // "disk full" becomes "disk full. The record was not saved."
    throw Error(what + (what.ends_with('.') ? " " : ". ") + consequence);
}

} // namespace

void Table::writeHeaderCount(std::uint32_t count)
{
    const std::vector<char> stamp = Header::updateStamp(count);
    // The stamp from Header::updateStamp goes in at offset 1, so the header's first byte is left
    // alone.
    file_.writeAt(1, stamp.data(), stamp.size());
}

void Table::writeRecordToFile(std::uint32_t recno, const char* record, bool flush)
{
    // Records are numbered from 1 and the offset is computed in 64 bits. With a 97-byte header and
    // 50-byte records, record 3 starts at 97 + 2 * 50 = 197.
    const std::uint64_t offset = headerLength_ + std::uint64_t(recno - 1) * recordLength_;
    try {
        file_.writeAt(offset, record, recordLength_);
        if (flush)
            file_.syncData();
    } catch (...) {
        tryToUndo([&] {
            // The undo writes back the copy still held in data_, which commitRecord has not yet
            // replaced, so the disk matches memory again.
            file_.writeAt(offset, recordData(recno), recordLength_);
            if (flush)
                file_.syncData();
        });
        throw;
    }
}

// The records go down first, with the end-of-file byte after them, and the
// header counts them after: a crash in between leaves records that the next
// open counts. A failure takes the header count back first, so the file never
// claims a record it may not hold in full, then cuts the file where it ended.
void Table::appendToFile(const char* records, std::uint32_t count, bool flush)
{
    // This is where the old end-of-file byte sits; the first new record overwrites it.
    const std::uint64_t end = headerLength_ + std::uint64_t(recordCount_) * recordLength_;
    // The records are copied so that the end-of-file byte can follow them in a single write.
    std::vector<char> bytes(records, records + std::size_t(count) * recordLength_);
    bytes.push_back(Header::kEndOfFile);
    try {
        file_.writeAt(end, bytes.data(), bytes.size());
        writeHeaderCount(recordCount_ + count);
        if (flush)
            file_.syncData();
    } catch (...) {
        // recordCount_ has not been raised yet, so it still holds the count to restore.
        tryToUndo([&] { writeHeaderCount(recordCount_); });
        tryToUndo([&] {
            const char eof = Header::kEndOfFile;
            file_.writeAt(end, &eof, 1);
            // Cutting at end + 1 keeps exactly one end-of-file byte after the last old record.
            file_.truncate(end + 1);
            if (flush)
                file_.syncData();
        });
        throw;
    }
}

// Callers run this before the file is touched, so a failed allocation happens while disk and
// memory still agree.
void Table::reserveForAppend(std::uint32_t count)
{
    data_.reserve(data_.size() + std::size_t(count) * recordLength_);
    for (auto& index : indexes_)
        index->reserve(recordCount_ + count);
}

void Table::commitRecord(std::uint32_t recno, const char* record)
{
    // Each index is handed a pointer into data_, not the caller's buffer.
    char* stored = data_.data() + std::size_t(recno - 1) * recordLength_;
    std::memcpy(stored, record, recordLength_);
    for (auto& index : indexes_)
        index->update(recno, stored);
    // The visible set is rebuilt, since the new values may change a filter's result or the order.
    invalidateVisible();
}

std::uint32_t Table::commitAppended(const char* records, std::uint32_t count)
{
    const std::uint32_t first = recordCount_ + 1;
    data_.append(records, std::size_t(count) * recordLength_);
    recordCount_ += count;
    // Placing a record in a tag moves the tag's later entries along, so many
    // records at once (an append-from) are quicker sorted in afresh.
    const bool rebuild = count > 64;
    for (auto& index : indexes_) {
        if (rebuild) {
            index->build(data_.data(), recordCount_, recordLength_);
            continue;
        }
        for (std::uint32_t recno = first; recno <= recordCount_; ++recno)
            index->insert(recno, recordData(recno));
    }
    invalidateVisible();
    return recordCount_;
}

// --- Data-aware editing ----------------------------------------------------

void Table::edit()
{
    // The writability check runs even when already editing. A second edit() keeps the buffer, so
    // unsaved changes survive.
    requireWritable("edit");
    if (state_ != State::Browse)
        return;
    if (current_ == 0)
        throw Error(path_.string() + ": no record to edit");
    // The buffer is loaded from the current record before the state changes.
    loadBuffer();
    state_ = State::Edit;
}

void Table::append()
{
    requireWritable("append");
    // A pending edit or insert is dropped without saving.
    if (state_ != State::Browse)
        cancel();
    // The new record is all spaces, including the deletion byte, so it starts undeleted. It is
    // marked clean so an untouched blank record can be told apart from one the user changed.
    buffer_.assign(recordLength_, ' ');
    bufferDirty_ = false;
    state_ = State::Insert;
}

// A post that fails leaves the table as it was before it, still in Edit or
// Insert with the buffer as the user filled it, so Save can be tried again.
void Table::post()
{
    if (state_ == State::Browse)
        return;
    requireWritable("save");
    // The hook runs before any write. An exception from it passes through without the added
    // sentence and leaves the state as it was.
    if (beforePost_)
        beforePost_(*this);
    try {
        if (state_ == State::Edit) {
            // Memory changes only after the flushed disk write has succeeded, so a failure leaves
            // data_ and the indexes matching the file.
            writeRecordToFile(current_, buffer_.data(), true);
            commitRecord(current_, buffer_.data());
        } else {
            reserveForAppend(1);
            appendToFile(buffer_.data(), 1, true);
            current_ = commitAppended(buffer_.data(), 1);
        }
    } catch (const Error& e) {
        rethrowWith(e, "The record was not saved.");
    }
    // The state and flags are reset only after a successful save.
    state_ = State::Browse;
    bof_ = eof_ = false;
    bufferDirty_ = false;
}

void Table::cancel()
{
    state_ = State::Browse;
    // Reloading the current record throws away the buffer; an inserted record never reached the
    // file.
    loadBuffer();
}

void Table::appendRecord()
{
    // This call ignores the state, writes the buffer as a new record without syncing, and skips
    // beforePost_. Only file errors get the added sentence, because commitAppended runs outside
    // the try.
    requireWritable("append");
    try {
        reserveForAppend(1);
        appendToFile(buffer_.data(), 1, false);
    } catch (const Error& e) {
        rethrowWith(e, "The record was not added.");
    }
    current_ = commitAppended(buffer_.data(), 1);
    state_ = State::Browse;
    bof_ = eof_ = false;
    bufferDirty_ = false;
}

void Table::queueRecord()
{
    // Queuing needs no write access. Nothing reaches the file until appendQueued.
    queued_.insert(queued_.end(), buffer_.begin(), buffer_.end());
    bufferDirty_ = false;
}

std::uint32_t Table::appendQueued()
{
    requireWritable("append");
    // The queue holds whole records back to back, so its size divided by the record length gives
    // the count.
    const auto count = static_cast<std::uint32_t>(queued_.size() / recordLength_);
    if (count == 0)
        return 0;
    try {
        reserveForAppend(count);
        appendToFile(queued_.data(), count, true);
    } catch (const Error& e) {
        rethrowWith(e, "No record was appended.");
    }
    current_ = commitAppended(queued_.data(), count);
    // The queue is emptied only after success, so a failed append can be retried with the same
    // records.
    queued_.clear();
    state_ = State::Browse;
    bof_ = eof_ = false;
    // The buffer now shows the last appended record.
    loadBuffer();
    return count;
}

void Table::writeRecord()
{
    // This writes the buffer over the current record without syncing and without beforePost_,
    // whatever the state.
    requireWritable("write");
    if (current_ == 0)
        throw Error(path_.string() + ": no record to write");
    try {
        writeRecordToFile(current_, buffer_.data(), false);
    } catch (const Error& e) {
        rethrowWith(e, "The record was not saved.");
    }
    commitRecord(current_, buffer_.data());
    state_ = State::Browse;
    bufferDirty_ = false;
}

void Table::setDeleted(bool deleted)
{
    const char flag = deleted ? '*' : ' ';
    // While editing or inserting, only the buffer's flag changes, and it is saved with the rest at
    // post.
    if (state_ != State::Browse) {
        buffer_[0] = flag;
        return;
    }
    requireWritable("delete");
    if (current_ == 0)
        throw Error(path_.string() + ": no record to delete");
    // In Browse the stored record is copied and rewritten with just the new flag, so unsaved text
    // in the buffer is not written.
    std::vector<char> record(recordData(current_), recordData(current_) + recordLength_);
    record[0] = flag;
    try {
        writeRecordToFile(current_, record.data(), false);
    } catch (const Error& e) {
        rethrowWith(e, deleted ? "The record was not marked deleted."
                               : "The record's deletion mark stays.");
    }
    commitRecord(current_, record.data());
    // The buffer's flag is matched to the stored record's.
    buffer_[0] = flag;
}

void Table::toggleDeleted()
{
    setDeleted(!deleted());
}

void Table::flush()
{
    // On a read-only or closed table this does nothing and reports nothing.
    if (access_ == Access::ReadWrite && file_.isOpen())
        file_.syncData();
}

// --- Whole-table operations ------------------------------------------------

void Table::rewriteFile(const std::vector<std::uint32_t>& keep)
{
    // keep lists the record numbers to carry over, in the order they will have in the new file.
    requireWritable("rewrite");
    if (state_ != State::Browse)
        cancel();
    BulkBuffer records;
    records.reserve(keep.size() * recordLength_);
    for (std::uint32_t recno : keep)
        records.append(recordData(recno), recordLength_);
    std::vector<char> bytes = Header::build(fields_, static_cast<std::uint32_t>(keep.size()));
    // The new header's length is taken from the built bytes and replaces headerLength_, so it need
    // not match the old one.
    const int headerLength = static_cast<int>(bytes.size());
    bytes.insert(bytes.end(), records.data(), records.data() + records.size());
    bytes.push_back(Header::kEndOfFile);
    File file = File::createTemporary(path_);
    try {
        file.writeAt(0, bytes.data(), bytes.size());
        file.syncData();
        file.renameTo(path_, File::Replace::Yes);
    } catch (const Error& e) {
        // The temporary file is discarded and the member fields are not yet touched, so the open
        // table still matches the old file.
        file.discard();
        rethrowWith(e, "The table stays as it was.");
    }
    // From the rename on the new file is the table, whatever follows.
    file_ = std::move(file);
    headerLength_ = headerLength;
    data_ = std::move(records);
    recordCount_ = static_cast<std::uint32_t>(keep.size());
    for (auto& index : indexes_)
        index->build(data_.data(), recordCount_, recordLength_);
    invalidateVisible();
    // Every index is rebuilt over the renumbered records, and the cursor moves to the first
    // record.
    first();
    try {
        // The folder is synced so the rename lasts. A failure is reported even though the table in
        // memory is already the new file.
        File::syncFolderOf(path_);
    } catch (const Error& e) {
        rethrowWith(e, "The table is rewritten, but a power cut could still undo that.");
    }
}

void Table::pack()
{
    std::vector<std::uint32_t> keep;
    // Records whose deletion byte is not '*' are kept in their order and renumbered from 1.
    for (std::uint32_t r = 1; r <= recordCount_; ++r) {
        if (recordData(r)[0] != '*')
            keep.push_back(r);
    }
    rewriteFile(keep);
}

void Table::zap()
{
    // An empty keep list writes a header counting zero records, followed by the end-of-file byte.
    rewriteFile({});
}

void Table::copyStructureTo(const std::filesystem::path& target) const
{
    // Makes a new table with the same field definitions through create.
    create(target, fields_);
}

// Every record is converted before any is written, so a value that cannot be
// converted and a failed write alike leave the table as it was.
std::uint32_t Table::appendFrom(const std::filesystem::path& sourcePath, const RecordFilter& keep)
{
    requireWritable("append");
    if (std::filesystem::equivalent(sourcePath, path_))
        throw Error(path_.string() + ": cannot append a table to itself");
    const auto source = open(sourcePath, Access::ReadOnly);
    // Fields are matched by name. A target field with no match stays blank from the spaces the
    // records start with, and a source field with no match is dropped.
    std::vector<std::pair<const FieldDef*, const FieldDef*>> pairs; // target, source
    for (const auto& f : fields_) {
        const int s = source->fieldIndex(f.name);
        if (s >= 0)
            pairs.emplace_back(&f, &source->fields()[s]);
    }
    std::vector<std::uint32_t> taken;
    for (std::uint32_t r = 1; r <= source->recordCount(); ++r) {
        // An empty filter takes every record.
        if (!keep || keep(source->record(r)))
            taken.push_back(r);
    }
    const auto count = static_cast<std::uint32_t>(taken.size());
    std::vector<char> records(std::size_t(count) * recordLength_, ' ');
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t r = taken[i];
        const char* from = source->recordData(r);
        char* record = records.data() + std::size_t(i) * recordLength_;
        // A '*' deletion mark is carried over, and any other byte becomes a space.
        record[0] = from[0] == '*' ? '*' : ' ';
        for (const auto& [target, src] : pairs) {
            try {
                convertInto(record, *target, *src, {from + src->offset, std::size_t(src->width)});
            } catch (const Error& e) {
                // A failed conversion names the source file and record number, for example
                // "other.dbf, record 12: Field ...". Nothing has been written yet.
                throw Error(sourcePath.string() + ", record " + std::to_string(r) + ": " +
                            e.what());
            }
        }
    }
    // With nothing taken, the file is left alone, but first() still runs.
    if (count > 0) {
        try {
            reserveForAppend(count);
            appendToFile(records.data(), count, true);
        } catch (const Error& e) {
            rethrowWith(e, "No record was appended.");
        }
        commitAppended(records.data(), count);
    }
    first();
    return count;
}

} // namespace dbf
