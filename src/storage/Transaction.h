#pragma once

#include "DataRoot.h"

#include <QString>
#include <QStringList>

#include <filesystem>

// One command or window task that changes several records or files of a
// data root, done whole or not at all: should a write fail, the secretary
// cancel or the process die at any instant, the root is as before the task
// or as after it, never in between.
//
// From its start to commit(), each file of the root this process is about to
// change (a table, gendefs.ini, a new show's entry table) is first copied
// beside itself as "<file>.undo", and the journal pgmdata/undo-tables.txt
// names it ("+<file>" for a file that did not exist, which undoing removes).
// A copy is complete on the disk before the journal names it, and the
// journal before the file changes. Commit flushes the changed files to disk,
// once each, and then removes the journal: that removal is the moment the
// task is done. Until then the journal puts every file back as it was, at
// rollback() or, when the process died, at the next opening of the root
// (recover()).
//
// A transaction started while one is under way joins it: its commit leaves
// the work to the outer one, and its rollback undoes the whole.
class Transaction
{
public:
    // Throws dbf::Error when the journal of an unfinished task is still there
    // (recover() was not run) or the watch cannot start.
    explicit Transaction(const DataRoot& root);
    // Neither committed nor rolled back (an exception is passing): rolled
    // back; what cannot be put back now is at the next opening.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // The task is done. Throws dbf::Error when a changed file cannot be
    // flushed or the journal cannot be removed; the task is then undone (or
    // will be at the next opening) and the error says so. After a rollback,
    // of its own or of one that joined it, there is nothing left to do.
    void commit();
    // Puts every changed file back as it was; the tables of this process open
    // on them read them again. Throws dbf::Error naming a file that could not
    // be put back; the journal then stays for the next opening.
    void rollback();

    // At the opening of a root, under its lock, before any table is read:
    // puts back the files of a task that died half-way (RootRecovery then
    // removes the copies no journal names). Returns the files put back or
    // removed, relative to the root. Throws dbf::Error naming a file that
    // could not be put back.
    static QStringList recover(const DataRoot& root);
    // Neither committed nor rolled back yet.
    bool underWay() const { return outer_ ? outer_->underWay() : open_; }
    // The journal of a root: present only while a task is under way or
    // after one died half-way.
    static QString journalFile(const DataRoot& root);

private:
    void beforeFirstChange(const std::filesystem::path& path);
    void writeJournal();
    void putBack();

    DataRoot root_;
    Transaction* outer_ = nullptr; // the transaction this one joined
    bool open_ = false;
    QStringList copied_; // files copied before their first change
    QStringList made_;   // files that did not exist before it
};
