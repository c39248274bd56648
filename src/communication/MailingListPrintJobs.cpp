/*
 * Registers the mailing list's three command-line print jobs and turns their options into deferred
 * printouts. Each maker checks all its options first and refuses with a message naming the bad
 * value and the accepted ones. Only when every option passes does it return a PrintJob::Make
 * closure. That closure later opens the mailing list on the data module it is given and builds the
 * listing or label run from the captured choices.
 */
#include "print/PrintJobs.h"

#include "communication/MailLabels.h"
#include "communication/MailingListings.h"
#include "storage/DataModule.h"

#include "dbf/Table.h"

// The mailing list's listings, e-mail string and labels, as the command line
// asks for them. --filter stands for the window's Filters menu.

namespace
{

using Printout = PrintJob::Printout;

Result<PrintJob::Make> refused(const QString& message)
{
    return Result<PrintJob::Make>::failure(message);
}

// The values are compared exactly, so "OBED" is refused. "all" leaves the view's default category
// as it is. The job name only goes into the error text, e.g. "print mail-labels: unknown filter
// foo (all, obed, rally or obed-rally)".
Result<MailingListView> viewOf(const PrintOptions& options, const std::string& job)
{
    const QString name = options.value("--filter", QStringLiteral("all"));
    MailingListView view;
    if (name == u"obed")
        view.category = MailCategory::Obedience;
    else if (name == u"rally")
        view.category = MailCategory::Rally;
    else if (name == u"obed-rally")
        view.category = MailCategory::ObedOrRally;
    else if (name != u"all")
        return Result<MailingListView>::failure(QString::fromStdString("print " + job) +
                                                ": unknown filter " + name +
                                                " (all, obed, rally or obed-rally)");
    return view;
}

Result<PrintJob::Make> mailList(const PrintOptions& options)
{
    const Result<MailingListView> view = viewOf(options, "mail-list");
    if (!view)
        return refused(view.message());
    // The report and the order are checked before any closure is made, so a bad value fails before
    // any table is opened.
    const QString listName = options.value("--report", QStringLiteral("full"));
    MailingListings::Kind kind = MailingListings::Kind::Full;
    if (listName == u"emails")
        kind = MailingListings::Kind::Emails;
    else if (listName == u"stored")
        kind = MailingListings::Kind::Stored;
    else if (listName != u"full")
        return refused("print mail-list: unknown report " + listName + " (full, emails or stored)");
    const QString order = options.value("--order", QStringLiteral("name"));
    if (order != u"name" && order != u"zip" && order != u"emailsrt")
        return refused("print mail-list: unknown order " + order + " (name, zip or emailsrt)");
    // The order goes in as its upper-case tag: --order zip becomes "ZIP", and emailsrt becomes
    // "EMAILSRT". The view is copied out of its Result because the closure runs after this
    // function has returned.
    return PrintJob::Make([kind, view = *view,
                           tag = order.toUpper().toStdString()](Tdmod& data) -> Result<Printout> {
        // The list is opened inside the closure, before Mail() is dereferenced, since the data
        // module is only supplied when the job runs.
        data.OpenMail();
        return Printout(
            std::make_unique<RichListing>(MailingListings::listing(kind, *data.Mail(), tag, view)));
    });
}

Result<PrintJob::Make> mailEmailsString(const PrintOptions& options)
{
    const Result<MailingListView> view = viewOf(options, "mail-emails-string");
    if (!view)
        return refused(view.message());
    return PrintJob::Make([view = *view](Tdmod& data) -> Result<Printout> {
        data.OpenMail();
        return Printout(
            std::make_unique<RichListing>(MailingListings::emailString(*data.Mail(), view)));
    });
}

Result<PrintJob::Make> mailLabels(const PrintOptions& options)
{
    const Result<MailingListView> view = viewOf(options, "mail-labels");
    if (!view)
        return refused(view.message());
    const QString modeName = options.value("--mode", QStringLiteral("active"));
    // Only these two exact spellings pass, so the choice below needs no other case.
    if (modeName != u"active" && modeName != u"snail-mail")
        return refused("print mail-labels: unknown mode " + modeName + " (active or snail-mail)");
    const MailLabelMode mode =
        modeName == u"active" ? MailLabelMode::Active : MailLabelMode::SnailMail;
    // The start is checked against MailLabels::stock(), the same stock the label run uses.
    const Result<LabelPosition> start = options.labelStart(MailLabels::stock());
    if (!start)
        return refused(start.message());
    return PrintJob::Make([mode, view = *view, start = *start](Tdmod& data) -> Result<Printout> {
        data.OpenMail();
        return Printout(
            std::make_unique<LabelRun>(MailLabels::labels(*data.Mail(), mode, view, start)));
    });
}

} // namespace

std::vector<PrintJob> mailingListPrintJobs()
{
    // Each entry gives the job's name, help text and usage line, the output formats it accepts,
    // its own options and its maker. mail-labels offers PDF only, while the two listings offer
    // whatever RichListing::offered() returns.
    return {
        {"mail-list",
         "the mailing list: the people not stored, those of them with an e-mail address, or the "
         "stored people; records marked deleted left out",
         "[--report full|emails|stored] [--order name|zip|emailsrt] "
         "[--filter all|obed|rally|obed-rally] (--rtf FILE | --pdf FILE)",
         RichListing::offered(),
         {"--report", "--order", "--filter"},
         mailList},
        {"mail-emails-string",
         "the mailing list's e-mail addresses separated by commas, twenty to a line; stored and "
         "deleted records left out",
         "[--filter all|obed|rally|obed-rally] (--rtf FILE | --pdf FILE)",
         RichListing::offered(),
         {"--filter"},
         mailEmailsString},
        {"mail-labels",
         "mailing-list address labels, Avery 5160, in last-name order, stored and deleted "
         "records left out; snail-mail: only the people without an e-mail address",
         "[--mode active|snail-mail] [--filter all|obed|rally|obed-rally] [--start-row R] "
         "[--start-col C] --pdf FILE",
         {PrintFormat::Pdf},
         {"--mode", "--filter", "--start-row", "--start-col"},
         mailLabels},
    };
}
