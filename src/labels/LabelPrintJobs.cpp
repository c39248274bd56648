/*
 * Defines the four label jobs of the command-line print command. For each job a parser checks the
 * options up front and returns either a refusal message or a Make function that later opens the
 * show and builds the LabelRun. Option errors surface before any data is touched. Errors that need
 * the show, such as a show that won't open or a trial beyond the show's count, surface only when
 * Make runs. labelPrintJobs ties each job name to its help text, formats, accepted option names
 * and parser.
 */
#include "print/PrintJobs.h"

#include "labels/AddressLabels.h"
#include "labels/ArmbandLabels.h"
#include "labels/CheckInLabels.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/DataRoot.h"

// The label runs of the open show: armbands, entry addresses, return
// addresses and check-in envelopes.

namespace
{

using Printout = PrintJob::Printout;

// Turns a message into a failed Result of any type; used for option errors and inside the Make
// lambdas.
template <typename T> Result<T> refused(const QString& message)
{
    return Result<T>::failure(message);
}

// A yes/no option.
Result<bool> yesNo(const PrintOptions& options, const std::string& name, bool fallback)
{
    // A missing option takes the fallback, written as yes or no. Anything but those two exact
    // lowercase words is refused, so --reg Yes fails.
    const QString value = options.value(name, fallback ? "yes" : "no");
    if (value == u"yes" || value == u"no")
        return value == u"yes";
    return refused<bool>(QString::fromStdString(name) + ": " + value + " is neither yes nor no");
}

Result<PrintJob::Make> armbandLabels(const PrintOptions& options)
{
    const Result<int> show = options.showNumber("armband-labels");
    if (!show)
        return refused<PrintJob::Make>(show.message());
    ArmbandLabels::Options chosen;
    // Only the exact strings 30 and 10 pass; the default is 30.
    const QString size = options.value("--size", "30");
    if (size != u"30" && size != u"10")
        return refused<PrintJob::Make>("--size: " + size + " is neither 30 nor 10");
    chosen.size =
        size == u"10" ? ArmbandLabels::Size::TenPerPage : ArmbandLabels::Size::ThirtyPerPage;
    // all keeps trial 0 and each-trial maps to kEachTrial. trial-T takes the text after the
    // six-character prefix, so trial-2 gives trial 2, checked against 1..maxTrials.
    const QString count = options.value("--labels", "all");
    if (count == u"each-trial") {
        chosen.trial = ArmbandLabels::kEachTrial;
    } else if (count.startsWith(u"trial-")) {
        const Result<int> trial =
            PrintOptions::wholeNumber("--labels", count.mid(6), 1, ClassCodes::maxTrials);
        if (!trial)
            return refused<PrintJob::Make>(trial.message());
        chosen.trial = *trial;
    } else if (count != u"all") {
        return refused<PrintJob::Make>("--labels: " + count +
                                       " is none of all, each-trial, trial-1 to trial-4");
    }
    const QString order = options.value("--order", "name");
    if (order != u"name" && order != u"armband")
        return refused<PrintJob::Make>("--order: " + order + " is neither name nor armband");
    chosen.order =
        order == u"armband" ? ArmbandLabels::Order::Numerical : ArmbandLabels::Order::OwnerName;
    // Each tuple names the option, points at the field it sets and gives its default; the first
    // bad value stops the parsing.
    for (auto [name, flag, fallback] : {std::tuple{"--call-name", &chosen.callName, false},
                                        std::tuple{"--reg", &chosen.registration, true},
                                        std::tuple{"--owner", &chosen.ownerName, true}}) {
        const Result<bool> value = yesNo(options, name, fallback);
        if (!value)
            return refused<PrintJob::Make>(value.message());
        *flag = *value;
    }
    // The start is validated against the stock that the chosen size selects.
    const Result<LabelPosition> start = options.labelStart(ArmbandLabels::stockOf(chosen.size));
    if (!start)
        return refused<PrintJob::Make>(start.message());
    // The lambda captures copies of the parsed values; opening the show and building the list wait
    // until the job runs with data.
    return PrintJob::Make([show = *show, chosen, start = *start](Tdmod& data) -> Result<Printout> {
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return refused<Printout>(opened.message());
        // The trial is checked against the show's num_trials only after the show is open, so
        // trial-3 for a two-trial show passes parsing and is refused here. all (0) and each-trial
        // (-1) skip this check.
        if (chosen.trial > 0 && chosen.trial > data.showDatesRecord()->number("num_trials"))
            return refused<Printout>(
                QStringLiteral("--labels: show %1 has no trial %2").arg(show).arg(chosen.trial));
        return Printout(std::make_unique<LabelRun>(
            ArmbandLabels::labels(ArmbandLabels::labelList(data, chosen), chosen, start)));
    });
}

Result<PrintJob::Make> addressLabels(const PrintOptions& options)
{
    const Result<int> show = options.showNumber("address-labels");
    if (!show)
        return refused<PrintJob::Make>(show.message());
    // Address labels have a single stock, so only the start position needs parsing.
    const Result<LabelPosition> start = options.labelStart(EntryAddressLabels::stock());
    if (!start)
        return refused<PrintJob::Make>(start.message());
    return PrintJob::Make([show = *show, start = *start](Tdmod& data) -> Result<Printout> {
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return refused<Printout>(opened.message());
        return Printout(std::make_unique<LabelRun>(
            EntryAddressLabels::labels(EntryAddressLabels::labelList(data), start)));
    });
}

Result<PrintJob::Make> returnLabels(const PrintOptions& options)
{
    const Result<int> show = options.showNumber("return-labels");
    if (!show)
        return refused<PrintJob::Make>(show.message());
    // Return labels default to 80 per page; only 80 and 30 pass.
    const QString size = options.value("--size", "80");
    if (size != u"80" && size != u"30")
        return refused<PrintJob::Make>("--size: " + size + " is neither 80 nor 30");
    const ReturnLabels::Size chosen =
        size == u"30" ? ReturnLabels::Size::ThirtyPerPage : ReturnLabels::Size::EightyPerPage;
    // --count defaults to one full sheet of the chosen stock, for example 80 at the default size.
    const int perSheet = ReturnLabels::stockOf(chosen).labelsPerSheet();
    const Result<int> count = PrintOptions::wholeNumber(
        "--count", options.value("--count", QString::number(perSheet)), 1, 9999);
    if (!count)
        return refused<PrintJob::Make>(count.message());
    // Row and column are only bounded to 1..9999 here; ReturnLabels::start can still refuse them
    // for the chosen size.
    const Result<int> row =
        PrintOptions::wholeNumber("--start-row", options.value("--start-row", "1"), 1, 9999);
    if (!row)
        return refused<PrintJob::Make>(row.message());
    const Result<int> column =
        PrintOptions::wholeNumber("--start-col", options.value("--start-col", "1"), 1, 9999);
    if (!column)
        return refused<PrintJob::Make>(column.message());
    const Result<LabelPosition> start = ReturnLabels::start(chosen, *row, *column);
    if (!start)
        return refused<PrintJob::Make>(start.message());
    return PrintJob::Make(
        [show = *show, chosen, count = *count, start = *start](Tdmod& data) -> Result<Printout> {
            if (const Done opened = PrintJobs::openShow(data, show); !opened)
                return refused<Printout>(opened.message());
            // The labels come from the secretary in the preferences, not from the entries, though
            // the show is still opened first.
            return Printout(std::make_unique<LabelRun>(
                ReturnLabels::labels(data.preferences().secretary(), chosen, count, start)));
        });
}

Result<PrintJob::Make> checkInLabels(const PrintOptions& options)
{
    const Result<int> show = options.showNumber("checkin-labels");
    if (!show)
        return refused<PrintJob::Make>(show.message());
    // armbands is the default; owner-30 and owner-80 select the owner-only formats, and any other
    // name is refused.
    const QString name = options.value("--format", "armbands");
    CheckInLabels::Format format = CheckInLabels::Format::WithArmbands;
    if (name == u"owner-30")
        format = CheckInLabels::Format::OwnerOnly30;
    else if (name == u"owner-80")
        format = CheckInLabels::Format::OwnerOnly80;
    else if (name != u"armbands")
        return refused<PrintJob::Make>("--format: " + name +
                                       " is none of armbands, owner-30, owner-80");
    const Result<LabelPosition> start = options.labelStart(CheckInLabels::stockOf(format));
    if (!start)
        return refused<PrintJob::Make>(start.message());
    return PrintJob::Make([show = *show, format, start = *start](Tdmod& data) -> Result<Printout> {
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return refused<Printout>(opened.message());
        // The envelopes are read fresh when the job runs; the command path writes no work file.
        return Printout(std::make_unique<LabelRun>(
            CheckInLabels::labels(CheckInLabels::envelopes(data), format, start)));
    });
}

} // namespace

std::vector<PrintJob> labelPrintJobs()
{
    // Every label job writes PDF only.
    const QList<PrintFormat> pdf{PrintFormat::Pdf};
    // Each entry gives the job name, a one-line description, the usage, the formats, the accepted
    // option names and the parser.
    return {
        {"armband-labels",
         "armband labels of show N, Avery 5160 (30 per page) or 5163 (10 per page)",
         "--show N [--size 30|10] [--labels all|each-trial|trial-T] [--order name|armband] "
         "[--call-name yes|no] [--reg yes|no] [--owner yes|no] [--start-row R] [--start-col C] "
         "--pdf FILE",
         pdf,
         {"--show", "--size", "--labels", "--order", "--call-name", "--reg", "--owner",
          "--start-row", "--start-col"},
         armbandLabels},
        {"address-labels",
         "one address label per owner of show N, Avery 5160, in last-name order",
         "--show N [--start-row R] [--start-col C] --pdf FILE",
         pdf,
         {"--show", "--start-row", "--start-col"},
         addressLabels},
        {"return-labels",
         "the secretary's return-address labels, Avery 5267 (80 per page) or 5160 (30)",
         "--show N [--size 80|30] [--count N] [--start-row R] [--start-col C] --pdf FILE",
         pdf,
         {"--show", "--size", "--count", "--start-row", "--start-col"},
         returnLabels},
        {"checkin-labels",
         "check-in envelope labels of show N, one per owner: with up to five armbands and dogs "
         "(Avery 5160), or the owner's name alone on 5160 or 5267",
         "--show N [--format armbands|owner-30|owner-80] [--start-row R] [--start-col C] --pdf "
         "FILE",
         pdf,
         {"--show", "--format", "--start-row", "--start-col"},
         checkInLabels},
    };
}
