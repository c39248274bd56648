#pragma once

#include "Result.h"

#include "dbf/File.h"

#include <QString>

// The one writer of a data root. Whatever writes to a root (the application
// for its whole life, each writing command of ringvale-cli) holds this lock
// first, so two of them never lay out, fill or change the same tables at
// once; a command that only reads holds it shared, so readers go side by
// side but never read what a writer has half changed. It is an advisory lock
// of the operating system on the file ringvale.lock in the root: a process
// that ends in any way, killed included, lets go of it, so no stale lock is
// ever left to clear.
class DataRootLock
{
public:
    enum class Use { Writing, Reading };

    // Takes the lock, making the root folder when it is missing. Fails with
    // "The data folder <path> is in use by another Ringvale." while another
    // process (or another lock of this one) holds it (for reading: holds it
    // to write, with what to do about it). Throws dbf::Error when the folder
    // or the lock file cannot be made.
    static Result<DataRootLock> take(const QString& root, Use use = Use::Writing);

    DataRootLock(DataRootLock&& other) noexcept = default;
    DataRootLock& operator=(DataRootLock&& other) noexcept = default;
    DataRootLock(const DataRootLock&) = delete;
    DataRootLock& operator=(const DataRootLock&) = delete;
    ~DataRootLock() = default; // closing the file lets go of the lock

private:
    explicit DataRootLock(dbf::File file) : file_(std::move(file)) {}

    dbf::File file_;
};
