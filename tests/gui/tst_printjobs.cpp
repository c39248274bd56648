/*
 * Qt Test cases that check every registered print job in two ways. The PDF saved from a job's
 * window must match, page by page, the PDF the command-line tool prints for that job. Each job's
 * printout sent to a PDF-writing QPrinter must also give the page texts of its own PDF. init
 * builds a catalog show with sample results, owners, judges and mailing-list people. frontEnds
 * maps each job name to a window-driving lambda and the options that select the same pages. The
 * first test fails when PrintJobs::all names a job the map lacks. Window PDFs are made while the
 * fixture holds the tables, and the fixture is stopped before the command line reads the same
 * directory.
 */
#include "CatalogShow.h"
#include "DataRootFixture.h"
#include "PdfText.h"
#include "SampleResults.h"

#include "CliRun.h"
#include "communication/ExhSlipsForm.h"
#include "communication/MailForm.h"
#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "labels/ArmbandLabForm.h"
#include "labels/CheckInLabs2Form1.h"
#include "labels/ReturnAddrForm1.h"
#include "masters/JudgLabelsForm.h"
#include "masters/JudgeForm.h"
#include "masters/OwnerForm.h"
#include "preparation/BreedsEnteredForm.h"
#include "preparation/CatalogClassListWidget.h"
#include "preparation/CatalogPreviewForm1.h"
#include "preparation/CatalogPrintForm.h"
#include "preparation/ExhibitorIndexForm.h"
#include "preparation/RichPreviewWidget.h"
#include "print/PrintJobs.h"
#include "setup/CatGroupForm.h"
#include "setup/ClassForm.h"
#include "storage/SessionSettings.h"
#include "trialday/ChoiceBoxWidget.h"
#include "trialday/ObJudgeSchedForm1.h"
#include "trialday/ObedGateForm.h"
#include "trialday/ObedHITForm1.h"
#include "trialday/ObedRibbonForm.h"
#include "trialday/ObedScoresForm1.h"
#include "trialday/RallyBookForm1.h"
#include "trialday/RallyClassPickerWidget.h"
#include "trialday/RallyGatePrtForm1.h"
#include "ui/LabelSheetWindow.h"
#include "ui/PlainListingWindow.h"
#include "ui/ReportPreviewWindow.h"
#include "ui/TextListingWindow.h"

#include "dbf/Table.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

// Every print job comes out of its window and out of `ringvale-cli print` as
// the same pages, and a printer gets the pages the PDF has.
class PrintJobsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;

    QString file(const QString& name) const
    {
        // Joins the name onto the fixture's directory with std::filesystem and converts it back,
        // so every PDF lands next to the data.
        return QString::fromStdString((fixture->dir / name.toStdString()).string());
    }

    // Sets every given field as text, in the map's key order, then posts the new record. Fields
    // not listed are left as append leaves them.
    void add(dbf::Table& table, const std::map<std::string, QString>& fields)
    {
        table.append();
        for (const auto& [field, value] : fields)
            table.setText(field, value.toStdString());
        table.post();
    }

    // Owners and judges with an empty phone, a long address, a long e-mail
    // and a name that sorts first, and one of each marked deleted.
    void addPeople()
    {
        Tdmod& data = fixture->data();
        data.OpenOwners();
        data.OpenJudges();
        dbf::Table& owners = *data.Owners();
        add(owners, {{"owner_id", "00001"},
                     {"first", "Mary"},
                     {"last", "Smith"},
                     {"address", "12 Elm St"},
                     {"city", "Springfield"},
                     {"state", "IL"},
                     {"zip", "62701"},
                     {"phone", "555-123-4567"},
                     {"email", "mary@example.com"}});
        add(owners, {{"owner_id", "00002"},
                     {"first", "Bob"},
                     {"last", "Baker"},
                     {"address", "9 Pine Ave"},
                     {"city", "Toronto"},
                     {"state", "ON"},
                     {"zip", "M5V 2T6"},
                     {"country", "Canada"}});
        add(owners, {{"owner_id", "00003"},
                     {"first", "Margaret"},
                     {"last", "Featherstonehaugh"},
                     {"address", "1234 Long Meadow Road Apartment 5"},
                     {"city", "Albuquerque"},
                     {"state", "NM"},
                     {"zip", "87101"},
                     {"phone", "505-555-1212"},
                     {"email", "maggie.featherstonehaugh@example.org"}});
        add(owners, {{"owner_id", "00004"}, {"first", "Al"}, {"last", "Adams"}});
        // setDeleted acts on the current record, which after add is the one just posted, Al Adams.
        owners.setDeleted(true);
        dbf::Table& judges = *data.Judges();
        add(judges, {{"judgenum", "00001"},
                     {"first", "Ann"},
                     {"last", "Lee"},
                     {"address", "5 River Rd"},
                     {"city", "Albany"},
                     {"state", "NY"},
                     {"zip", "12207"},
                     {"phone", "518-555-0101"},
                     {"email", "ann.lee@example.com"},
                     {"country", "USA"}});
        add(judges, {{"judgenum", "00002"},
                     {"first", "Cy"},
                     {"last", "Brown"},
                     {"address", "77 Hill St"},
                     {"city", "Mobile"},
                     {"state", "AL"},
                     {"zip", "36602"},
                     {"email", "cy@example.net"}});
        add(judges, {{"judgenum", "00003"}, {"first", "Bob"}, {"last", "Cole"}});
        data.OpenMail();
        dbf::Table& mail = *data.Mail();
        add(mail, {{"first", "Ann"},
                   {"last", "Lee"},
                   {"address", "5 River Rd"},
                   {"city", "Albany"},
                   {"state", "NY"},
                   {"zip", "12207"},
                   {"email", "ann.lee@example.com"}});
        add(mail,
            {{"first", "Cy"}, {"last", "Brown"}, {"address", "77 Hill St"}, {"zip", "36602"}});
        add(mail, {{"first", "Sal"}, {"last", "Stone"}, {"email", "sal@example.com"}});
        // The stored flag is set after the post, so writeRecord saves it onto the current record,
        // Sal Stone.
        mail.setLogical("stored", true);
        mail.writeRecord();
        // The judges table's current record is still Bob Cole, the last judge added, since adding
        // mail records does not move it.
        judges.setDeleted(true);
    }

    // The main window with the show opened through File, Open, and the job's
    // window from its item, saved as `pdf`.
    template <typename Window> void fromMainMenu(MenuAction item, const QString& pdf)
    {
        SessionSettings session;
        TMainForm form(fixture->data().preferences(), session, fixture->messages);
        connectMenuCommands(form, fixture->data(), session);
        form.show();
        // The show file path is queued as the answer File, Open asks for, before the action is
        // triggered.
        fixture->messages.answerText(fixture->data().root().showEntryFile(1));
        form.action(MenuAction::OpenShow)->trigger();
        // The PDF handler must be armed before the item is triggered, because the trigger blocks
        // while the job's modal window is open.
        saveModalAsPdf<Window>(pdf);
        form.action(item)->trigger();
    }

    // Acts on the modal window the next event loop shows, then closes it.
    static void whenModalOpens(std::function<void(QWidget*)> act)
    {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            act(modal);
            // Closing the window ends its modal loop, so the trigger that opened it can return.
            if (modal->isVisible())
                modal->close();
        });
    }

    // The window's own "Save as PDF", answered with `pdf`.
    template <typename Window> void saveModalAsPdf(const QString& pdf)
    {
        whenModalOpens([this, pdf](QWidget* modal) {
            auto* window = qobject_cast<Window*>(modal);
            // A modal of another class fails the check with that class's name, which shows which
            // window the job opened instead.
            QVERIFY2(window, qPrintable(modal->metaObject()->className()));
            // The path is queued just before saveAsPdf, which asks for it through the scripted
            // messages.
            fixture->messages.answerText(pdf);
            window->saveAsPdf();
        });
    }

    // How the secretary gets each job's PDF from its window, and the command
    // line that asks for the same pages.
    struct FrontEnds {
        // Produces the job's PDF at the given path by driving the window the way the secretary
        // would.
        std::function<void(PrintJobsTest&, const QString& pdf)> window;
        // These options follow the job name on the command line. Each option takes the next entry
        // as its value unless the job lists it among its flags, as optionsOf reads it.
        QStringList commandLine;
    };

    static const std::map<std::string, FrontEnds>& frontEnds()
    {
        // Built once on first call. Each key must equal a name PrintJobs::all gives, or the window
        // test fails for that job.
        static const std::map<std::string, FrontEnds> ends{
            {"owners-list",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TOwnerForm window(t.fixture->data(), KeyboardSettings{});
                  t.saveModalAsPdf<TextListingWindow>(pdf);
                  window.listingAction()->trigger();
              },
              {"--order", "name"}}},
            {"owners-labels",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TOwnerForm window(t.fixture->data(), KeyboardSettings{});
                  t.saveModalAsPdf<LabelSheetWindow>(pdf);
                  window.labelsAction(OwnerLabelMode::All)->trigger();
              },
              {}}},
            {"mail-list",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TMailForm window(t.fixture->data(), KeyboardSettings{});
                  t.saveModalAsPdf<TextListingWindow>(pdf);
                  window.listingAction(MailingListings::Kind::Full)->trigger();
              },
              {"--report", "full", "--order", "name"}}},
            {"mail-emails-string",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TMailForm window(t.fixture->data(), KeyboardSettings{});
                  t.saveModalAsPdf<TextListingWindow>(pdf);
                  window.emailStringAction()->trigger();
              },
              {}}},
            {"mail-labels",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TMailForm window(t.fixture->data(), KeyboardSettings{});
                  t.saveModalAsPdf<LabelSheetWindow>(pdf);
                  window.labelsAction(MailLabelMode::Active)->trigger();
              },
              {"--mode", "active"}}},
            {"judges-list",
             {[](PrintJobsTest& t, const QString& pdf) {
                  Tjudgeform window(t.fixture->data(), KeyboardSettings{});
                  // These windows are shown before their action is triggered.
                  window.show();
                  t.saveModalAsPdf<PlainListingWindow>(pdf);
                  window.listAction()->trigger();
              },
              {"--order", "name"}}},
            {"judges-labels",
             {[](PrintJobsTest& t, const QString& pdf) {
                  Tjudgeform window(t.fixture->data(), KeyboardSettings{});
                  window.show();
                  t.whenModalOpens([&t, pdf](QWidget* modal) {
                      auto* labels = qobject_cast<TJudgLabels*>(modal);
                      QVERIFY(labels);
                      // Selecting every judge before saving matches the --judges all option on the
                      // command line.
                      labels->selectAllButton()->click();
                      t.fixture->messages.answerText(pdf);
                      labels->saveAsPdf();
                  });
                  window.labelsAction()->trigger();
              },
              {"--judges", "all"}}},
            {"classes",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TClassForm window(t.fixture->data());
                  window.show();
                  t.saveModalAsPdf<ReportPreviewWindow>(pdf);
                  window.reportAction()->trigger();
              },
              {"--order", "srtkey"}}},
            {"catgroups-codes",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TCatGroupForm window(t.fixture->data());
                  window.show();
                  t.saveModalAsPdf<PlainListingWindow>(pdf);
                  window.codesAction()->trigger();
              },
              {}}},
            {"catgroups-full",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TCatGroupForm window(t.fixture->data());
                  window.show();
                  t.saveModalAsPdf<PlainListingWindow>(pdf);
                  window.fullListAction()->trigger();
              },
              {}}},
            {"gate-sheets",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TObedGateForm window(t.fixture->data(), ClassCodes::Section::Obedience);
                  window.show();
                  // This job is not modal: the first jump-height choice and Button2Click build the
                  // listing, whose own saveAsPdf is answered with the path.
                  window.jumpHeights()->choose(0);
                  window.Button2Click();
                  t.fixture->messages.answerText(pdf);
                  window.listing()->saveAsPdf();
              },
              {"--show", "1", "--section", "obedience", "--trial-in-title", "--heights"}}},
            {"rally-score-boxes",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TRallyGatePrtForm1 window(t.fixture->data());
                  window.show();
                  // Selecting all classes in the picker before the preview pairs with --trial 1 on
                  // the command line.
                  window.picker()->SelectAllClick();
                  t.saveModalAsPdf<ReportPreviewWindow>(pdf);
                  window.PreviewClick();
              },
              {"--show", "1", "--trial", "1"}}},
            {"judges-book",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TRallyBookForm1 window(t.fixture->data());
                  window.show();
                  window.picker()->SelectAllClick();
                  t.saveModalAsPdf<ReportPreviewWindow>(pdf);
                  window.PreviewClick();
              },
              {"--show", "1", "--trial", "1"}}},
            {"schedule-lists",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TObJudgeSchedForm1 window(t.fixture->data(), ClassCodes::Section::Rally);
                  window.show();
                  window.trialInTitle()->choose(1);
                  window.Button2Click();
                  t.fixture->messages.answerText(pdf);
                  window.listing()->saveAsPdf();
              },
              {"--show", "1", "--section", "rally"}}},
            {"class-results",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TObedScoresForm1 window(t.fixture->data());
                  window.show();
                  // Choosing Novice A by its text and loading it must succeed before printing. It
                  // pairs with --class ORNA on the command line.
                  window.classList()->setCurrentIndex(window.classList()->findText("Novice A"));
                  window.loadEntries();
                  QVERIFY(window.loadedClass());
                  t.saveModalAsPdf<ReportPreviewWindow>(pdf);
                  window.printButton()->click();
              },
              {"--show", "1", "--trial", "1", "--class", "ORNA"}}},
            {"catalog-booklet",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TCatalogBookletForm1 window(t.fixture->data());
                  window.show();
                  // Every class is ticked before saving, matching the whole section the command
                  // line asks for.
                  window.classList()->tickAll(true);
                  t.fixture->messages.answerText(pdf);
                  QVERIFY(window.saveAsPdf());
              },
              {"--show", "1", "--section", "obedience"}}},
            {"catalog-fullpage",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TCatalogFullPageForm1 window(t.fixture->data());
                  window.show();
                  window.classList()->tabs()->setCurrentIndex(1); // Rally
                  window.classList()->tickAll(true);
                  t.fixture->messages.answerText(pdf);
                  QVERIFY(window.saveAsPdf());
              },
              {"--show", "1", "--section", "rally"}}},
            {"catalog-preview",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TCatalogPreviewForm1 window(t.fixture->data());
                  window.show();
                  window.classList()->tickAll(true);
                  // The preview must succeed before its text widget holds pages to save.
                  QVERIFY(window.preview());
                  t.fixture->messages.answerText(pdf);
                  QVERIFY(window.previewText()->saveAsPdf());
              },
              {"--show", "1", "--section", "obedience"}}},
            {"exhibitor-index",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TExhibitorIndexForm window(t.fixture->data(), BookletSheets::Format::Booklet);
                  window.show();
                  t.fixture->messages.answerText(pdf);
                  QVERIFY(window.saveAsPdf());
              },
              {"--show", "1"}}},
            {"breeds-entered",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TBreedsEnteredForm window(t.fixture->data());
                  t.fixture->messages.answerText(pdf);
                  QVERIFY(window.saveAsPdf());
              },
              {"--show", "1"}}},
            {"high-in-trial",
             {[](PrintJobsTest& t, const QString& pdf) {
                  TObedHITForm1 window(t.fixture->data());
                  t.saveModalAsPdf<ReportPreviewWindow>(pdf);
                  window.previewAction()->trigger();
              },
              {"--show", "1"}}},
            {"high-combined", reportsItem<ReportPreviewWindow>(MenuAction::ObedienceHighCombined)},
            {"ribbons",
             {[](PrintJobsTest& t, const QString& pdf) {
                  // Trial 1, class ORNA, pairs with --trial 1 --class ORNA on the command line.
                  TObedRibbonForm window(t.fixture->data(), {1, "ORNA"});
                  window.begin();
                  t.fixture->messages.answerText(pdf);
                  window.saveAsPdf();
              },
              {"--show", "1", "--trial", "1", "--class", "ORNA"}}},
            {"class-counts", reportsItem<ReportPreviewWindow>(MenuAction::ClassCounts)},
            {"fee-counts", reportsItem<ReportPreviewWindow>(MenuAction::FeeCounts)},
            {"verify-input",
             reportsItem<ReportPreviewWindow>(MenuAction::VerifyByLastName, {"--by", "owner"})},
            {"notes", reportsItem<TextListingWindow>(MenuAction::SpecialNotesListing)},
            {"prepaid", reportsItem<TextListingWindow>(MenuAction::PrePaidCatalogListing)},
            {"workers", reportsItem<TextListingWindow>(MenuAction::VolunteerWorkersListing)},
            {"emails-sent", reportsItem<TextListingWindow>(MenuAction::EmailConfirmationsListing)},
            {"email-addresses", reportsItem<TextListingWindow>(MenuAction::OwnersEmailListing)},
            {"email-string", reportsItem<TextListingWindow>(MenuAction::EmailAddressesListing)},
            {"armband-labels", labelsItem<TArmbandLabForm>(MenuAction::ArmbandLabels)},
            {"address-labels", reportsItem<LabelSheetWindow>(MenuAction::EntryAddressLabels)},
            {"return-labels", reportsItem<TReturnAddrForm1>(MenuAction::ReturnAddressLabels)},
            {"checkin-labels", labelsItem<TCheckInLabs2Form1>(MenuAction::CheckInEnvelopes)},
            {"slips",
             {[](PrintJobsTest& t, const QString& pdf) {
                  // Show 1's entry file is opened on the data module before the slips form is
                  // built over it.
                  t.fixture->data().OpenShowFile(t.fixture->data().root().showEntryFile(1));
                  TExhSlipsForm window(t.fixture->data());
                  t.fixture->messages.answerText(pdf);
                  window.saveAsPdf();
              },
              {"--show", "1", "--prepaid"}}},
        };
        return ends;
    }

    // The command line's options of a job as its print job takes them.
    static PrintOptions optionsOf(const PrintJob& job)
    {
        // Reads the command line pairwise into a map. With --trial-in-title among the job's flags,
        // the entries --show, 1, --trial-in-title give --show mapped to 1 and --trial-in-title
        // mapped to an empty string. An option at the very end that is not a flag gets an empty
        // value, because QStringList::value returns an empty string past the end.
        std::map<std::string, std::string> options;
        const QStringList line = frontEnds().at(job.name).commandLine;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const std::string option = line[i].toStdString();
            const bool flag = std::ranges::find(job.flags, option) != job.flags.end();
            options[option] = flag ? std::string() : line.value(++i).toStdString();
        }
        return PrintOptions(options);
    }

    // A job of the show from the main window's Reports menu.
    template <typename Window>
    static FrontEnds reportsItem(MenuAction item, const QStringList& options = {})
    {
        // Any given options come first and --show 1 is appended, so verify-input runs with --by
        // owner --show 1.
        return {[item](PrintJobsTest& t, const QString& pdf) { t.fromMainMenu<Window>(item, pdf); },
                options + QStringList{"--show", "1"}};
    }

    // A label window of the show that counts its labels on "Begin" first.
    template <typename Window> static FrontEnds labelsItem(MenuAction item)
    {
        // Repeats fromMainMenu's steps because this handler must call begin before saveAsPdf,
        // which saveModalAsPdf does not do.
        return {[item](PrintJobsTest& t, const QString& pdf) {
                    SessionSettings session;
                    TMainForm form(t.fixture->data().preferences(), session, t.fixture->messages);
                    connectMenuCommands(form, t.fixture->data(), session);
                    form.show();
                    t.fixture->messages.answerText(t.fixture->data().root().showEntryFile(1));
                    form.action(MenuAction::OpenShow)->trigger();
                    whenModalOpens([&t, pdf](QWidget* modal) {
                        auto* window = qobject_cast<Window*>(modal);
                        QVERIFY2(window, qPrintable(modal->metaObject()->className()));
                        window->begin();
                        t.fixture->messages.answerText(pdf);
                        window->saveAsPdf();
                    });
                    form.action(item)->trigger();
                },
                {"--show", "1"}};
    }

    static QStringList pages(const QString& pdf)
    {
        // pdfText separates pages with form feeds. Empty pieces are dropped, so a trailing form
        // feed does not count as a page.
        return pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        // Classes and category groups are opened before the catalog show is built. The people come
        // last, once the show exists.
        fixture->data().OpenClasses();
        fixture->data().OpenCatGroups();
        makeCatalogShow(fixture->data(), 30);
        addSampleResults(fixture->data());
        addPeople();
    }

    void cleanup() { fixture.reset(); }

    void theWindowAndTheCommandLineGiveTheSamePages()
    {
        std::map<std::string, QString> windowPdfs;
        // Every registered job must have a window path; a job without one fails here with its
        // name.
        for (const PrintJob& job : PrintJobs::all()) {
            const auto found = frontEnds().find(job.name);
            QVERIFY2(found != frontEnds().end(), job.name.c_str());
            const QString pdf = file(QString::fromStdString(job.name) + "-window.pdf");
            // Runs the job's window lambda, which must leave a PDF at the given path.
            found->second.window(*this, pdf);
            QVERIFY2(QFileInfo::exists(pdf), job.name.c_str());
            windowPdfs[job.name] = pdf;
        }
        fixture->stop(); // the command line opens the tables itself

        for (const auto& [name, windowPdf] : windowPdfs) {
            const QString pdf = file(QString::fromStdString(name) + "-cli.pdf");
            // Runs the tool as: --data-dir, root, print, job name, then the job's options, then
            // --pdf and the output path.
            const CliRun cli = runCli(
                QStringList{"--data-dir", fixture->root(), "print", QString::fromStdString(name)} +
                frontEnds().at(name).commandLine + QStringList{"--pdf", pdf});
            QVERIFY2(cli.exitCode == 0, qPrintable(cli.err));
            const QStringList fromWindow = pages(windowPdf);
            const QStringList fromCommandLine = pages(pdf);
            QVERIFY2(!fromWindow.isEmpty(), name.c_str());
            // Page counts are compared before the page-by-page loop so at() stays in range for
            // both lists.
            QVERIFY2(fromCommandLine.size() == fromWindow.size(), name.c_str());
            // A mismatch prints the job name, the 1-based page number and both page texts.
            for (qsizetype page = 0; page < fromWindow.size(); ++page)
                QVERIFY2(fromCommandLine.at(page) == fromWindow.at(page),
                         qPrintable(QStringLiteral("%1, page %2\ncommand line:\n%3\nwindow:\n%4")
                                        .arg(QString::fromStdString(name))
                                        .arg(page + 1)
                                        .arg(fromCommandLine.at(page), fromWindow.at(page))));
        }
    }

    // A printer is a paged device like the PDF writer: printed on one, every
    // printout gives the pages of its PDF.
    void aPrinterGetsThePagesOfThePdf()
    {
        for (const PrintJob& job : PrintJobs::all()) {
            // prepare turns the options into a maker, and the maker is then run on the open data.
            // Each step's result is checked and its message() shown if it fails.
            auto make = job.prepare(optionsOf(job));
            QVERIFY2(make, qPrintable(make.message()));
            auto printout = (*make)(fixture->data());
            QVERIFY2(printout, qPrintable(printout.message()));
            const QString pdf = file(QString::fromStdString(job.name) + ".pdf");
            // The printout first writes its own PDF, which is the reference for the printed copy.
            QVERIFY(printout.value()->write(PrintFormat::Pdf, pdf));

            const QString printed = file(QString::fromStdString(job.name) + "-printer.pdf");
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            // The printer takes Printable::resolution instead of the HighResolution default before
            // printing.
            printer.setResolution(Printable::resolution);
            const PrintOutcome outcome = printout.value()->print(printer);
            QVERIFY2(outcome.finished(), job.name.c_str());
            // The printed file must split into the same page texts as the printout's own PDF.
            QVERIFY2(pages(printed) == pages(pdf), job.name.c_str());
        }
    }

    void aPrinterPrintsOnlyThePagesChosen()
    {
        ReportPages laidOut;
        laidOut.title = "Pages";
        // The four one-line pages are laid out on letter paper given in millimetres, 215.9 by
        // 279.4.
        laidOut.paperSize = QSizeF(215.9, 279.4);
        for (int n = 1; n <= 4; ++n) {
            ReportPage page;
            ReportPageItem item;
            item.rect = QRectF(10, 10, 100, 10);
            item.text = QStringLiteral("Body of page %1").arg(n);
            page.items.append(item);
            laidOut.pages.append(page);
        }
        const QString printed = file("range.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // setFromTo(2, 3) keeps pages 2 and 3 of the four. So the outcome counts 2 pages, and they
        // hold the bodies of pages 2 and 3 in order.
        printer.setFromTo(2, 3);
        QCOMPARE(ReportPrintout(laidOut).print(printer).pages, 2);
        const QStringList texts = pages(printed);
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.at(0).contains("Body of page 2"));
        QVERIFY(texts.at(1).contains("Body of page 3"));
    }
};

QTEST_MAIN(PrintJobsTest)
#include "tst_printjobs.moc"
