/*
 * Loads a DBF file fully into memory and offers a cursor over its records, either in record order
 * or in a tag's order, optionally filtered, plus reads that leave the cursor alone. load() reads
 * the header and all complete records into data_, and repairs a header count that is too low. Tags
 * are Index objects built from data_, and one of them may be order_. The cursor moves over
 * positions 0..orderSize()-1, maps each to a record number through recnoAtOrder(), skips hidden
 * records in scan(), and copies the current record into buffer_, which the field getters read. A
 * process-wide registry of live tables lets openOn() find the tables on a file, so releaseFile()
 * and reload() can let go of it and read it again. The filtered list and the last order position
 * are cached; changes of order, filter or tags must invalidate them.
 */
#include "Table.h"

#include "Codepage437.h"
#include "Error.h"
#include "FieldValues.h"
#include "File.h"
#include "Header.h"
#include "Index.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#include <mutex>
#include <new>

// Opening, the cursor and the field values of a table. Writes are in
// TableWrites.cpp.

namespace dbf
{

// A missing date, or one that fails ok() (such as February 30), is written as 8 blanks, the stored
// form of an empty date.
std::string dateToDtos(std::optional<Date> date)
{
    if (!date || !date->ok())
        return std::string(8, ' ');
    char text[16];
    // Year 2024, month 3, day 5 gives "20240305"; only the first 8 characters are returned.
    std::snprintf(text, sizeof text, "%04d%02u%02u", int(date->year()), unsigned(date->month()),
                  unsigned(date->day()));
    return std::string(text, 8);
}

// Accepts exactly 8 digits. Any other text, or digits naming no real day such as "20230230", gives
// nullopt.
std::optional<Date> dateFromDtos(std::string_view text)
{
    if (text.size() != 8 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int y = 0;
    unsigned m = 0, d = 0;
    // All 8 characters were checked to be digits, so each of the three parses reads its whole
    // slice.
    std::from_chars(text.data(), text.data() + 4, y);
    std::from_chars(text.data() + 4, text.data() + 6, m);
    std::from_chars(text.data() + 6, text.data() + 8, d);
    const Date date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
    return date.ok() ? std::optional<Date>(date) : std::nullopt;
}

namespace
{

// The header counts records in 32 bits.
constexpr std::uint64_t kMaxRecords = std::numeric_limits<std::uint32_t>::max();

} // namespace

namespace
{

// The tables open in this process, so that one whose file is put back from a
// copy can read it again; see openOn().
struct OpenTables {
    // Guards `tables`, since tables may be created and destroyed on different threads.
    std::mutex mutex;
    std::vector<Table*> tables;
};

OpenTables& openTables()
{
    // A function-local static is built on first use, so registration works whatever order static
    // objects are initialised in.
    static OpenTables open;
    return open;
}

} // namespace

// The constructor is private, so every table comes from open() and is registered here for
// openOn().
Table::Table()
{
    OpenTables& open = openTables();
    const std::lock_guard lock(open.mutex);
    open.tables.push_back(this);
}

// Unregistering here keeps openOn() from ever handing out a destroyed table.
Table::~Table()
{
    OpenTables& open = openTables();
    const std::lock_guard lock(open.mutex);
    std::erase(open.tables, this);
}

// Compares absoluteName() of both paths and skips tables whose file is released or closed. The
// pointers are returned after the lock is dropped, so the caller must keep those tables alive
// while it uses them.
std::vector<Table*> Table::openOn(const std::filesystem::path& path)
{
    const std::filesystem::path wanted = absoluteName(path);
    OpenTables& open = openTables();
    const std::lock_guard lock(open.mutex);
    std::vector<Table*> found;
    for (Table* table : open.tables) {
        if (table->file_.isOpen() && absoluteName(table->path_) == wanted)
            found.push_back(table);
    }
    return found;
}

void Table::releaseFile()
{
    // An edit is cancelled and queued records are dropped before the file closes, so nothing
    // pending is left aimed at a file the table no longer holds.
    if (state_ != State::Browse)
        cancel();
    queued_.clear();
    file_.close();
}

// The tag definitions, order name and record number are saved first, because load() replaces
// fields_ and data_, which the old Index objects were built over. The filter is not cleared, so it
// survives the reload.
void Table::reload()
{
    std::vector<TagDef> tags;
    for (const auto& index : indexes_)
        tags.push_back(index->tag());
    const std::string order = orderName_;
    const std::uint32_t at = current_;
    if (state_ != State::Browse)
        cancel();
    queued_.clear();
    indexes_.clear();
    order_ = nullptr;
    orderName_.clear();
    data_.clear();
    file_.close();
    // Cleared so that repairedFrom() reports only a repair made by this new read.
    repairedFrom_.reset();
    load(path_, access_);
    setTags(tags);
    if (!order.empty())
        setOrder(order);
    invalidateVisible();
    // `at` is 0 for an empty table. go() fails when the reread file has fewer records than `at`,
    // and the cursor then goes to the first record.
    if (at == 0 || !go(at))
        first();
}

// The new table is written under a temporary name and renamed into place, so
// a crash never leaves an empty or half-written file under the table's name;
// the rename refuses to replace a file that is there.
void Table::create(const std::filesystem::path& path, FieldList fields)
{
    validateFields(fields);
    // A header with zero records, followed by the end-of-file byte, makes an empty table.
    std::vector<char> bytes = Header::build(fields, 0);
    bytes.push_back(Header::kEndOfFile);
    File file = File::createTemporary(path);
    try {
        file.writeAt(0, bytes.data(), bytes.size());
        file.syncData();
        // Replace::No makes an existing file at `path` an error.
        file.renameTo(path, File::Replace::No);
        // Flushing the folder makes the rename itself survive a crash, not only the file's
        // contents.
        File::syncFolderOf(path);
    } catch (...) {
        file.discard(); // the temporary, or the new table when its folder could not be flushed
        throw;
    }
}

std::unique_ptr<Table> Table::open(const std::filesystem::path& path, Access access)
{
    // make_unique cannot reach the private constructor. If load() throws, the unique_ptr destroys
    // the table, which also unregisters it.
    std::unique_ptr<Table> table(new Table);
    table->load(path, access);
    return table;
}

void Table::load(const std::filesystem::path& path, Access access)
{
    path_ = path;
    access_ = access;
    // A ReadOnly open shares its lock with other readers; a ReadWrite open takes the lock
    // exclusively.
    file_ = File(path, access == Access::ReadOnly ? File::Lock::Shared : File::Lock::Exclusive);
    File& file = file_;
    const std::uint64_t fileSize = file.size();
    // Only the first 64 KiB is read for the header; Header::parse is also given the full size to
    // check lengths against.
    std::vector<char> head(std::min<std::uint64_t>(fileSize, 65536));
    if (!head.empty())
        file.readAt(0, head.data(), head.size());
    Header header = Header::parse(path.string(), head, fileSize);
    fields_ = std::move(header.fields);
    fieldLookup_ = FieldLookup(fields_);
    recordLength_ = header.recordLength;
    headerLength_ = header.headerLength;

    // A crash between writing a record and updating the header leaves the
    // record complete in the file, its deletion flag first: count it, and on a
    // writable open put the header right. What follows the last such record
    // (the end-of-file byte, a partial record) is not a record.
    const std::uint64_t complete = (fileSize - headerLength_) / recordLength_;
    // A header that counts more records than the file holds cannot be repaired, so the open is
    // refused.
    if (header.recordCount > complete)
        throw Error(path.string() + ": the header counts " + std::to_string(header.recordCount) +
                    " records but the file holds only " + std::to_string(complete));
    if (complete > kMaxRecords)
        throw Error(path.string() + ": the file holds " + std::to_string(complete) +
                    " records, more than a table can count (" + std::to_string(kMaxRecords) + ")");
    recordCount_ = header.recordCount;
    try {
        // All complete records are read, including the ones past the header count that may be kept
        // by the repair below.
        data_.resize(std::size_t(complete) * recordLength_);
    } catch (const std::bad_alloc&) {
        // An allocation failure becomes an Error naming the file, with its size in MiB (fileSize
        // >> 20).
        throw Error(path.string() + ": too large to load (" + std::to_string(fileSize >> 20) +
                    " MiB)");
    }
    if (!data_.empty())
        file.readAt(headerLength_, data_.data(), data_.size());
    std::uint32_t found = recordCount_;
    // Records past the header count are taken only while the first byte of the next one is a valid
    // deletion flag (blank or '*'). For example, with a header count of 10 and 12 complete
    // records, if record 11 starts with ' ' and record 12 with any other byte, found ends at 11.
    while (found < complete && (recordData(found + 1)[0] == ' ' || recordData(found + 1)[0] == '*'))
        ++found;
    // Drops the bytes after the last accepted record, so data_ always holds exactly recordCount_
    // records.
    data_.resize(std::size_t(found) * recordLength_);
    if (found > recordCount_) {
        repairedFrom_ = recordCount_;
        recordCount_ = found;
    }
    const std::uint64_t end = headerLength_ + std::uint64_t(recordCount_) * recordLength_;
    // A ReadOnly open repairs only memory; repairedFrom_ is still set so the repair can be
    // reported.
    if (repairedFrom_ && access == Access::ReadWrite) {
        writeHeaderCount(recordCount_);
        const char eof = Header::kEndOfFile;
        // The end-of-file byte goes right after the last record, and the truncate removes whatever
        // followed it, such as a partial record.
        file.writeAt(end, &eof, 1);
        file.truncate(end + 1);
        file.syncData();
    }
    // A blank buffer makes the getters and deleted() read blanks when there is no current record.
    buffer_.assign(recordLength_, ' ');
    first();
}

void Table::close()
{
    indexes_.clear();
    // order_ points into indexes_, so it is cleared together with them.
    order_ = nullptr;
    orderName_.clear();
    data_.clear();
    file_.close();
}

int Table::fieldIndex(std::string_view name) const
{
    return fieldLookup_.find(fields_, name);
}

const FieldDef& Table::field(std::string_view name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(path_.string() + ": no field named " + std::string(name));
    return fields_[i];
}

const FieldDef& Table::fieldAt(int position) const
{
    if (position < 1 || position > fieldCount())
        throw Error(path_.string() + ": no field at position " + std::to_string(position));
    return fields_[position - 1];
}

const char* Table::recordData(std::uint32_t recno) const
{
    // Record numbers are 1-based, and callers check the range. Record 3 with a length of 10 starts
    // at byte 20.
    return data_.data() + std::size_t(recno - 1) * recordLength_;
}

// --- Tags and order -------------------------------------------------------

void Table::addTag(const TagDef& tag)
{
    auto index = std::make_unique<Index>(tag, fields_);
    // Builds over every record now in memory; installIndex() then replaces any tag with the same
    // name.
    index->build(data_.data(), recordCount_, recordLength_);
    installIndex(std::move(index));
}

void Table::installIndex(std::unique_ptr<Index> index)
{
    const std::string name = index->tag().name;
    for (auto& existing : indexes_) {
        // The replaced Index is freed, so when it was the current order, order_ is pointed at the
        // new one. The visible cache is invalidated because the order's contents changed. A new
        // name is only appended, since it cannot yet be the order.
        if (sameName(existing->tag().name, name)) {
            const bool wasOrder = existing.get() == order_;
            existing = std::move(index);
            if (wasOrder)
                order_ = existing.get();
            invalidateVisible();
            return;
        }
    }
    indexes_.push_back(std::move(index));
}

// A table's tags are independent of each other, so they are built side by
// side: opening a large master with three tags then takes about the time of
// its largest tag on a machine with more than one core.
void Table::setTags(const std::vector<TagDef>& tags)
{
    std::vector<std::unique_ptr<Index>> built;
    // All Index objects are constructed before any thread starts, so a bad expression throws while
    // nothing is running.
    for (const auto& tag : tags)
        built.push_back(std::make_unique<Index>(tag, fields_)); // compile errors surface here
    std::vector<std::future<void>> pending;
    // Tags from the second onward build on their own threads while this thread builds the first.
    // Every build only reads data_.
    for (std::size_t i = 1; i < built.size(); ++i)
        pending.push_back(std::async(std::launch::async, [this, index = built[i].get()] {
            index->build(data_.data(), recordCount_, recordLength_);
        }));
    if (!built.empty())
        built.front()->build(data_.data(), recordCount_, recordLength_);
    // get() rethrows a build's exception. Futures from std::async wait in their destructors, so
    // even if an exception is thrown, every thread finishes before `built` is freed.
    for (auto& p : pending)
        p.get();
    // Tags are installed only after all builds have succeeded, so a failed build leaves the
    // table's tags unchanged.
    for (auto& index : built)
        installIndex(std::move(index));
}

std::vector<std::string> Table::tagNames() const
{
    std::vector<std::string> names;
    for (const auto& index : indexes_)
        names.push_back(index->tag().name);
    return names;
}

Index* Table::findIndex(std::string_view tagName) const
{
    for (const auto& index : indexes_) {
        if (sameName(index->tag().name, tagName))
            return index.get();
    }
    return nullptr;
}

bool Table::hasTag(std::string_view name) const
{
    return findIndex(name) != nullptr;
}

void Table::setOrder(std::string_view tagName)
{
    // An empty name goes back to record order. A tag found by sameName() is stored under the tag's
    // own spelling of its name. current_ is not touched, so the cursor stays on its record.
    if (tagName.empty()) {
        order_ = nullptr;
        orderName_.clear();
    } else {
        Index* found = findIndex(tagName);
        if (!found)
            throw Error(path_.string() + ": no tag named " + std::string(tagName));
        order_ = found;
        orderName_ = found->tag().name;
    }
    invalidateVisible();
}

std::string Table::currentKey() const
{
    // Empty in record order and when there is no current record.
    if (!order_ || current_ == 0)
        return {};
    return cp437::toUtf8(order_->keyOf(current_));
}

// --- Cursor ---------------------------------------------------------------

bool Table::visible(std::uint32_t recno) const
{
    // The filter sees the stored record, not buffer_, so unsaved edits do not change what is
    // visible.
    return !filter_ || filter_(record(recno));
}

std::uint32_t Table::orderSize() const
{
    return order_ ? order_->size() : recordCount_;
}

std::uint32_t Table::recnoAtOrder(std::uint32_t position) const
{
    // In record order, position 0 is record 1.
    return order_ ? order_->recnoAt(position) : position + 1;
}

// The cursor asks for its own position on every step, so the last position
// found is kept and checked before a search: it is right whenever the cursor
// moved by a step or the table did not change under it.
std::optional<std::uint32_t> Table::orderPosition(std::uint32_t recno) const
{
    if (recno == 0 || recno > recordCount_)
        return std::nullopt;
    if (!order_)
        return recno - 1;
    // The bounds check comes first because the hint may come from a larger order or a scan that
    // has since moved on.
    if (positionHint_ >= order_->size() || order_->recnoAt(positionHint_) != recno)
        positionHint_ = order_->positionOf(recno);
    return positionHint_;
}

void Table::setFilter(Filter filter)
{
    filter_ = std::move(filter);
    invalidateVisible();
}

const std::vector<std::uint32_t>& Table::visibleList() const
{
    // Rebuilt lazily by walking the whole order and keeping the records that pass the filter. It
    // is cached until invalidateVisible() is called.
    if (!visibleValid_) {
        visible_.clear();
        const std::uint32_t n = orderSize();
        for (std::uint32_t p = 0; p < n; ++p) {
            const std::uint32_t r = recnoAtOrder(p);
            if (visible(r))
                visible_.push_back(r);
        }
        visibleValid_ = true;
    }
    return visible_;
}

std::uint32_t Table::visibleCount() const
{
    // Without a filter every record in the order counts, so the list is never built.
    return filter_ ? static_cast<std::uint32_t>(visibleList().size()) : orderSize();
}

bool Table::goToVisible(std::uint32_t n)
{
    if (n >= visibleCount())
        return false;
    // n is 0-based among the visible records. Without a filter it is simply a position in the
    // order.
    current_ = filter_ ? visibleList()[n] : recnoAtOrder(n);
    bof_ = eof_ = false;
    loadBuffer();
    return true;
}

std::vector<std::uint32_t> Table::visibleRecords() const
{
    if (filter_)
        return visibleList();
    std::vector<std::uint32_t> all(orderSize());
    for (std::uint32_t p = 0; p < all.size(); ++p)
        all[p] = recnoAtOrder(p);
    return all;
}

std::optional<std::uint32_t> Table::visiblePosition() const
{
    if (current_ == 0)
        return std::nullopt;
    if (!filter_)
        return orderPosition(current_);
    const auto& list = visibleList();
    // With a filter this is a linear search, and it gives nullopt when the current record is
    // hidden.
    const auto it = std::find(list.begin(), list.end(), current_);
    if (it == list.end())
        return std::nullopt;
    return static_cast<std::uint32_t>(it - list.begin());
}

void Table::loadBuffer()
{
    // Reloading the buffer discards any unsaved changes to it, which is why bufferDirty_ is reset.
    if (current_ == 0)
        buffer_.assign(recordLength_, ' ');
    else
        buffer_.assign(recordData(current_), recordData(current_) + recordLength_);
    bufferDirty_ = false;
}

void Table::leaveEditState()
{
    // Each cursor move cancels an Edit or Insert first, so a move never carries a half-made edit
    // to another record.
    if (state_ != State::Browse)
        cancel();
}

// Moves from `position` (in the current order) in `direction` (+1 or -1)
// to the first visible record, `position` included. Returns 0 when none.
std::uint32_t Table::scan(std::int64_t position, int direction) const
{
    const auto size = static_cast<std::int64_t>(orderSize());
    // A signed position lets the walk stop at -1 going backwards as well as at `size` going
    // forwards.
    for (; position >= 0 && position < size; position += direction) {
        const std::uint32_t r = recnoAtOrder(static_cast<std::uint32_t>(position));
        if (visible(r)) {
            // Saving the position lets the next orderPosition() call use the hint instead of
            // searching.
            positionHint_ = static_cast<std::uint32_t>(position);
            return r;
        }
    }
    return 0;
}

void Table::first()
{
    leaveEditState();
    current_ = scan(0, +1);
    // bof is set even when a record is found, following the header's cursor rules; eof is set only
    // when nothing is visible.
    bof_ = true;
    eof_ = current_ == 0;
    loadBuffer();
}

void Table::last()
{
    leaveEditState();
    // On an empty order, orderSize() - 1 is -1, so scan finds nothing and current_ becomes 0.
    current_ = scan(std::int64_t(orderSize()) - 1, -1);
    eof_ = true;
    bof_ = current_ == 0;
    loadBuffer();
}

// A walk in a tag's order reads records from all over memory: each step asks
// for the record the next step in the same direction will read.
void Table::prefetchNeighbour(int direction) const
{
    // Relies on positionHint_, which the scan just made has set to the current record's position.
    const std::int64_t position = std::int64_t(positionHint_) + direction;
    if (position >= 0 && position < std::int64_t(orderSize()))
        prefetch(recordData(recnoAtOrder(static_cast<std::uint32_t>(position))), recordLength_);
}

void Table::next()
{
    leaveEditState();
    const auto position = orderPosition(current_);
    // If the current record has no position (current_ is 0), nothing is found. On eof, current_ is
    // left as it was, so the cursor stays on the last record.
    const std::uint32_t found = position ? scan(std::int64_t(*position) + 1, +1) : 0;
    if (found == 0) {
        eof_ = true;
    } else {
        current_ = found;
        bof_ = eof_ = false;
        prefetchNeighbour(+1);
    }
    loadBuffer();
}

void Table::prior()
{
    leaveEditState();
    const auto position = orderPosition(current_);
    const std::uint32_t found = position ? scan(std::int64_t(*position) - 1, -1) : 0;
    if (found == 0) {
        bof_ = true;
    } else {
        current_ = found;
        bof_ = eof_ = false;
        prefetchNeighbour(-1);
    }
    loadBuffer();
}

void Table::skip(int count)
{
    // Each loop stops early at eof or bof. Asking for 3 steps with one record left moves once,
    // sets eof on the second step, and stops there.
    for (; count > 0 && !eof_; --count)
        next();
    for (; count < 0 && !bof_; ++count)
        prior();
}

bool Table::go(std::uint32_t recno)
{
    // Goes by physical number, ignoring order and filter, so a hidden record can become current.
    if (recno == 0 || recno > recordCount_)
        return false;
    leaveEditState();
    current_ = recno;
    bof_ = eof_ = false;
    loadBuffer();
    return true;
}

bool Table::find(std::string_view key)
{
    if (!order_)
        throw Error(path_.string() + ": a find needs an order (a tag)");
    // A key that cannot be turned into code page 437 cannot match any key, so the find fails.
    const auto bytes = cp437::fromUtf8(key);
    if (!bytes)
        return false;
    const auto position = order_->findPrefix(*bytes);
    if (!position)
        return false;
    // findPrefix() gives the first entry with the prefix. The walk then goes forward over the
    // matching keys to the first visible record, and stops at the first key without the prefix.
    // The cursor and state change only on success.
    for (std::uint32_t p = *position; p < order_->size(); ++p) {
        const std::uint32_t r = order_->recnoAt(p);
        if (order_->keyOf(r).substr(0, bytes->size()) != *bytes)
            return false;
        if (visible(r)) {
            leaveEditState();
            current_ = r;
            bof_ = eof_ = false;
            loadBuffer();
            return true;
        }
    }
    return false;
}

bool Table::seek(std::string_view key)
{
    if (!order_)
        throw Error(path_.string() + ": a seek needs an order (a tag)");
    auto bytes = cp437::fromUtf8(key);
    // Keys longer than the tag's key cannot match. With a key length of 6, "AB" is padded to "AB
    // ", so a key of "ABC   " does not match it.
    if (!bytes || bytes->size() > static_cast<std::size_t>(order_->keyLength()))
        return false;
    bytes->resize(order_->keyLength(), ' ');
    // The padded bytes are turned back into UTF-8 because find() takes UTF-8.
    return find(cp437::toUtf8(*bytes));
}

// --- Reads without the cursor -------------------------------------------------

RecordView Table::record(std::uint32_t recno) const
{
    if (recno == 0 || recno > recordCount_)
        throw Error(path_.string() + ": no record " + std::to_string(recno));
    return RecordView(*this, recno, recordData(recno));
}

const Index& Table::requireIndex(std::string_view tagName) const
{
    const Index* index = findIndex(tagName);
    if (!index)
        throw Error(path_.string() + ": no tag named " + std::string(tagName));
    return *index;
}

std::optional<std::string> Table::keyBytes(const Index& index, std::string_view key,
                                           bool padded) const
{
    auto bytes = cp437::fromUtf8(key);
    // Gives nullopt for text that cannot be converted or that is longer than the key; `padded`
    // blank-fills the key to its full length.
    if (!bytes || bytes->size() > static_cast<std::size_t>(index.keyLength()))
        return std::nullopt;
    if (padded)
        bytes->resize(index.keyLength(), ' ');
    return bytes;
}

std::optional<std::uint32_t> Table::findRecord(std::string_view tag, std::string_view key) const
{
    const Index& index = requireIndex(tag);
    const auto bytes = keyBytes(index, key, false);
    if (!bytes)
        return std::nullopt;
    // Unlike find(), there is no visibility walk: the first entry with the prefix is returned,
    // whether or not it is filtered.
    const auto position = index.findPrefix(*bytes);
    if (!position)
        return std::nullopt;
    return index.recnoAt(*position);
}

std::optional<std::uint32_t> Table::seekRecord(std::string_view tag, std::string_view key) const
{
    const Index& index = requireIndex(tag);
    const auto bytes = keyBytes(index, key, true);
    if (!bytes)
        return std::nullopt;
    const auto position = index.findPrefix(*bytes);
    if (!position)
        return std::nullopt;
    return index.recnoAt(*position);
}

std::vector<std::uint32_t> Table::recordsWithKey(std::string_view tag, std::string_view key) const
{
    const Index& index = requireIndex(tag);
    std::vector<std::uint32_t> found;
    const auto bytes = keyBytes(index, key, false);
    if (!bytes)
        return found;
    const auto position = index.findPrefix(*bytes);
    if (!position)
        return found;
    for (std::uint32_t p = *position; p < index.size(); ++p) {
        const std::uint32_t r = index.recnoAt(p);
        // The tag is sorted, so the first key without the prefix ends the run of matches.
        if (index.keyOf(r).substr(0, bytes->size()) != *bytes)
            break;
        found.push_back(r);
    }
    return found;
}

std::vector<std::uint32_t> Table::recordsInOrder(std::string_view tag,
                                                 const RecordFilter& keep) const
{
    const Index* index = tag.empty() ? nullptr : &requireIndex(tag);
    std::vector<std::uint32_t> found;
    // Reserved for the worst case, where `keep` accepts every record.
    found.reserve(recordCount_);
    for (std::uint32_t p = 0; p < recordCount_; ++p) {
        const std::uint32_t r = index ? index->recnoAt(p) : p + 1;
        if (!keep || keep(RecordView(*this, r, recordData(r))))
            found.push_back(r);
    }
    return found;
}

// --- Field values of the record buffer -----------------------------------------

std::string Table::raw(std::string_view name) const
{
    return values::raw(buffer_.data(), field(name));
}

std::string Table::text(std::string_view name) const
{
    return values::text(buffer_.data(), field(name));
}

std::string Table::text(int position) const
{
    // Position 0 gives "*" for a deleted record and "" otherwise.
    if (position == 0)
        return deleted() ? "*" : "";
    return values::text(buffer_.data(), fieldAt(position));
}

double Table::number(std::string_view name) const
{
    return values::number(buffer_.data(), field(name));
}

std::optional<Date> Table::date(std::string_view name) const
{
    return values::date(buffer_.data(), field(name));
}

bool Table::logical(std::string_view name) const
{
    return values::logical(buffer_.data(), field(name));
}

bool Table::logical(int position) const
{
    return values::logical(buffer_.data(), fieldAt(position));
}

bool Table::deleted() const
{
    // The first byte of a record is its deletion flag.
    return buffer_[0] == '*';
}

// --- Record views ----------------------------------------------------------------

std::string RecordView::text(std::string_view field) const
{
    // Reads the view's own record bytes, so the value is what is stored, not the table's record
    // buffer.
    return values::text(data_, table_->field(field));
}

std::string RecordView::text(int position) const
{
    if (position == 0)
        return deleted() ? "*" : "";
    return values::text(data_, table_->fieldAt(position));
}

std::string RecordView::raw(std::string_view field) const
{
    return values::raw(data_, table_->field(field));
}

double RecordView::number(std::string_view field) const
{
    return values::number(data_, table_->field(field));
}

std::optional<Date> RecordView::date(std::string_view field) const
{
    return values::date(data_, table_->field(field));
}

bool RecordView::logical(std::string_view field) const
{
    return values::logical(data_, table_->field(field));
}

bool RecordView::logical(int position) const
{
    return values::logical(data_, table_->fieldAt(position));
}

std::string_view RecordView::bytes() const
{
    // The whole record, starting with the deletion flag byte.
    return {data_, std::size_t(table_->recordLength())};
}

} // namespace dbf
