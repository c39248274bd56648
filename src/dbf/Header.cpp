/*
 * Reads and writes the header of a dBASE table: a fixed part holding the version, the date of the
 * last change, the record count and the header and record lengths, then one descriptor per field
 * and a terminator byte. All numbers are little-endian. parse checks the header bytes of an
 * existing file. validateFields checks a schema that build then turns into header bytes.
 * updateStamp gives just the date and count for an existing header. Field names are stored
 * lowercased in code page 437 and turned back into UTF-8 when read.
 */
#include "Header.h"

#include "Codepage437.h"
#include "Error.h"
#include "FilePlatform.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>

namespace dbf
{
namespace
{

std::uint32_t readLe32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    // u[3] is widened before the shift, because shifting a byte of 0x80 or more left by 24 as an
    // int would overflow. Bytes 01 00 00 80 give 0x80000001.
    return u[0] | (u[1] << 8) | (u[2] << 16) | (std::uint32_t(u[3]) << 24);
}

std::uint16_t readLe16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

void writeLe32(char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void writeLe16(char* p, std::uint16_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}

void writeToday(char* p)
{
    const std::time_t now = std::time(nullptr);
    const std::tm local = platform::localTime(now);
    p[0] = static_cast<char>(local.tm_year); // years since 1900, as dBASE stores it
    // tm_mon counts months from 0, while the header stores them from 1.
    p[1] = static_cast<char>(local.tm_mon + 1);
    p[2] = static_cast<char>(local.tm_mday);
}

bool knownType(char t)
{
    return t == 'C' || t == 'N' || t == 'D' || t == 'L';
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), lowerAscii);
    return s;
}

// A field name as its descriptor stores it: code page 437 bytes. Names come
// from the program's own schemas or from a file read before, so a character
// the code page lacks is refused with the name.
std::string storedName(const std::string& name)
{
    const auto bytes = cp437::fromUtf8(name);
    if (!bytes)
        throw Error("field name \"" + name + "\" holds a character outside code page 437");
    return *bytes;
}

} // namespace

Header Header::parse(const std::string& fileName, const std::vector<char>& bytes,
                     std::uint64_t fileSize)
{
    const auto fault = [&](const std::string& what) { return Error(fileName + ": " + what); };
    // A table needs at least its fixed part plus one byte for the terminator.
    if (fileSize < kFixedSize + 1)
        throw fault("file is too short to be a table (" + std::to_string(fileSize) + " bytes)");

    Header h;
    h.recordCount = readLe32(bytes.data() + kCountOffset);
    h.headerLength = readLe16(bytes.data() + 8);
    h.recordLength = readLe16(bytes.data() + 10);
    // The header must have room for at least one descriptor and the terminator.
    if (h.headerLength < kFixedSize + kDescriptorSize + 1)
        throw fault("header length " + std::to_string(h.headerLength) + " is too small");
    if (h.headerLength > fileSize)
        throw fault("header length " + std::to_string(h.headerLength) + " is larger than the file");

    std::size_t pos = kFixedSize;
    while (true) {
        if (pos >= h.headerLength)
            throw fault("the field descriptors have no terminator");
        if (bytes[pos] == kTerminator)
            break;
        // A descriptor reaching the header's end leaves no byte for the terminator, so it is
        // refused.
        if (pos + kDescriptorSize >= h.headerLength)
            throw fault("the field descriptors have no terminator within the header");
        const char* d = bytes.data() + pos;
        FieldDef f;
        // The name runs to its first zero byte or to kNameSize bytes, whichever comes first.
        f.name = cp437::toUtf8(lower(std::string(d, strnlen(d, kNameSize))));
        const char type = d[11];
        // Read as unsigned, so a Character width above 127 is not taken as negative.
        const auto width = static_cast<unsigned char>(d[16]);
        if (f.name.empty())
            throw fault("field " + std::to_string(h.fields.size() + 1) + " has no name");
        if (!knownType(type))
            throw fault("field " + f.name + " has the unknown type '" + std::string(1, type) + "'");
        f.type = static_cast<FieldType>(type);
        f.width = width;
        f.decimals = static_cast<unsigned char>(d[17]);
        if (f.width == 0)
            throw fault("field " + f.name + " has width 0");
        h.fields.push_back(std::move(f));
        pos += kDescriptorSize;
    }
    if (h.fields.empty())
        throw fault("the table has no fields");
    const int computed = layoutFields(h.fields);
    // The stored record length must equal what layoutFields gives for the parsed fields, or the
    // file is refused.
    if (computed != h.recordLength)
        throw fault("the record length in the header (" + std::to_string(h.recordLength) +
                    ") disagrees with the field descriptors (" + std::to_string(computed) + ")");
    return h;
}

std::vector<char> Header::build(const FieldList& fields, std::uint32_t recordCount)
{
    // One fixed part, one descriptor per field, and one terminator byte.
    const std::size_t length = kFixedSize + kDescriptorSize * fields.size() + 1;
    std::vector<char> bytes(length, 0);
    bytes[0] = static_cast<char>(kVersion);
    writeToday(bytes.data() + 1);
    writeLe32(bytes.data() + kCountOffset, recordCount);
    writeLe16(bytes.data() + 8, static_cast<std::uint16_t>(length));
    // The 1 is the byte each record holds before its fields. Fields of widths 10 and 8 give 19.
    int recordLength = 1;
    for (const auto& f : fields)
        recordLength += f.width;
    writeLe16(bytes.data() + 10, static_cast<std::uint16_t>(recordLength));
    bytes[29] = static_cast<char>(kLanguageCodePage437);
    char* d = bytes.data() + kFixedSize;
    for (const auto& f : fields) {
        const std::string name = lower(storedName(f.name));
        // The vector starts zeroed, so a name shorter than kNameSize ends in zeros, which parse's
        // strnlen stops at.
        std::memcpy(d, name.data(), std::min(name.size(), kNameSize));
        d[11] = static_cast<char>(f.type);
        d[16] = static_cast<char>(f.width);
        d[17] = static_cast<char>(f.decimals);
        d += kDescriptorSize;
    }
    *d = kTerminator;
    return bytes;
}

std::vector<char> Header::updateStamp(std::uint32_t recordCount)
{
    std::vector<char> stamp(7, 0);
    writeToday(stamp.data());
    // The three date bytes come first, then the record count in the four bytes after them.
    writeLe32(stamp.data() + 3, recordCount);
    return stamp;
}

void validateFields(const FieldList& fields)
{
    if (fields.empty())
        throw Error("a table needs at least one field");
    if (fields.size() > 255)
        throw Error("a table holds at most 255 fields");
    int recordLength = 1;
    for (const auto& f : fields) {
        const std::string name = storedName(f.name);
        // The 11-character limit applies to the code page 437 bytes, not to the UTF-8 spelling.
        if (name.empty() || name.size() > Header::kNameSize)
            throw Error("field name \"" + f.name + "\" must have 1 to 11 characters");
        // Character fields may be up to 254 wide and Numeric up to 20, Date must be exactly 8, and
        // every other type is held to 1.
        const int maxWidth = f.type == FieldType::Character ? 254
                             : f.type == FieldType::Numeric ? 20
                             : f.type == FieldType::Date    ? 8
                                                            : 1;
        if (f.width < 1 || f.width > maxWidth || (f.type == FieldType::Date && f.width != 8))
            throw Error("field " + f.name + " has an invalid width " + std::to_string(f.width));
        // Only Numeric fields take decimals, at most width minus 2. A width of 10 allows up to 8.
        if (f.decimals < 0 ||
            (f.decimals > 0 && (f.type != FieldType::Numeric || f.decimals > f.width - 2)))
            throw Error("field " + f.name + " has invalid decimals " + std::to_string(f.decimals));
        // findField's result is compared with this field's index, so an earlier field with the
        // same name makes them differ. For fields a, b, a the third finds 0, not 2.
        if (findField(fields, f.name) != &f - fields.data())
            throw Error("field " + f.name + " appears twice");
        recordLength += f.width;
    }
    // The record length, leading byte included, must fit the header's 16-bit field.
    if (recordLength > 65535)
        throw Error("the record is longer than 65535 bytes");
}

} // namespace dbf
