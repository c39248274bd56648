/*
 * One process-wide WatchState, guarded by its mutex, holds the watch from start() until finish()
 * or abandon(). File calls beforeChange() before each change, and the caller's callback runs once
 * for each absolute file name. deferFlush() then stores the File in pending instead of flushing
 * it. forget() and moved() keep pending in step as Files close or move. finish() flushes what is
 * left and reports the first failure that flushFailed() recorded during a close.
 */
#include "ChangeWatch.h"

#include "Error.h"
#include "File.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace dbf
{
namespace
{

struct WatchState {
    std::mutex mutex;
    bool active = false;
    ChangeWatch::BeforeFirstChange beforeFirstChange;
    std::set<std::string> told; // files told of, by their absolute names
    std::set<File*> pending;    // open files whose flush is put off
    std::string closeFailure;   // a put-off flush that failed when its file closed
};

WatchState& state()
{
    static WatchState watch;
    return watch;
}

void stopWatching(WatchState& watch)
{
    watch.active = false;
    watch.beforeFirstChange = nullptr;
    watch.told.clear();
    watch.pending.clear();
    watch.closeFailure.clear();
}

std::string key(const std::filesystem::path& path)
{
    // Absolute, normalized names make "a/../t.dbf" and "t.dbf" the same file, so the callback runs
    // only once for it.
    return absoluteName(path).string();
}

} // namespace

void ChangeWatch::start(BeforeFirstChange beforeFirstChange)
{
    WatchState& watch = state();
    const std::lock_guard lock(watch.mutex);
    if (watch.active)
        throw Error("a change of several files is under way already");
    watch.active = true;
    watch.beforeFirstChange = std::move(beforeFirstChange);
}

void ChangeWatch::finish()
{
    WatchState& watch = state();
    std::vector<File*> files;
    {
        const std::lock_guard lock(watch.mutex);
        // The set is copied so that the flushes run without holding the lock.
        files.assign(watch.pending.begin(), watch.pending.end());
    }
    for (File* file : files) {
        file->flushNow();
        const std::lock_guard lock(watch.mutex);
        // Each file leaves pending only after its flush succeeds, so a throw leaves only the
        // unflushed files for a later finish() or abandon().
        watch.pending.erase(file);
    }
    const std::lock_guard lock(watch.mutex);
    // A failed flush during a close is reported only after every open file has been flushed; the
    // throw leaves the watch active.
    if (!watch.closeFailure.empty())
        throw Error(watch.closeFailure);
    stopWatching(watch);
}

void ChangeWatch::abandon()
{
    WatchState& watch = state();
    const std::lock_guard lock(watch.mutex);
    stopWatching(watch);
}

void ChangeWatch::beforeChange(const std::filesystem::path& path)
{
    WatchState& watch = state();
    BeforeFirstChange callback;
    const std::string name = key(path);
    {
        const std::lock_guard lock(watch.mutex);
        // The name is inserted before the callback runs, so when the callback writes the same file
        // it returns here at once.
        if (!watch.active || !watch.told.insert(name).second)
            return;
        callback = watch.beforeFirstChange;
    }
    // Called unlocked: the callback writes files of its own, which come back here.
    try {
        if (callback)
            callback(path);
    } catch (const std::exception& e) {
        const std::lock_guard lock(watch.mutex);
        watch.told.erase(name); // not copied away, so not to be changed either
        // Any exception from the callback becomes a ChangeRefusedError with the same text.
        throw ChangeRefusedError(e.what());
    }
}

bool ChangeWatch::deferFlush(File& file)
{
    WatchState& watch = state();
    const std::lock_guard lock(watch.mutex);
    // Only files whose name was passed to the callback put their flush off; all others flush at
    // once.
    if (!watch.active || !watch.told.contains(key(file.path())))
        return false;
    watch.pending.insert(&file);
    return true;
}

bool ChangeWatch::forget(File& file)
{
    WatchState& watch = state();
    const std::lock_guard lock(watch.mutex);
    return watch.pending.erase(&file) > 0;
}

void ChangeWatch::flushFailed(const std::string& message)
{
    WatchState& watch = state();
    const std::lock_guard lock(watch.mutex);
    // Keeps only the first failure, and none when no watch is running.
    if (watch.active && watch.closeFailure.empty())
        watch.closeFailure = message;
}

void ChangeWatch::moved(File& from, File& to)
{
    WatchState& watch = state();
    const std::lock_guard lock(watch.mutex);
    // A moved File takes over its pending entry, so finish() does not flush an emptied object.
    if (watch.pending.erase(&from) > 0)
        watch.pending.insert(&to);
}

} // namespace dbf
