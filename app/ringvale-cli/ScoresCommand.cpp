/*
 * Runs score work for one show from the command line: load fills a class's results from its
 * entries, place prints that class's placings as CSV, and import saves scores from a CSV file.
 * Every argument is checked, and the CSV read, before the root is taken for writing. A usage fault
 * or unreadable file therefore stops the command before the show is opened. Then a data module
 * opens the show and the verb runs against it.
 */
#include "ScoresCommand.h"

#include "CsvField.h"
#include "ShowOpening.h"

#include "import/CsvFile.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "trialday/ResultsClass.h"
#include "trialday/ScoresImport.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <QFileInfo>

#include <iostream>

namespace
{

// Unwraps a Result, turning a failure into a dbf::Error carrying its message, so each step stops
// the command on failure.
template <typename T> const T& required(const Result<T>& result)
{
    if (!result)
        throw dbf::Error(result.message().toStdString());
    return *result;
}

// An unknown key is a usage error, which main reports with the usage line and exit code 2.
const ClassCodes::ClassCode& classOf(const std::string& verb, const std::string& key)
{
    const ClassCodes::ClassCode* cls = ClassCodes::findClass(QString::fromStdString(key));
    if (!cls)
        throw UsageError("scores " + verb + ": --class " + key + " is no class key");
    return *cls;
}

} // namespace

int scoresCommand(CliContext& context)
{
    auto& args = context.args;
    // An empty argument list gives an empty verb, which fails the check below, so erasing the
    // first argument is never done on an empty list.
    const std::string verb = args.empty() ? std::string() : args.front();
    if (verb != "load" && verb != "import" && verb != "place")
        throw UsageError("scores: expected load, import or place");
    args.erase(args.begin());
    const auto show = takeOption(args, "--show");
    if (!show)
        throw UsageError("scores " + verb + ": --show N is required");
    const int showNumber = wholeNumber("--show", *show, 1, DataRoot::kHighestShowNumber);
    std::optional<std::string> trial, key, file;
    // import takes the file as a positional argument and needs no trial or class; load and place
    // need both.
    if (verb == "import") {
        if (args.empty())
            throw UsageError("scores import: no CSV file given");
        file = args.front();
        args.erase(args.begin());
    } else {
        trial = takeOption(args, "--trial");
        key = takeOption(args, "--class");
        if (!trial || !key)
            throw UsageError("scores " + verb + ": --trial T and --class KEY are required");
    }
    if (!args.empty())
        throw UsageError("scores " + verb + ": unexpected argument " + args.front());
    // Trial stays 0 for import, which never uses it; the upper bound here is maxTrials, not the
    // show's own trial count.
    const int trialNumber = trial ? wholeNumber("--trial", *trial, 1, ClassCodes::maxTrials) : 0;
    const ClassCodes::ClassCode* cls = key ? &classOf(verb, *key) : nullptr;
    std::optional<CsvFile> csv;
    if (file)
        csv = required(CsvFile::read(QFileInfo(QString::fromStdString(*file)).absoluteFilePath()));

    if (!context.takeRootForWriting())
        return 1;
    Tdmod data(context.dataRoot, context.messages, Tdmod::StartUp::OnDemand);
    if (!openShowForCommand(data, showNumber))
        return 1;

    if (verb == "import") {
        const ScoresImport::Outcome outcome = required(ScoresImport::run(data, *csv));
        for (const QString& refused : outcome.refused)
            std::cerr << refused.toStdString() << '\n';
        std::cout << outcome.saved << " rows saved\n";
        // The exit code is 1 if any row was refused or any error was shown, although the rows
        // already saved stay saved.
        return outcome.refused.isEmpty() && !context.messages.errorShown() ? 0 : 1;
    }
    const auto showDates = data.showDatesRecord();
    // The show's own trial count is checked only here, once the show is open. A show with no dates
    // record is refused the same way.
    if (!showDates || trialNumber > int(showDates->number("num_trials")))
        throw dbf::Error("show " + std::to_string(showNumber) + " has no trial " +
                         std::to_string(trialNumber));
    // cls is non-null here, because only import leaves it null and import has already returned.
    const LoadedClass loaded =
        required(ResultsClassLoad::load(data, cls->section, trialNumber, cls->key.toString()));
    if (verb == "load") {
        std::cout << loaded.dogs << " dogs loaded\n";
        return 0;
    }
    dbf::Table& results = *data.Results();
    // CSV lines end in CR LF. Places are numbered 1, 2, 3 and so on in the order CalculatePlacings
    // returns, one number per record.
    std::cout << "place,armband,score\r\n";
    int place = 0;
    for (std::uint32_t recno : Placings::CalculatePlacings(results, loaded)) {
        const dbf::RecordView record = results.record(recno);
        std::cout << ++place << ',' << csvField(RecordValues::text(record, "armband").trimmed())
                  << ',' << csvField(RecordValues::text(record, "score").trimmed()) << "\r\n";
    }
    return 0;
}
