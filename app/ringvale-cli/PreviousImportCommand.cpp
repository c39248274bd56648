/*
 * Takes the tables of a previous version's folder into the data root through
 * PreviousVersionImport::run, with every source table selected. It prints one line per table. When
 * the run gives a next show number, it adds a line for that as well.
 */
#include "PreviousImportCommand.h"

#include "import/PreviousVersionImport.h"
#include "storage/DataModule.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>

int importPreviousCommand(CliContext& context)
{
    auto& args = context.args;
    if (args.empty())
        throw UsageError("import-previous: no folder given");
    if (args.size() > 1)
        throw UsageError("import-previous: unexpected argument " + args[1]);
    const QString folder = QFileInfo(QString::fromStdString(args.front())).absoluteFilePath();
    if (!QFileInfo(folder).isDir()) {
        std::cerr << "import-previous: " << QDir::toNativeSeparators(folder).toStdString()
                  << " is no folder\n";
        return 1;
    }
    if (!context.takeRootForWriting())
        return 1;
    Tdmod data(context.dataRoot, context.messages, Tdmod::StartUp::OnDemand);
    // One true per source, so every table PreviousVersionImport knows is asked for.
    const QList<bool> everyTable(PreviousVersionImport::sources().size(), true);
    const PreviousVersionImport::Outcome outcome =
        PreviousVersionImport::run(data, folder, everyTable);
    for (const PreviousVersionImport::TableOutcome& table : outcome.tables) {
        std::cout << table.caption.toStdString() << ": ";
        // Three cases per table: no file found, left out because the table already holds records,
        // or the count added with the count skipped.
        if (!table.found)
            std::cout << "no file\n";
        else if (table.leftOut)
            std::cout << "left out, it holds records already\n";
        else
            std::cout << PreviousVersionImport::addedText(table.added).toStdString() << " ("
                      << table.skipped << " skipped, held already)\n";
    }
    if (outcome.nextShow)
        std::cout << PreviousVersionImport::nextShowText(*outcome.nextShow).toStdString() << '\n';
    // Returns 0 whatever the per-table outcomes were.
    return 0;
}
