/*
 * Writes one show's scored results to a CSV file. The root is opened for reading and the show
 * opened. The whole CSV is then built in memory from ResultsExport's header and rows and handed to
 * OutputFile::write in one piece. The number printed counts the rows exported, not the header.
 */
#include "ResultsCommand.h"

#include "CsvField.h"
#include "ShowOpening.h"

#include "print/OutputFile.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "trialday/ResultsExport.h"

#include "dbf/Error.h"

#include <QIODevice>

#include <iostream>

int resultsCommand(CliContext& context)
{
    auto& args = context.args;
    if (args.empty() || args.front() != "export")
        throw UsageError("results: expected export");
    args.erase(args.begin());
    const auto show = takeOption(args, "--show");
    if (!show)
        throw UsageError("results export: --show N is required");
    const int showNumber = wholeNumber("--show", *show, 1, DataRoot::kHighestShowNumber);
    std::optional<int> trial;
    // Without --trial, trial stays empty and rows is given an empty optional.
    if (const auto given = takeOption(args, "--trial"))
        trial = wholeNumber("--trial", *given, 1, ClassCodes::maxTrials);
    if (args.empty())
        throw UsageError("results export: no output file given");
    if (args.size() > 1)
        throw UsageError("results export: unexpected argument " + args[1]);

    if (!context.openRootForReading())
        return 1;
    Tdmod data(context.dataRoot, context.messages, Tdmod::StartUp::OnDemand);
    if (!openShowForCommand(data, showNumber))
        return 1;
    std::string csv;
    const auto line = [&csv](const QStringList& fields) {
        // Each field goes through csvField and fields are joined by commas; each line ends in
        // CRLF.
        for (int i = 0; i < fields.size(); ++i)
            csv += (i ? "," : "") + csvField(fields.at(i));
        csv += "\r\n";
    };
    line(ResultsExport::header());
    const QList<QStringList> rows = ResultsExport::rows(data, trial);
    for (const QStringList& row : rows)
        line(row);
    const Done written =
        OutputFile::write(QString::fromStdString(args.front()), [&csv](QIODevice& file) {
            file.write(csv.data(), qint64(csv.size()));
            return Done::success();
        });
    // A failed write becomes a dbf::Error rather than a plain exit 1 here.
    if (!written)
        throw dbf::Error(written.message().toStdString());
    std::cout << rows.size() << " results exported\n";
    return 0;
}
