/*
 * Registers the command-line print jobs for High in Trial, High Combined and ribbon labels. Each
 * job's factory checks its options first and returns either a refusal message or a Make closure.
 * ofObedienceShow wraps every closure so that, when it runs, it first opens the --show and refuses
 * if that show has no obedience, and only then builds the printout. Reports pass through
 * ReportLayout into a ReportPrintout, and ribbons into a LabelRun.
 */
#include "print/PrintJobs.h"

#include "entry/MenuGate.h"
#include "print/ReportLayout.h"
#include "print/ReportPrintout.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/DataRoot.h"
#include "trialday/HighCombined.h"
#include "trialday/HighInTrial.h"
#include "trialday/RibbonLabels.h"

// The top awards and the ribbons: High in Trial, both High Combined
// reports and the ribbon labels of one class.

namespace
{

using Printout = PrintJob::Printout;
using Make = std::function<Result<Printout>(Tdmod& data)>;

// Shared helper, so refusals of option parsing and of the printout itself read the same whatever
// their result type.
template <typename T> Result<T> refused(const QString& message)
{
    return Result<T>::failure(message);
}

// Reads --show, then makes the printout once that show is open and offers
// obedience.
Result<PrintJob::Make> ofObedienceShow(const std::string& job, const PrintOptions& options,
                                       Make make)
{
    // The show number is read when the job is set up, so a bad --show is refused before any data
    // is opened; the closure captures the number by value.
    const Result<int> show = options.showNumber(job);
    if (!show)
        return refused<PrintJob::Make>(show.message());
    return PrintJob::Make([show = *show, make = std::move(make)](Tdmod& data) -> Result<Printout> {
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return refused<Printout>(opened.message());
        if (!data.ShowHasObedience())
            return refused<Printout>(MenuGate::kNoObedience);
        return make(data);
    });
}

Result<Printout> report(ReportBuilder&& builder)
{
    return Printout(std::make_unique<ReportPrintout>(ReportLayout::layout(builder.build())));
}

// --from defaults to menu. Any value other than menu or scoring is refused; for example "--from
// report" gives "--from: report is neither menu nor scoring".
Result<PrintJob::Make> highCombined(const PrintOptions& options)
{
    const QString from = options.value("--from", QStringLiteral("menu"));
    if (from != u"menu" && from != u"scoring")
        return refused<PrintJob::Make>("--from: " + from + " is neither menu nor scoring");
    const bool scoring = from == u"scoring";
    // The scoring variant always passes true as the third argument, while the menu variant passes
    // whether the open show has results.
    return ofObedienceShow("high-combined", options, [scoring](Tdmod& data) {
        if (scoring)
            return report(
                HighCombined::HighCombinedReport(data, HighCombined::Variant::ScoringWindow, true));
        return report(HighCombined::HighCombinedReport(data, HighCombined::Variant::MainMenu,
                                                       HighCombined::showHasResults(data)));
    });
}

Result<PrintJob::Make> ribbons(const PrintOptions& options)
{
    // Both options are checked for presence before either is parsed, so a missing one gives this
    // single usage message.
    if (!options.given("--trial") || !options.given("--class"))
        return refused<PrintJob::Make>(
            QStringLiteral("print ribbons: --trial T and --class KEY are required"));
    // --trial must be a whole number from 1 to ClassCodes::maxTrials.
    const Result<int> trial = PrintOptions::wholeNumber("--trial", options.value("--trial", {}), 1,
                                                        ClassCodes::maxTrials);
    if (!trial)
        return refused<PrintJob::Make>(trial.message());
    // The key is trimmed and upper-cased before the lookup, so surrounding spaces or lower case do
    // not stop a match.
    const QString key = options.value("--class", {}).trimmed().toUpper();
    const ClassCodes::ClassCode* cls = ClassCodes::findClass(key);
    if (!cls)
        return refused<PrintJob::Make>("--class: " + key + " is no class key");
    // The starting row and column are checked against the ribbon label stock while the job is set
    // up, not when it runs.
    const Result<LabelPosition> start = options.labelStart(RibbonLabels::stock());
    if (!start)
        return refused<PrintJob::Make>(start.message());
    // A flag with no value: it counts as given, and it is listed in the job's last list below.
    const bool two = options.given("--two-per-placement");
    return ofObedienceShow("ribbons", options,
                           [loaded = RibbonLabels::LoadedClass{*trial, key}, two,
                            start = *start](Tdmod& data) -> Result<Printout> {
                               // The label list is built from the open show only at run time,
                               // after ofObedienceShow's checks have passed.
                               auto list = RibbonLabels::labelList(data, loaded, two);
                               return Printout(
                                   std::make_unique<LabelRun>(RibbonLabels::labels(list, start)));
                           });
}

} // namespace

// In each entry, the braced list names the options that job accepts; only ribbons has a further
// list, holding its one valueless flag.
std::vector<PrintJob> awardPrintJobs()
{
    const QList<PrintFormat> pdf{PrintFormat::Pdf};
    return {
        {"high-in-trial",
         "the obedience results of each trial highest score first, with whether all scores are "
         "in and whether the top score is shared",
         "--show N --pdf FILE",
         pdf,
         {"--show"},
         [](const PrintOptions& options) {
             return ofObedienceShow("high-in-trial", options, [](Tdmod& data) {
                 return report(HighInTrial::HighInTrialReport(data));
             });
         }},
        {"high-combined",
         "the dogs in Open B and Utility of a trial with both scores added up and ranked; "
         "--from scoring leaves out mixed entries and the breed",
         "--show N [--from menu|scoring] --pdf FILE",
         pdf,
         {"--show", "--from"},
         highCombined},
        {"ribbons",
         "the placement and qualifying ribbon labels of one class, placings first (Avery 5160)",
         "--show N --trial T --class KEY [--two-per-placement] [--start-row R] [--start-col C] "
         "--pdf FILE",
         pdf,
         {"--show", "--trial", "--class", "--start-row", "--start-col"},
         ribbons,
         {"--two-per-placement"}},
    };
}
