/*
 * Each job first checks its command options and returns either a refusal message or a Make
 * function. That function later receives the data module, opens the show and builds the printout,
 * so option errors are reported before any show is opened. The catalog jobs share catalogRequest
 * for reading their options. They share catalogContent for the club info and section checks, the
 * catalog table rebuild and the choice of classes.
 */
#include "print/PrintJobs.h"

#include "entry/MenuGate.h"
#include "preparation/BreedsEntered.h"
#include "preparation/CatalogBuild.h"
#include "preparation/CatalogPreviewPrintout.h"
#include "preparation/CatalogPrintout.h"
#include "preparation/ExhibitorIndexPrintout.h"
#include "storage/DataModule.h"

#include <QStringList>

#include <algorithm>

// The trial preparation's printouts: the catalog as a booklet, a full page
// or a preview, the exhibitor index and the breeds entered.

namespace
{

using Printout = PrintJob::Printout;
using ClassCodes::Section;

Result<PrintJob::Make> refused(const QString& message)
{
    return Result<PrintJob::Make>::failure(message);
}

// Names the job as the messages do: "catalog-booklet" gives "print catalog-booklet".
QString jobName(const std::string& job)
{
    return QStringLiteral("print ") + QString::fromStdString(job);
}

// What a catalog job was asked for.
struct CatalogRequest {
    std::string job;
    int show = 0;
    Section section = Section::Obedience;
    QStringList classKeys; // empty: every class of the section's list
    bool results = false;
};

// --show must pass showNumber, and --section must be exactly "obedience" or "rally", case
// sensitive. Each comma-separated --classes key is trimmed and must name a class of that same
// section. The class's own form of the key is kept, so later comparisons use it.
Result<CatalogRequest> catalogRequest(const PrintOptions& options, const std::string& job)
{
    CatalogRequest request{job};
    const Result<int> show = options.showNumber(job);
    if (!show)
        return Result<CatalogRequest>::failure(show.message());
    request.show = *show;
    const QString section = options.value("--section", {});
    if (section != u"obedience" && section != u"rally")
        return Result<CatalogRequest>::failure(
            jobName(job) + QStringLiteral(": --section obedience|rally is required"));
    request.section = section == u"rally" ? Section::Rally : Section::Obedience;
    if (options.given("--classes")) {
        for (const QString& key : options.value("--classes", {}).split(u',')) {
            const ClassCodes::ClassCode* cls = ClassCodes::findClass(key.trimmed());
            if (!cls || cls->section != request.section)
                return Result<CatalogRequest>::failure(
                    jobName(job) +
                    QStringLiteral(": %1 is no class key of the %2 catalog").arg(key, section));
            request.classKeys << cls->key.toString();
        }
    }
    // --results is a plain flag; only whether it was given matters.
    request.results = options.given("--results");
    return request;
}

// The catalog built afresh, and the classes asked for in the order the
// window lists them.
Result<CatalogContent> catalogContent(Tdmod& data, const CatalogRequest& request,
                                      bool preview = false)
{
    // The club info must be set before the show is opened, and the show must have the section
    // asked for.
    if (!MenuState::of(data).clubInfoSet)
        return Result<CatalogContent>::failure(MenuGate::kNeedsClubInfo);
    if (const Done opened = PrintJobs::openShow(data, request.show); !opened)
        return Result<CatalogContent>::failure(opened.message());
    const bool obedience = request.section == Section::Obedience;
    if (obedience ? !data.ShowHasObedience() : !data.ShowHasRally())
        return Result<CatalogContent>::failure(obedience ? MenuGate::kNoObedience
                                                         : MenuGate::kNoRally);
    // The catalog table is rebuilt on every run, before its classes are read.
    BuildCatalogTable(data);
    CatalogRun run;
    run.section = request.section;
    run.results = request.results;
    // The preview gives a group's footer for each trial with a row of either section.
    run.footersForEitherSection = preview;
    // The kept classes follow the listed order, not the order of --classes; an empty key list
    // keeps all of them.
    const std::vector<CatalogClass> listed = catalogClasses(data, request.section);
    for (const CatalogClass& cls : listed) {
        if (request.classKeys.isEmpty() || request.classKeys.contains(cls.classKey))
            run.classes.push_back(cls);
    }
    // Every key asked for must be among the listed classes. Example: --classes A,B, where only A
    // is listed, fails with a message naming B.
    for (const QString& key : request.classKeys) {
        const bool found = std::any_of(listed.begin(), listed.end(), [&](const CatalogClass& cls) {
            return cls.classKey == key;
        });
        if (!found)
            return Result<CatalogContent>::failure(
                jobName(request.job) +
                QStringLiteral(": class %1 has no entries in show %2").arg(key).arg(request.show));
    }
    // Reached when no class was given and the section lists no class at all.
    if (run.classes.empty())
        return Result<CatalogContent>::failure(QStringLiteral("No Classes have been selected"));
    return CatalogContent::read(data, run);
}

// The request and layout are captured by value because the Make runs after catalogJob has
// returned. The page settings come from the preferences stored for that layout.
PrintJob::Make catalogPages(const CatalogRequest& request, CatalogLayout layout)
{
    return [request, layout](Tdmod& data) -> Result<Printout> {
        Result<CatalogContent> content = catalogContent(data, request);
        if (!content)
            return Result<Printout>::failure(content.message());
        CatalogPageOptions options;
        options.layout = layout;
        options.settings = storedCatalogSettings(data.preferences(), layout);
        return Printout(std::make_unique<CatalogPrintout>(std::move(content.value()), options));
    };
}

// Makes the option reader for one catalog layout, so the booklet and full page jobs differ only in
// the layout.
std::function<Result<PrintJob::Make>(const PrintOptions&)> catalogJob(std::string job,
                                                                      CatalogLayout layout)
{
    return [job, layout](const PrintOptions& options) -> Result<PrintJob::Make> {
        const Result<CatalogRequest> request = catalogRequest(options, job);
        if (!request)
            return refused(request.message());
        return catalogPages(*request, layout);
    };
}

// The same request rules as the other catalog jobs, but the content is built with preview set and
// written as rich text with default preview options.
Result<PrintJob::Make> catalogPreview(const PrintOptions& options)
{
    const Result<CatalogRequest> request = catalogRequest(options, "catalog-preview");
    if (!request)
        return refused(request.message());
    return PrintJob::Make([request = *request](Tdmod& data) -> Result<Printout> {
        Result<CatalogContent> content = catalogContent(data, request, true);
        if (!content)
            return Result<Printout>::failure(content.message());
        return Printout(std::make_unique<RichListing>(
            CatalogPreviewPrintout::listing(*content, CatalogPreviewOptions{})));
    });
}

// --format defaults to booklet, and a name other than the three is refused before any show is
// opened.
Result<PrintJob::Make> exhibitorIndex(const PrintOptions& options)
{
    const Result<int> show = options.showNumber("exhibitor-index");
    if (!show)
        return refused(show.message());
    const QString format = options.value("--format", QStringLiteral("booklet"));
    if (format != u"booklet" && format != u"fullpage" && format != u"preview")
        return refused(QStringLiteral("print exhibitor-index: unknown format ") + format +
                       QStringLiteral(" (booklet, fullpage or preview)"));
    return PrintJob::Make([show = *show, format](Tdmod& data) -> Result<Printout> {
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return Result<Printout>::failure(opened.message());
        // The index always uses default Options, so the choices come from the Options defaults
        // alone, with no command option for them.
        const ExhibitorIndex::Options choices;
        Result<ExhibitorIndex::Index> index = ExhibitorIndex::read(data, choices);
        if (!index)
            return Result<Printout>::failure(index.message());
        // Preview gives rich text; the other two formats give booklet sheets in the matching
        // format, taking ownership of the index.
        if (format == u"preview")
            return Printout(
                std::make_unique<RichListing>(ExhibitorIndexPreview::listing(*index, choices)));
        return Printout(std::make_unique<ExhibitorIndexPrintout>(
            format == u"booklet" ? BookletSheets::Format::Booklet : BookletSheets::Format::FullPage,
            std::move(index.value()), choices));
    });
}

// Breeds entered needs only the show opened; it has no club info check, and its lines come from
// the show's entry table.
Result<PrintJob::Make> breedsEntered(const PrintOptions& options)
{
    const Result<int> show = options.showNumber("breeds-entered");
    if (!show)
        return refused(show.message());
    return PrintJob::Make([show = *show](Tdmod& data) -> Result<Printout> {
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return Result<Printout>::failure(opened.message());
        return Printout(std::make_unique<CanvasListing>(
            BreedsEntered::listing(BreedsEntered::lines(*data.TzDbf1()))));
    });
}

} // namespace

// The table of this group's jobs, each with its name, description, usage, formats, accepted
// options and maker. The catalog jobs offer PDF only and list --results as a separate member. The
// preview and exhibitor index jobs offer RichListing's formats, and breeds entered offers
// CanvasListing's.
std::vector<PrintJob> preparationPrintJobs()
{
    const QList<PrintFormat> pdf{PrintFormat::Pdf};
    const std::vector<std::string> catalogOptions{"--show", "--section", "--classes"};
    const std::vector<std::string> results{"--results"};
    return {
        {"catalog-booklet",
         "the catalog of show N's section as a booklet, two 5 1/2\" x 8 1/2\" pages on each "
         "landscape sheet, with the stored booklet settings; needs the club and secretary info",
         "--show N --section obedience|rally [--classes KEY,...] [--results] --pdf FILE", pdf,
         catalogOptions, catalogJob("catalog-booklet", CatalogLayout::Booklet), results},
        {"catalog-fullpage",
         "the catalog of show N's section on full 8 1/2\" x 11\" pages, with the stored full "
         "page settings; needs the club and secretary info",
         "--show N --section obedience|rally [--classes KEY,...] [--results] --pdf FILE", pdf,
         catalogOptions, catalogJob("catalog-fullpage", CatalogLayout::FullPage), results},
        {"catalog-preview",
         "the catalog of show N's section as rich text, as the preview writes it; needs the "
         "club and secretary info",
         "--show N --section obedience|rally [--classes KEY,...] [--results] "
         "(--pdf FILE | --rtf FILE)",
         RichListing::offered(), catalogOptions, catalogPreview, results},
        {"exhibitor-index",
         "the exhibitors of show N with their addresses, breeds and armband numbers: a booklet "
         "page pair, a full page, or the preview's rich text (--rtf with preview only)",
         "--show N [--format booklet|fullpage|preview] (--pdf FILE | --rtf FILE)",
         RichListing::offered(),
         {"--show", "--format"},
         exhibitorIndex},
        {"breeds-entered",
         "the breeds entered in show N with the number of entries of each",
         "--show N (--pdf FILE | --txt FILE)",
         CanvasListing::offered(),
         {"--show"},
         breedsEntered},
    };
}
