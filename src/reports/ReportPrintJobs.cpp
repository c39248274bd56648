/*
 * Builds the print jobs of the reports menu. Each job's prepare reads its options first and fails
 * with a message that names the bad one. On success it gives back a Make that opens the show given
 * by --show and only then builds the printout, so no table is read for a job with wrong options.
 * The count reports and the verify listing are laid out by ReportLayout into a ReportPrintout and
 * written as PDF. The show listings are RichListings in the formats RichListing::offered gives.
 */
#include "print/PrintJobs.h"

#include "print/ReportLayout.h"
#include "print/ReportPrintout.h"
#include "reports/CountsReports.h"
#include "reports/EmailString.h"
#include "reports/ShowListings.h"
#include "reports/VerifyInput.h"
#include "storage/DataModule.h"

// The printouts of the reports menu, each of one show: the two count reports,
// the verify listing and the show listings.

namespace
{

using Printout = PrintJob::Printout;
using Make = std::function<Result<Printout>(Tdmod& data)>;

// Reads --show, then makes the printout of that show once it is open.
Result<PrintJob::Make> ofShow(const std::string& job, const PrintOptions& options, Make make)
{
    // The failure message of showNumber is passed on unchanged. The show number and the maker are
    // captured by value, so the Make outlives the options.
    const Result<int> show = options.showNumber(job);
    if (!show)
        return Result<PrintJob::Make>::failure(show.message());
    return PrintJob::Make([show = *show, make = std::move(make)](Tdmod& data) -> Result<Printout> {
        // The show is opened when the job runs, and a failure to open it stops the job before make
        // is called.
        if (const Done opened = PrintJobs::openShow(data, show); !opened)
            return Result<Printout>::failure(opened.message());
        return make(data);
    });
}

Result<Printout> report(ReportBuilder&& builder)
{
    // Lays out what the builder builds and wraps that layout as the printout.
    return Printout(std::make_unique<ReportPrintout>(ReportLayout::layout(builder.build())));
}

Result<Printout> listing(RichListing&& made)
{
    return Printout(std::make_unique<RichListing>(std::move(made)));
}

Result<PrintJob::Make> verifyInput(const PrintOptions& options)
{
    // --by defaults to input, and only the exact words input and owner pass, so "Owner" gives the
    // unknown order message.
    const QString by = options.value("--by", QStringLiteral("input"));
    if (by != u"input" && by != u"owner")
        return Result<PrintJob::Make>::failure("print verify-input: unknown order " + by +
                                               " (input or owner)");
    // The order is read before the show is open. The entries are fetched in that order from the
    // open show's entry table only when the job runs.
    const VerifyOrder order = by == u"owner" ? VerifyOrder::OwnerName : VerifyOrder::InputOrder;
    return ofShow("verify-input", options, [order](Tdmod& data) {
        return report(
            VerifyInputReport(data, order, VerifyInput::entriesInOrder(*data.TzDbf1(), order)));
    });
}

// A job of a show listing: its name, what it lists, and how it is made.
PrintJob listingJob(const std::string& name, const std::string& description,
                    RichListing (*make)(Tdmod&))
{
    // Every show listing has the same shape: it takes only --show, has no flags, and is written in
    // the formats RichListing offers.
    return {name,
            description,
            "--show N (--pdf FILE | --rtf FILE)",
            RichListing::offered(),
            {"--show"},
            [name, make](const PrintOptions& options) {
                // The name is captured so that the --show message names this job.
                return ofShow(name, options, [make](Tdmod& data) { return listing(make(data)); });
            }};
}

} // namespace

std::vector<PrintJob> reportPrintJobs()
{
    // The count reports and the verify listing are written as PDF only.
    const QList<PrintFormat> pdf{PrintFormat::Pdf};
    return {
        {"class-counts",
         "the class counts of a show: the entries of every class per trial, with the totals of "
         "each section and of the show",
         "--show N --pdf FILE",
         pdf,
         {"--show"},
         [](const PrintOptions& options) {
             return ofShow("class-counts", options,
                           [](Tdmod& data) { return report(ClassCountsReport(data)); });
         }},
        {"fee-counts",
         "the counts for the club's fees: dogs entered, regular and non-regular class entries "
         "per section and trial",
         "--show N --pdf FILE",
         pdf,
         {"--show"},
         [](const PrintOptions& options) {
             return ofShow("fee-counts", options,
                           [](Tdmod& data) { return report(FeeCountsReport(data)); });
         }},
        {"verify-input",
         "the verify listing of a show's entries, in input (record number) or owner's last name "
         "order",
         "[--by input|owner] --show N --pdf FILE",
         pdf,
         {"--by", "--show"},
         verifyInput},
        listingJob("notes", "the entries with special notes, and whether each prints on the slip",
                   ShowListings::specialNotes),
        listingJob("prepaid", "the entries with a pre-paid catalog, and their count",
                   ShowListings::prePaidCatalogs),
        listingJob("workers", "the volunteer workers with their owner's phone and e-mail",
                   ShowListings::volunteerWorkers),
        listingJob("emails-sent", "the entries whose confirmation went out by e-mail",
                   ShowListings::emailConfirmationsSent),
        listingJob("email-addresses", "each owner of the show once, with the e-mail address",
                   ShowListings::ownersAndEmails),
        listingJob("email-string",
                   "the e-mail addresses of the show's owners separated by commas, 20 to a line",
                   EmailString::ofShow),
    };
}
