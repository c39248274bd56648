/*
 * Recomputes each undeleted entry's sort key with LowestSortKey and writes it back only where it
 * differs, all under one transaction, counting the entries and the changes. The table's order and
 * record are put back afterwards.
 */
#include "setup/SortKeysConfirm.h"

#include "storage/DataModule.h"
#include "storage/Transaction.h"

#include "dbf/Error.h"

namespace SortKeysConfirm
{

Outcome run(Tdmod& data, const Progress& progress)
{
    dbf::Table* table = data.TzDbf1();
    // A show must be open; without its entry table this throws.
    if (!table)
        throw dbf::Error("Confirm Sort Keys needs an open show");
    dbf::Table& entries = *table;
    const std::string savedOrder = entries.order();
    const std::uint32_t savedRecno = entries.recno();

    entries.clearFilter();
    // With no order set, the walk goes by record number, so rewriting a key cannot reorder the
    // records still to be visited.
    entries.setOrder("");
    entries.first();
    Transaction transaction(data.root());
    Outcome outcome;
    const std::uint32_t total = entries.recordCount();
    for (std::uint32_t r = 1; r <= total; ++r) {
        if (!entries.record(r).deleted()) {
            ++outcome.entries;
            const std::string key = data.LowestSortKey(r).toStdString();
            if (entries.record(r).text("srtkey") != key) {
                entries.go(r);
                entries.setText("srtkey", key);
                entries.writeRecord();
                ++outcome.changed;
            }
        }
        // Progress is reported for every record, deleted ones included, out of the total.
        if (progress)
            progress(r, total);
    }
    transaction.commit();

    entries.setOrder(savedOrder);
    entries.first();
    // A saved record number of 0 means there was no current record, so the table stays on its
    // first record.
    if (savedRecno != 0)
        entries.go(savedRecno);
    return outcome;
}

} // namespace SortKeysConfirm
