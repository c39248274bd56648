/*
 * Imports an online entry CSV into show N. The column map and the CSV are read and turned into
 * rows before the root is locked, so a bad file fails without touching the data. Then the root is
 * taken for writing, the show opened, and an OnlineEntryPlan made; the plan is run unless
 * --dry-run is given. The plan's outcomes are printed as CSV, and the exit code is 1 when any row
 * was refused.
 */
#include "EntryImportCommand.h"

#include "CsvField.h"
#include "ShowOpening.h"

#include "import/CsvFile.h"
#include "import/EntryColumnMap.h"
#include "import/OnlineEntryImport.h"
#include "import/OnlineEntryPlan.h"
#include "storage/DataModule.h"

#include "dbf/Error.h"

#include <QFileInfo>

#include <iostream>

namespace
{

// Turns a failed Result into a dbf::Error carrying its message, for steps whose failure ends the
// command.
template <typename T> const T& required(const Result<T>& result)
{
    if (!result)
        throw dbf::Error(result.message().toStdString());
    return *result;
}

} // namespace

int entriesCommand(CliContext& context)
{
    auto& args = context.args;
    if (args.empty() || args.front() != "import")
        throw UsageError("entries: expected import");
    args.erase(args.begin());
    const auto show = takeOption(args, "--show");
    if (!show)
        throw UsageError("entries import: --show N is required");
    const int number = wholeNumber("--show", *show, 1, DataRoot::kHighestShowNumber);
    const auto mapFile = takeOption(args, "--map");
    const bool dryRun = takeFlag(args, "--dry-run");
    if (args.empty())
        throw UsageError("entries import: no CSV file given");
    if (args.size() > 1)
        throw UsageError("entries import: unexpected argument " + args[1]);
    const QString file = QFileInfo(QString::fromStdString(args.front())).absoluteFilePath();

    const EntryColumnMap map =
        mapFile ? required(EntryColumnMap::read(QString::fromStdString(*mapFile)))
                : EntryColumnMap::defaultLayout();
    const QList<EntryColumnMap::Row> rows = required(map.rows(required(CsvFile::read(file))));

    if (!context.takeRootForWriting())
        return 1;
    Tdmod data(context.dataRoot, context.messages, Tdmod::StartUp::OnDemand);
    if (!openShowForCommand(data, number))
        return 1;
    const OnlineEntryPlan plan = OnlineEntryPlan::make(data, rows);
    // With --dry-run nothing is saved, yet the report and the exit code below still come from the
    // plan.
    if (!dryRun)
        required(OnlineEntryImport::run(data, plan));

    std::cout << "line,status,reason\r\n";
    for (const OnlineEntryPlan::Outcome& outcome : plan.outcomes())
        std::cout << outcome.line << ',' << (outcome.accepted ? "added" : "refused") << ','
                  << csvField(outcome.reason) << "\r\n";
    // Lines end in CRLF like the rest of the CSV, and a single refused row makes the exit code 1.
    return plan.refusedCount() == 0 ? 0 : 1;
}
