#ifdef _WIN32

#include "FilePlatform.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <string>
#include <windows.h>

namespace dbf::platform
{
namespace
{

// Win32 errors as the errno values File words its messages with.
int failWith(DWORD error)
{
    switch (error) {
    case ERROR_LOCK_VIOLATION:
    case ERROR_SHARING_VIOLATION:
        errno = EWOULDBLOCK;
        break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        errno = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
        errno = EACCES;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    default:
        errno = EIO;
    }
    return -1;
}

HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// Others may read, write and rename while the file is open, as on POSIX: a
// table is rewritten under a temporary name and renamed over its old file.
int openHandle(const std::filesystem::path& path, bool writable, DWORD disposition)
{
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | (writable ? GENERIC_WRITE : 0),
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failWith(::GetLastError());
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

// The lock covers one byte far past any end of file. Windows locks are
// mandatory for the bytes they cover, so locking the data would stop every
// other reader; a byte no table reaches keeps the lock advisory, as flock is,
// while two lockers still conflict as they should.
constexpr DWORD kLockOffsetHigh = 0x7fffffff;
constexpr DWORD kLockOffsetLow = 0xfffffffe;

OVERLAPPED at(std::uint64_t offset)
{
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset & 0xffffffffu);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

} // namespace

int openFile(const std::filesystem::path& path, bool writable)
{
    return openHandle(path, writable, OPEN_EXISTING);
}

int createUnique(const std::string& stem, std::string& name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem;
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = openHandle(std::filesystem::path(name), true, CREATE_NEW);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int closeFile(int fd)
{
    return ::_close(fd);
}

int lockFile(int fd, bool exclusive)
{
    OVERLAPPED position{};
    position.Offset = kLockOffsetLow;
    position.OffsetHigh = kLockOffsetHigh;
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (!::LockFileEx(handleOf(fd), flags, 0, 1, 0, &position))
        return failWith(::GetLastError());
    return 0;
}

std::int64_t fileSize(int fd)
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(handleOf(fd), &size))
        return failWith(::GetLastError());
    return size.QuadPart;
}

std::int64_t readAt(int fd, void* data, std::size_t length, std::uint64_t offset)
{
    OVERLAPPED position = at(offset);
    DWORD read = 0;
    const DWORD chunk = length > 0x40000000 ? 0x40000000 : static_cast<DWORD>(length);
    if (!::ReadFile(handleOf(fd), data, chunk, &read, &position)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_HANDLE_EOF)
            return 0;
        return failWith(error);
    }
    return read;
}

std::int64_t writeAt(int fd, const void* data, std::size_t length, std::uint64_t offset)
{
    OVERLAPPED position = at(offset);
    DWORD written = 0;
    const DWORD chunk = length > 0x40000000 ? 0x40000000 : static_cast<DWORD>(length);
    if (!::WriteFile(handleOf(fd), data, chunk, &written, &position))
        return failWith(::GetLastError());
    return written;
}

int truncateFile(int fd, std::uint64_t length)
{
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    if (!::SetFileInformationByHandle(handleOf(fd), FileEndOfFileInfo, &end, sizeof end))
        return failWith(::GetLastError());
    return 0;
}

int flushData(int fd)
{
    if (!::FlushFileBuffers(handleOf(fd)))
        return failWith(::GetLastError());
    return 0;
}

// Windows will not rename over a file that is open, and a table's old file
// is open (by the table itself) while its rewritten file is put in place.
// Open files may be renamed, though (every file here is opened sharing
// deletion), so the old file steps aside first, the new one takes its name,
// and the old one is deleted, which takes effect when its last handle closes.
int renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (::MoveFileExW(from.c_str(), to.c_str(), kFlags))
        return 0;
    const DWORD error = ::GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
        return failWith(error);
    std::filesystem::path aside = to;
    aside += L".old-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
             std::to_wstring(::GetTickCount64());
    if (!::MoveFileExW(to.c_str(), aside.c_str(), MOVEFILE_WRITE_THROUGH))
        return failWith(::GetLastError());
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD failed = ::GetLastError();
        ::MoveFileExW(aside.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
        return failWith(failed);
    }
    ::DeleteFileW(aside.c_str());
    return 0;
}

int renameKeeping(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return failWith(::GetLastError());
    return 0;
}

int removeFile(const std::filesystem::path& path)
{
    if (!::DeleteFileW(path.c_str()))
        return failWith(::GetLastError());
    return 0;
}

int flushFolder(const std::filesystem::path&)
{
    return 0;
}

std::tm localTime(std::time_t when)
{
    std::tm local{};
    ::localtime_s(&local, &when);
    return local;
}

} // namespace dbf::platform

#endif
