/*
 * Registers the "slips" print job and builds its maker. slips() checks the command-line options as
 * soon as the job is set up. It returns a closure that later receives the data module, checks the
 * club information, opens the show, looks up the chosen entry through entryOf() and hands the
 * selection to ExhibitorSlips for a LabelRun printout. Errors in the options come back before any
 * data is touched; errors found in the data come back from the closure as failed Results, with
 * text ready for the user.
 */
#include "print/PrintJobs.h"

#include "communication/ExhibitorSlips.h"
#include "entry/MenuGate.h"
#include "storage/DataModule.h"
#include "storage/DataRoot.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

// The exhibitors' confirmation slips of a show: all of them, one owner's or
// one dog's.

namespace
{

using Printout = PrintJob::Printout;
using ExhibitorSlips::Which;

template <typename T> Result<T> refused(const QString& message)
{
    return Result<T>::failure(message);
}

// The first entry, in the order of the choice, that the owner ID or the
// registration number picks; an entry marked deleted gets no slip.
std::optional<std::uint32_t> entryOf(const dbf::Table& entries, Which which, const QString& key)
{
    // Only OneOwner and OneDog reach here, so every choice other than OneOwner searches the
    // registration number.
    const char* field = which == Which::OneOwner ? "owner_id" : "reg";
    const auto found =
        entries.recordsInOrder(ExhibitorSlips::orderOf(which), [&](const dbf::RecordView& entry) {
            // The comparison is exact text, so the key must already be trimmed, as slips() does.
            return !entry.deleted() && RecordValues::text(entry, field) == key;
        });
    if (found.empty())
        return std::nullopt;
    // When several records match, such as an owner with three dogs, the first in the order
    // ExhibitorSlips::orderOf(which) gives is the one whose record number is returned.
    return found.front();
}

Result<PrintJob::Make> slips(const PrintOptions& options)
{
    const Result<int> show = options.showNumber("slips");
    if (!show)
        return refused<PrintJob::Make>(show.message());
    // Both options together are refused instead of letting one of them win.
    if (options.given("--owner") && options.given("--reg"))
        return refused<PrintJob::Make>(
            QStringLiteral("print slips: give --owner or --reg, not both"));
    Which which = Which::AllEntries;
    QString key;
    if (options.given("--owner")) {
        which = Which::OneOwner;
        key = options.value("--owner", {}).trimmed();
    } else if (options.given("--reg")) {
        which = Which::OneDog;
        key = options.value("--reg", {}).trimmed();
    }
    // A value of only spaces trims to empty, so "--owner ' '" is refused here with "--owner: is
    // empty".
    if (which != Which::AllEntries && key.isEmpty())
        return refused<PrintJob::Make>(
            QString::fromLatin1(which == Which::OneOwner ? "--owner" : "--reg") + ": is empty");
    const bool prePaid = options.given("--prepaid");
    // The closure captures everything by value because it runs later, once the data module is
    // available.
    return PrintJob::Make([show = *show, which, key, prePaid](Tdmod& data) -> Result<Printout> {
        // As from the menu: a slip without the club and the secretary is no
        // confirmation.
        if (!MenuState::of(data).clubInfoSet)
            return refused<Printout>(MenuGate::kNeedsClubInfo);
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return refused<Printout>(opened.message());
        // For all entries the record number stays 0 and nothing is looked up.
        ExhibitorSlips::Selection selection{which, 0, prePaid};
        if (which != Which::AllEntries) {
            // The lookup comes after openShow so that TzDbf1 is the entry table of the requested
            // show.
            const auto entry = entryOf(*data.TzDbf1(), which, key);
            if (!entry)
                return refused<Printout>(
                    QStringLiteral("show %1 has no entry %2 %3")
                        .arg(show)
                        .arg(which == Which::OneOwner ? "of owner ID" : "with registration #")
                        .arg(key));
            selection.entry = *entry;
        }
        return Printout(std::make_unique<LabelRun>(
            ExhibitorSlips::slips(ExhibitorSlips::slipList(data, selection))));
    });
}

} // namespace

std::vector<PrintJob> slipPrintJobs()
{
    return {
        {"slips",
         "exhibitor confirmation slips of show N, three to a page: every entry, one owner's "
         "entries or one dog's",
         "--show N [--owner ID | --reg REG] [--prepaid] --pdf FILE",
         {PrintFormat::Pdf},
         {"--show", "--owner", "--reg"},
         slips,
         {"--prepaid"}},
    };
}
