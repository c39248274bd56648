/*
 * File wraps one platform descriptor held under a lock. Its reads, writes, truncation, flushes and
 * renames throw dbf::Error naming the file and the system's reason. Each change to a non-temporary
 * file first goes through ChangeWatch::beforeChange, and syncData lets ChangeWatch put the flush
 * off; close() then does a flush that was put off. DiskFaults arms a countdown of disk operations
 * so that the n-th write, truncate, flush, rename or folder flush fails with EIO, and persistently
 * afterwards if asked.
 */
#include "File.h"

#include "ChangeWatch.h"
#include "Error.h"
#include "FilePlatform.h"

#include <atomic>
#include <cerrno>
#include <cstring>

namespace dbf
{
namespace
{

std::atomic<int> faultCountdown{0}; // operations until the armed fault, 0 when none is armed
std::atomic<bool> faultPersists{false};
std::atomic<bool> faultStruck{false};

// Whether the disk operation about to run is to fail (see DiskFaults).
bool faultHere()
{
    if (faultStruck && faultPersists)
        return true;
    // With failAt(3), the first two calls count down to 2 and then 1; the third reaches 0 and
    // strikes. Later calls succeed unless persist is set, because the countdown stays at 0.
    if (faultCountdown == 0 || --faultCountdown != 0)
        return false;
    faultStruck = true;
    return true;
}

} // namespace

std::filesystem::path absoluteName(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When the absolute name cannot be formed, the path as given is used, still normalized.
    return (error ? path : absolute).lexically_normal();
}

void DiskFaults::failAt(int n, bool persist)
{
    faultStruck = false;
    faultPersists = persist;
    faultCountdown = n;
}

void DiskFaults::clear()
{
    failAt(0);
}

bool DiskFaults::struck()
{
    return faultStruck;
}

File::File(const std::filesystem::path& path, Lock lock) : path_(path)
{
    fd_ = platform::openFile(path, lock == Lock::Exclusive);
    if (fd_ < 0)
        fail("cannot open");
    if (platform::lockFile(fd_, lock == Lock::Exclusive) != 0) {
        const int error = errno;
        platform::closeFile(fd_);
        fd_ = -1;
        // errno is saved because closing can change it. EWOULDBLOCK means another holder has the
        // lock and becomes InUseError; any other error is restored for fail()'s text.
        if (error == EWOULDBLOCK)
            throw InUseError(path_.string() + ": in use by another program or window");
        errno = error;
        fail("cannot lock");
    }
}

File File::createTemporary(const std::filesystem::path& target)
{
    std::string name;
    File file;
    file.fd_ = platform::createUnique(target.string() + ".tmp-", name);
    // path_ is the unique name, so discard() deletes that file.
    file.path_ = name;
    file.temporary_ = true;
    if (file.fd_ < 0) {
        // On failure the error names the target, because the temporary name is not known.
        file.path_ = target;
        file.fail("cannot create a temporary file beside it");
    }
    if (platform::lockFile(file.fd_, true) != 0) {
        const int error = errno;
        // When the lock fails, the new temporary file is closed and deleted before the error is
        // thrown.
        file.discard();
        errno = error;
        file.fail("cannot lock");
    }
    return file;
}

File::~File()
{
    close();
}

File::File(File&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), temporary_(other.temporary_)
{
    other.fd_ = -1;
    // Keeps a flush that was put off tied to the object that now holds the descriptor.
    ChangeWatch::moved(other, *this);
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        // Closing first flushes this object's own file if its flush was put off.
        close();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        temporary_ = other.temporary_;
        other.fd_ = -1;
        ChangeWatch::moved(other, *this);
    }
    return *this;
}

std::uint64_t File::size() const
{
    const std::int64_t size = platform::fileSize(fd_);
    if (size < 0)
        fail("cannot read the size");
    return static_cast<std::uint64_t>(size);
}

void File::readAt(std::uint64_t offset, void* data, std::size_t length) const
{
    auto* out = static_cast<char*>(data);
    while (length > 0) {
        const std::int64_t n = platform::readAt(fd_, out, length, offset);
        if (n < 0)
            fail("cannot read");
        // A read of 0 means the file ends before the requested bytes.
        if (n == 0)
            throw Error(path_.string() + ": unexpected end of file");
        out += n;
        offset += static_cast<std::uint64_t>(n);
        length -= static_cast<std::size_t>(n);
    }
}

void File::writeAt(std::uint64_t offset, const void* data, std::size_t length)
{
    // Temporary files skip this step; they are passed to the callback only when renameTo puts them
    // onto a name.
    if (!temporary_)
        ChangeWatch::beforeChange(path_);
    const auto* in = static_cast<const char*>(data);
    if (faultHere()) {
        // An armed fault writes half the bytes and then fails, leaving a torn write. If that
        // partial write itself fails, its own errno is kept.
        if (platform::writeAt(fd_, in, length / 2, offset) >= 0)
            errno = EIO;
        fail("cannot write");
    }
    // Loops because a write may store fewer bytes than asked.
    while (length > 0) {
        const std::int64_t n = platform::writeAt(fd_, in, length, offset);
        if (n < 0)
            fail("cannot write");
        in += n;
        offset += static_cast<std::uint64_t>(n);
        length -= static_cast<std::size_t>(n);
    }
}

void File::truncate(std::uint64_t length)
{
    if (!temporary_)
        ChangeWatch::beforeChange(path_);
    if (faultHere())
        errno = EIO;
    else if (platform::truncateFile(fd_, length) == 0)
        return;
    fail("cannot truncate");
}

void File::syncData()
{
    // When the watch puts the flush off, the data reaches the disk later, in finish() or at close.
    if (!temporary_ && ChangeWatch::deferFlush(*this))
        return;
    flushNow();
}

void File::flushNow()
{
    if (faultHere())
        errno = EIO;
    else if (platform::flushData(fd_) == 0)
        return;
    fail("cannot flush to disk");
}

void File::renameTo(const std::filesystem::path& target, Replace replace)
{
    // The target's current content is what gets replaced, so the target is reported, even when
    // this file is temporary.
    ChangeWatch::beforeChange(target);
    int rc = -1;
    if (faultHere())
        errno = EIO;
    else
        rc = replace == Replace::Yes ? platform::renameReplacing(path_, target)
                                     : platform::renameKeeping(path_, target);
    // With Replace::No an existing target gives EEXIST, which is reported in plain words.
    if (rc != 0 && errno == EEXIST)
        throw Error(target.string() + ": a file of that name exists already");
    if (rc != 0)
        throw Error(target.string() + ": cannot put the new file in place (" +
                    std::strerror(errno) + ")");
    // After the rename the file counts under its new name, so later writes are reported to the
    // watch.
    path_ = target;
    temporary_ = false;
}

void File::discard()
{
    close();
    // A moved-from or never-named File has an empty path, and nothing is removed.
    if (!path_.empty())
        platform::removeFile(path_);
}

void File::syncFolderOf(const std::filesystem::path& file)
{
    // A bare file name belongs to the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    int rc = -1;
    if (faultHere())
        errno = EIO;
    else
        rc = platform::flushFolder(folder);
    if (rc != 0)
        throw Error(file.string() + ": cannot flush its folder to disk (" + std::strerror(errno) +
                    ")");
}

void File::close()
{
    // forget() is true only for a flush that was put off. Its failure is recorded for finish()
    // instead of thrown, because close() also runs from the destructor.
    if (fd_ >= 0 && ChangeWatch::forget(*this) && platform::flushData(fd_) != 0)
        ChangeWatch::flushFailed(path_.string() + ": cannot flush to disk (" +
                                 std::strerror(errno) + ")");
    if (fd_ >= 0) {
        platform::closeFile(fd_); // closing releases the lock
        fd_ = -1;
    }
}

void File::fail(const std::string& what) const
{
    throw Error(path_.string() + ": " + what + " (" + std::strerror(errno) + ")");
}

} // namespace dbf
