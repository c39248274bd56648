#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace dbf
{

class File;

// The engine's side of a change to several files that must happen whole or
// not at all. While it watches, the engine tells `beforeFirstChange` of each
// file this process is about to change for the first time (a write, a
// truncation, or a rename of a new file onto its name), before anything of
// it is touched, so that the caller can copy the file away first; what the
// callback throws stops the change (a ChangeRefusedError with its text).
// Temporary files (File::createTemporary) are not told of: they count only
// once renamed onto a name.
//
// The flushes to disk of the files told of are put off until finish(),
// which flushes each once: the copies, not the flushes, are what make the
// change safe to cut short, so a run that posts two thousand records waits
// for the disk once per file instead of once per record.
class ChangeWatch
{
public:
    using BeforeFirstChange = std::function<void(const std::filesystem::path&)>;

    // One watch at a time in a process; starting a second is an Error.
    static void start(BeforeFirstChange beforeFirstChange);
    // Flushes every changed file, open or closed since, and stops watching.
    // Throws Error naming a file that could not be flushed; the watch then
    // stays, for abandon().
    static void finish();
    // Stops watching without flushing: the changes are about to be undone.
    static void abandon();

private:
    friend class File;
    // Called by File before it changes `path`.
    static void beforeChange(const std::filesystem::path& path);
    // Whether File's flush of `file` (whose name was told of) is put off;
    // when it is, the file is remembered for finish().
    static bool deferFlush(File& file);
    // Closing: true when the file's flush was put off, which it then does
    // itself, telling a failure to flushFailed() for finish() to report.
    static bool forget(File& file);
    static void flushFailed(const std::string& message);
    static void moved(File& from, File& to);
};

} // namespace dbf
