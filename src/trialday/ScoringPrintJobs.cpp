/*
 * Registers the command-line print job "class-results", which prints the keyed scores of one
 * obedience class of a trial. classResults checks the show, trial, class key and order options up
 * front and returns a Make closure that captures them. Later, that closure opens the show and
 * reads the results table if its file exists. It then picks the class's records in the chosen
 * order and hands them to ClassResultsReport. Bad options and unopenable shows come back as Result
 * failures carrying a message, not as exceptions.
 */
#include "print/PrintJobs.h"

#include "print/ReportPrintout.h"
#include "storage/DataModule.h"
#include "storage/DataRoot.h"
#include "storage/TableSchemas.h"
#include "trialday/ClassResultsReport.h"
#include "trialday/ResultsClass.h"

#include "dbf/Table.h"

#include <QFileInfo>

// The printouts of the score windows: the class results of an obedience class.

namespace
{

using Printout = PrintJob::Printout;

template <typename T> Result<T> refused(const QString& message)
{
    return Result<T>::failure(message);
}

// A missing option is refused with its own name in the message; a given one must be a whole number
// from 1 to highest, e.g. --trial within 1..ClassCodes::maxTrials.
Result<int> required(const PrintOptions& options, const std::string& option, int highest)
{
    if (!options.given(option))
        return refused<int>(
            QString::fromStdString("print class-results: " + option + " is required"));
    return PrintOptions::wholeNumber(option, options.value(option, {}), 1, highest);
}

Result<PrintJob::Make> classResults(const PrintOptions& options)
{
    const Result<int> show = required(options, "--show", DataRoot::kHighestShowNumber);
    if (!show)
        return refused<PrintJob::Make>(show.message());
    const Result<int> trial = required(options, "--trial", ClassCodes::maxTrials);
    if (!trial)
        return refused<PrintJob::Make>(trial.message());
    // Trimmed and upper-cased before the lookup, so surrounding spaces and letter case in the
    // option do not matter.
    const QString key = options.value("--class", {}).trimmed().toUpper();
    const ClassCodes::ClassCode* cls = ClassCodes::findClass(key);
    // Refuses both an unknown key and a key that belongs to the rally section.
    if (!cls || cls->section != ClassCodes::Section::Obedience)
        return refused<PrintJob::Make>(QStringLiteral("--class: ") + key +
                                       QStringLiteral(" is no obedience class key"));
    // Without --order the armband order is used; any value other than the three listed is refused.
    const QString order = options.value("--order", QStringLiteral("armband"));
    if (order != u"armband" && order != u"placings" && order != u"nur")
        return refused<PrintJob::Make>(QStringLiteral("--order: ") + order +
                                       QStringLiteral(" is none of armband, placings, nur"));
    return PrintJob::Make(
        [show = *show, trial = *trial, key, order](Tdmod& data) -> Result<Printout> {
            const QString file = data.root().showEntryFile(show);
            // An empty file name means the show number has no entry file.
            if (file.isEmpty() || !data.OpenShowFile(file))
                return refused<Printout>(QStringLiteral("show %1 could not be opened").arg(show));
            // Printing only reads: a show whose classes were never loaded for
            // scoring gets no results table from it, and a class not yet keyed
            // prints its heading alone.
            const LoadedClass loaded = LoadedClass::of(ClassCodes::Section::Obedience, trial, key);
            std::vector<std::uint32_t> records;
            if (QFileInfo::exists(data.root().tableFile(TableSchemas::Results(), show))) {
                data.OpenResults(show);
                const auto keep = [&loaded](const dbf::RecordView& r) { return loaded.holds(r); };
                // Placings order ranks the class's records; nur walks the REGKEY tag and armband
                // the class's own armband tag, both keeping only records the class holds.
                if (order == u"placings")
                    records = Placings::rankedRecords(*data.Results(), loaded);
                else
                    records = data.Results()->recordsInOrder(
                        order == u"nur" ? "REGKEY" : loaded.armbandTag, keep);
            }
            return Printout(
                std::make_unique<ReportPrintout>(ClassResultsReport::print(data, loaded, records)));
        });
}

} // namespace

std::vector<PrintJob> scoringPrintJobs()
{
    return {
        {"class-results",
         "the scores of an obedience class of a trial as keyed: armband, brace or team code, "
         "score, Q/NQ, run-off marks and placing, in armband, placings or registration order",
         "--show N --trial T --class KEY [--order armband|placings|nur] --pdf FILE",
         {PrintFormat::Pdf},
         {"--show", "--trial", "--class", "--order"},
         classResults,
         {}},
    };
}
