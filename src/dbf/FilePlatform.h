#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

// The system calls under dbf::File: opening, locking, positional reads and
// writes, flushing and renaming. POSIX in FilePlatformPosix.cpp, the Win32
// API in FilePlatformWindows.cpp; everything else in the engine is standard
// C++. Each call returns -1 (or false) on failure with errno set, so File
// words every error the same way on both.
namespace dbf::platform
{

// A file opened for reading, or for reading and writing; -1 on failure.
int openFile(const std::filesystem::path& path, bool writable);
// Creates a new file named `stem` plus a unique ending and opens it for
// writing; `name` receives its name. -1 on failure.
int createUnique(const std::string& stem, std::string& name);
int closeFile(int fd);

// An advisory lock of the whole file, refused at once (errno EWOULDBLOCK)
// when another opener holds a conflicting one. Closing the file lets go.
int lockFile(int fd, bool exclusive);

std::int64_t fileSize(int fd); // -1 on failure
// At most `length` bytes; 0 at the end of the file.
std::int64_t readAt(int fd, void* data, std::size_t length, std::uint64_t offset);
std::int64_t writeAt(int fd, const void* data, std::size_t length, std::uint64_t offset);
int truncateFile(int fd, std::uint64_t length);
// The file's data on disk (fdatasync; FlushFileBuffers).
int flushData(int fd);

// Gives `from` the name `to`, replacing an existing `to`.
int renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
// The same, failing with EEXIST when `to` exists.
int renameKeeping(const std::filesystem::path& from, const std::filesystem::path& to);
int removeFile(const std::filesystem::path& path);
// The names in a folder on disk (fsync of the folder where the system
// needs it; nothing to do on Windows, whose file systems journal names).
int flushFolder(const std::filesystem::path& folder);

// The local time of `when`.
std::tm localTime(std::time_t when);

} // namespace dbf::platform
