#pragma once

#include <QString>
#include <QStringList>

class DataRoot;

// Copies of a few table files, taken before a run that changes them together
// and must change all of them or none (the import of entries writes the
// show's entries, the owners and the dog master): put back when the run is
// cancelled or a write fails, thrown away when it succeeds, and put back at
// the next start when the process died in between.
//
// Each copy lies beside its table as "<file>.undo", so that putting it back is
// a rename within one folder. The journal pgmdata/undo-tables.txt, naming the
// tables, is what makes the copies count: it is written (under a temporary
// name, renamed into place) only once every copy is complete on disk, and it
// is removed first when the copies are thrown away and last when they have
// been put back. A crash at any point therefore leaves either no journal
// (the tables are as the run left them, and stray copies are removed) or a
// journal whose copies, those not yet renamed back, are all complete.
class TableFileSnapshot
{
public:
    // Copies the files. Throws dbf::Error naming what could not be copied (no
    // journal is left then), or when the copies of an earlier run are still
    // waiting to be put back.
    static TableFileSnapshot take(const DataRoot& root, const QStringList& tableFiles);

    TableFileSnapshot(TableFileSnapshot&&) = default;
    TableFileSnapshot& operator=(TableFileSnapshot&&) = default;
    // A snapshot neither put back nor thrown away stays on disk: the next
    // start puts it back.
    ~TableFileSnapshot() = default;

    const QStringList& tables() const { return tables_; }

    // The run succeeded: the copies go.
    void discard();
    // Puts every table back as it was copied. The tables must be closed
    // first, and opened again afterwards. Throws dbf::Error naming a table
    // that could not be put back; the journal then stays for the next start.
    void restore();

    // At start, before any table opens: puts back the tables of a journal
    // left by a run that died, and removes copies that no journal names.
    // Returns the tables put back.
    static QStringList restoreInterrupted(const DataRoot& root);

private:
    TableFileSnapshot(QString journal, QStringList tables)
        : journal_(std::move(journal)), tables_(std::move(tables))
    {
    }

    QString journal_;
    QStringList tables_;
};
