/*
 * POSIX versions of the platform calls under dbf::File. Each one hands back the system call's own
 * result and leaves errno as that call set it. Files are opened close-on-exec. Locks come from
 * flock and never wait. Only the lock, the positional read and the positional write retry when a
 * signal interrupts them (EINTR).
 */
#ifndef _WIN32

#include "FilePlatform.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dbf::platform
{

int openFile(const std::filesystem::path& path, bool writable)
{
    return ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
}

int createUnique(const std::string& stem, std::string& name)
{
    name = stem + "XXXXXX";
    // mkostemp overwrites the six X's in name's own buffer with the unique ending, so on return
    // `name` holds the created file's name.
    return ::mkostemp(name.data(), O_CLOEXEC);
}

int closeFile(int fd)
{
    return ::close(fd);
}

int lockFile(int fd, bool exclusive)
{
    // LOCK_NB makes a conflicting lock fail at once with EWOULDBLOCK instead of waiting for the
    // holder. The loop only retries a call cut short by a signal.
    const int operation = (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

std::int64_t fileSize(int fd)
{
    struct stat st {
    };
    if (::fstat(fd, &st) != 0)
        return -1;
    return st.st_size;
}

std::int64_t readAt(int fd, void* data, std::size_t length, std::uint64_t offset)
{
    ssize_t n;
    do {
        // The count comes back as pread gives it and may be shorter than `length`. Only an
        // interrupted call is retried.
        n = ::pread(fd, data, length, static_cast<off_t>(offset));
    } while (n < 0 && errno == EINTR);
    return n;
}

std::int64_t writeAt(int fd, const void* data, std::size_t length, std::uint64_t offset)
{
    ssize_t n;
    do {
        n = ::pwrite(fd, data, length, static_cast<off_t>(offset));
    } while (n < 0 && errno == EINTR);
    return n;
}

int truncateFile(int fd, std::uint64_t length)
{
    return ::ftruncate(fd, static_cast<off_t>(length));
}

int flushData(int fd)
{
    return ::fdatasync(fd);
}

int renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return ::rename(from.c_str(), to.c_str());
}

// Where the file system cannot rename without replacing, a hard link does
// the same: it fails on an existing name, and the old name is removed after.
int renameKeeping(const std::filesystem::path& from, const std::filesystem::path& to)
{
#ifdef RENAME_NOREPLACE
    // With RENAME_NOREPLACE an existing `to` fails with EEXIST, which is returned. EINVAL, ENOSYS
    // and ENOTSUP mean this kernel or file system cannot do it, so the hard link below is tried
    // instead.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return -1;
#endif
    if (::link(from.c_str(), to.c_str()) != 0)
        return -1;
    ::unlink(from.c_str());
    return 0;
}

int removeFile(const std::filesystem::path& path)
{
    return ::unlink(path.c_str());
}

int flushFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int rc = ::fsync(fd);
    // close may overwrite errno, so fsync's error is saved and put back for the caller to read.
    const int error = errno;
    ::close(fd);
    errno = error;
    return rc;
}

std::tm localTime(std::time_t when)
{
    std::tm local{};
    // localtime_r fills the caller's tm instead of a shared static one.
    localtime_r(&when, &local);
    return local;
}

} // namespace dbf::platform

#endif
