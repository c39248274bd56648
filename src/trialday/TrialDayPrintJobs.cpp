/*
 * Registers the four show-day print jobs that the command line can run, and builds the maker
 * behind each. Every maker checks its options first, before any show is opened, and on success
 * returns a PrintJob::Make closure holding the checked values. Only when that closure runs against
 * the data does it open the show, check that the section is offered (and, for the listings, that
 * there are entries), and build the printout. The two listings share sectionListing and the two
 * rally printouts share rallyClasses; each pair differs only in the function it calls at the end.
 * Every failure comes back as a Result message, most of them naming the job.
 */
#include "print/PrintJobs.h"

#include "entry/MenuGate.h"
#include "print/ReportPrintout.h"
#include "storage/DataModule.h"
#include "storage/DataRoot.h"
#include "trialday/GateLists.h"
#include "trialday/JudgesBook.h"
#include "trialday/RallyClassChoice.h"
#include "trialday/ScheduleLists.h"
#include "trialday/ScoreBoxSheets.h"

#include "dbf/Table.h"

// The show day's printouts: the gate steward lists, the rally score-box
// sheets, the rally judge's book and the judging schedule's armband lists.

namespace
{

using ClassCodes::Section;
using Printout = PrintJob::Printout;

// Turns a message into a failed Result of any type, so each early return below reads the same
// whatever type its function returns.
template <typename T> Result<T> refused(const QString& message)
{
    return Result<T>::failure(message);
}

// The value must be exactly "obedience" or "rally", compared case for case. An absent option reads
// as an empty string and so gets the same error, which names the job.
Result<Section> section(const PrintOptions& options, const std::string& job)
{
    const QString name = options.value("--section", {});
    if (name == u"obedience")
        return Section::Obedience;
    if (name == u"rally")
        return Section::Rally;
    return refused<Section>(QString::fromStdString("print " + job) +
                            ": --section obedience or --section rally is required");
}

// The option must be present. Its text is then parsed by PrintOptions::wholeNumber with 1 and
// ClassCodes::maxTrials as its bounds, which leaves the range check and its message to that
// function.
Result<int> trialNumber(const PrintOptions& options, const std::string& job)
{
    if (!options.given("--trial"))
        return refused<int>(QString::fromStdString("print " + job) + ": --trial T is required");
    return PrintOptions::wholeNumber("--trial", options.value("--trial", {}), 1,
                                     ClassCodes::maxTrials);
}

// The rally class keys of --classes, upper-cased; none when not given.
Result<QStringList> classKeys(const PrintOptions& options)
{
    QStringList keys;
    if (!options.given("--classes"))
        return keys;
    // Each comma-separated part is trimmed and upper-cased before the lookup, so spacing and case
    // in the list do not matter. The first part that fails ends the whole option, and its message
    // quotes the part as it was typed.
    for (const QString& part : options.value("--classes", {}).split(u',')) {
        const QString key = part.trimmed().toUpper();
        const ClassCodes::ClassCode* cls = ClassCodes::findClass(key);
        // A key of an obedience class is refused just like an unknown key, since only rally
        // classes can be printed here.
        if (!cls || cls->section != Section::Rally)
            return refused<QStringList>("--classes: " + part + " is no rally class key");
        // A key named twice is kept once, in the order it was first named.
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

// Records are numbered from 1 up to recordCount. The scan stops at the first record not marked
// deleted, so an empty table, or one whose records are all deleted, gives false.
bool anyLiveEntry(const dbf::Table& entries)
{
    for (std::uint32_t r = 1; r <= entries.recordCount(); ++r) {
        if (!entries.record(r).deleted())
            return true;
    }
    return false;
}

// What the menu asks before the lists of a section: classes of the section,
// and for the lists, entries.
Done sectionReady(Tdmod& data, Section section, bool needsEntries)
{
    // The section is checked before the entries, so a show without the section gets the menu's own
    // message for that case rather than the no-entries one.
    const bool offered =
        section == Section::Obedience ? data.ShowHasObedience() : data.ShowHasRally();
    if (!offered)
        return Done::failure(section == Section::Obedience ? MenuGate::kNoObedience
                                                           : MenuGate::kNoRally);
    // The entries are counted in the table TzDbf1 returns. The rally printouts pass false here and
    // so run even when nothing has been entered yet.
    if (needsEntries && !anyLiveEntry(*data.TzDbf1()))
        return Done::failure(MenuGate::kNoEntries);
    return Done::success();
}

using ListingMaker = std::function<RichListing(Tdmod& data, Section section)>;

// A listing of one section of a show: gate lists or schedule lists.
Result<PrintJob::Make> sectionListing(const PrintOptions& options, const std::string& job,
                                      ListingMaker make)
{
    // The options are checked in order, show then section, so when both are wrong only the show's
    // message is reported.
    const Result<int> show = options.showNumber(job);
    if (!show)
        return refused<PrintJob::Make>(show.message());
    const Result<Section> wanted = section(options, job);
    if (!wanted)
        return refused<PrintJob::Make>(wanted.message());
    // The closure captures plain values, not the options, so it can run later against whichever
    // Tdmod the caller passes in.
    return PrintJob::Make([show = *show, wanted = *wanted, make](Tdmod& data) -> Result<Printout> {
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return refused<Printout>(opened.message());
        if (const Done ready = sectionReady(data, wanted, true); !ready)
            return refused<Printout>(ready.message());
        // The finished listing is moved into a RichListing that the Printout owns.
        return Printout(std::make_unique<RichListing>(make(data, wanted)));
    });
}

Result<PrintJob::Make> gateSheets(const PrintOptions& options)
{
    // Each flag records only whether its option was given. The set is captured by value, so the
    // maker keeps the choices that were made when the job was set up.
    GateLists::Options chosen;
    chosen.trialInTitle = options.given("--trial-in-title");
    chosen.jumpHeights = options.given("--heights");
    chosen.handlers = options.given("--handlers");
    chosen.shortBreeds = options.given("--short-breeds");
    return sectionListing(options, "gate-sheets", [chosen](Tdmod& data, Section section) {
        return GateLists::build(data, section, chosen);
    });
}

Result<PrintJob::Make> scheduleLists(const PrintOptions& options)
{
    const bool trialInTitle = options.given("--trial-in-title");
    return sectionListing(options, "schedule-lists", [trialInTitle](Tdmod& data, Section section) {
        return ScheduleLists::build(data, section, trialInTitle);
    });
}

using RallyPrint =
    std::function<Result<ReportPages>(Tdmod& data, int trial, const QStringList& classes)>;

// A rally printout of chosen classes of one trial; every rally class the
// trial offers when none are chosen.
Result<PrintJob::Make> rallyClasses(const PrintOptions& options, const std::string& job,
                                    RallyPrint print)
{
    // Checks run in order: show, then trial, then classes. Each failure stops the job before the
    // data is touched.
    const Result<int> show = options.showNumber(job);
    if (!show)
        return refused<PrintJob::Make>(show.message());
    const Result<int> trial = trialNumber(options, job);
    if (!trial)
        return refused<PrintJob::Make>(trial.message());
    const Result<QStringList> chosen = classKeys(options);
    if (!chosen)
        return refused<PrintJob::Make>(chosen.message());
    return PrintJob::Make([show = *show, trial = *trial, chosen = *chosen,
                           print](Tdmod& data) -> Result<Printout> {
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return refused<Printout>(opened.message());
        // False here: a rally printout only needs rally to be offered, not any entries.
        if (const Done ready = sectionReady(data, Section::Rally, false); !ready)
            return refused<Printout>(ready.message());
        // trialNumber has already ensured the trial is at least 1, so only the upper end is
        // checked against the number of trial tabs. For example, a show with 2 tabs and --trial 3
        // gives "show N has no trial 3".
        const auto tabs = RallyClassChoice::trialTabs(data);
        if (trial > tabs.size())
            return refused<Printout>(
                QStringLiteral("show %1 has no trial %2").arg(show).arg(trial));
        // Collects the keys of the classes this trial offers. These are used both to check the
        // chosen keys and as the default set.
        QStringList offered;
        for (const RallyClassChoice::RallyClass& cls :
             RallyClassChoice::classesOffered(data, trial))
            offered << cls.key;
        if (offered.isEmpty())
            return refused<Printout>(
                QStringLiteral("trial %1 of show %2 offers no rally class").arg(trial).arg(show));
        // Every chosen key must be offered by this trial. The message lists what the trial does
        // offer, so the user can correct the option.
        for (const QString& key : chosen) {
            if (!offered.contains(key))
                return refused<Printout>(
                    QStringLiteral("trial %1 offers no class %2 (it offers %3)")
                        .arg(trial)
                        .arg(key, offered.join(QStringLiteral(", "))));
        }
        // With no --classes, every class the trial offers is printed, in the order classesOffered
        // gives. Otherwise the chosen keys are printed in the order they were named, with repeats
        // dropped.
        Result<ReportPages> pages = print(data, trial, chosen.isEmpty() ? offered : chosen);
        if (!pages)
            return refused<Printout>(pages.message());
        // The pages are moved into a ReportPrintout, which then owns them.
        return Printout(std::make_unique<ReportPrintout>(std::move(pages.value())));
    });
}

Result<PrintJob::Make> scoreBoxes(const PrintOptions& options)
{
    // Heights are printed unless --no-heights is given; this is the reverse of the gate lists,
    // where --heights turns them on.
    const bool heights = !options.given("--no-heights");
    return rallyClasses(options, "rally-score-boxes",
                        [heights](Tdmod& data, int trial, const QStringList& classes) {
                            return ScoreBoxSheets::print(data, {trial, classes, heights});
                        });
}

Result<PrintJob::Make> judgesBook(const PrintOptions& options)
{
    const bool results = options.given("--results");
    return rallyClasses(options, "judges-book",
                        [results](Tdmod& data, int trial, const QStringList& classes) {
                            return printJudgesBook(data, trial, classes, results);
                        });
}

} // namespace

std::vector<PrintJob> trialDayPrintJobs()
{
    // The two rally jobs offer only PDF. The two listing jobs offer whatever RichListing::offered
    // returns.
    const QList<PrintFormat> pdf{PrintFormat::Pdf};
    // Each entry holds a name, a description, a usage line, its formats, two option lists and a
    // maker. Building this list only stores the makers, so no show is opened until a job is run.
    return {
        {"gate-sheets",
         "the gate steward lists of a section: per trial and class the judge and each dog's "
         "armband and breed, with jump heights and handlers on request",
         "--show N --section obedience|rally [--trial-in-title] [--heights] [--handlers] "
         "[--short-breeds] (--rtf FILE | --pdf FILE)",
         RichListing::offered(),
         {"--show", "--section"},
         gateSheets,
         {"--trial-in-title", "--heights", "--handlers", "--short-breeds"}},
        {"rally-score-boxes",
         "the rally gate sheets with a score box for the steward, a page per class of the trial "
         "(every rally class of it unless --classes names them)",
         "--show N --trial T [--classes KEY,...] [--no-heights] --pdf FILE",
         pdf,
         {"--show", "--trial", "--classes"},
         scoreBoxes,
         {"--no-heights"}},
        {"judges-book",
         "the rally judge's book, a page set per class of the trial (every rally class of it "
         "unless --classes names them), with the results keyed so far on request",
         "--show N --trial T [--classes KEY,...] [--results] --pdf FILE",
         pdf,
         {"--show", "--trial", "--classes"},
         judgesBook,
         {"--results"}},
        {"schedule-lists",
         "the armband numbers of each class with its count of entries, for the judging schedule",
         "--show N --section obedience|rally [--trial-in-title] (--rtf FILE | --pdf FILE)",
         RichListing::offered(),
         {"--show", "--section"},
         scheduleLists,
         {"--trial-in-title"}},
    };
}
