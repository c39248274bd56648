// The whole show's paperwork, printed the evening before the show:
//   bench_show_day ROOT OUTDIR [RUNS [JOB...]]
// ROOT is a data root made by `ringvale-cli demo --entries 2000 --dogs
// 100000` with armbands, judges and the club info (run_show_day.py makes
// one). Every document is made through the print job table, as a window's
// Save as PDF and `ringvale-cli print` make it, from one data module as the
// desktop keeps it open, and written to OUTDIR as a PDF. Prints one line per
// document, "NAME MEDIAN_MS FILE", then "together MEDIAN_MS": the medians of
// RUNS runs of the whole set. Given JOBs, it runs those print jobs with
// their default options instead (owners-list, owners-labels: the listing and
// label speeds).
#include "print/PrintJobs.h"
#include "storage/DataModule.h"
#include "storage/HeapSettings.h"
#include "trialday/RallyClassChoice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

// One document of the set: the print job and its options. A document made
// for each trial gets "--trial T" and "-T" after its name.
struct Document {
    std::string name;
    std::string job;
    std::map<std::string, std::string> options;
    bool eachTrial = false;
};

const std::vector<Document> showDayDocuments = {
    {"catalog-obedience", "catalog-booklet", {{"--section", "obedience"}}},
    {"catalog-rally", "catalog-booklet", {{"--section", "rally"}}},
    {"exhibitor-index", "exhibitor-index", {{"--format", "booklet"}}},
    {"gate-obedience", "gate-sheets", {{"--section", "obedience"}}},
    {"gate-rally", "gate-sheets", {{"--section", "rally"}}},
    {"score-boxes", "rally-score-boxes", {}, true},
    {"judges-book", "judges-book", {}, true},
    {"schedule-obedience", "schedule-lists", {{"--section", "obedience"}}},
    {"schedule-rally", "schedule-lists", {{"--section", "rally"}}},
    {"armband-labels", "armband-labels", {}},
    {"checkin-labels", "checkin-labels", {}},
    {"address-labels", "address-labels", {}},
    {"confirmation-slips", "slips", {}},
};

// Says nothing and answers every question cautiously.
class BenchMessages : public Messages
{
public:
    QChar ask(const MessageRequest& request) override { return cautiousLetter(request); }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFile(const FileChoice&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileChoice&) override { return std::nullopt; }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

[[noreturn]] void fail(const std::string& name, const QString& why)
{
    std::fprintf(stderr, "%s: %s\n", name.c_str(), qPrintable(why));
    std::exit(1);
}

// A document as the job table makes it, written to `file`.
void print(Tdmod& data, const Document& document, const QString& file)
{
    const PrintJob* job = PrintJobs::find(document.job);
    if (!job)
        fail(document.name, "no print job " + QString::fromStdString(document.job));
    const Result<PrintJob::Make> make = job->prepare(PrintOptions(document.options));
    if (!make)
        fail(document.name, make.message());
    const Result<PrintJob::Printout> printout = (*make)(data);
    if (!printout)
        fail(document.name, printout.message());
    if (const Done written = printout.value()->write(PrintFormat::Pdf, file); !written)
        fail(document.name, written.message());
}

} // namespace

int main(int argc, char* argv[])
{
    keepLargeBuffers();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROOT OUTDIR [RUNS]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    BenchMessages messages;
    Tdmod data(QString::fromLocal8Bit(argv[1]), messages, Tdmod::StartUp::OnDemand);
    if (!data.OpenShowFile(data.root().showEntryFile(1))) {
        std::fprintf(stderr, "no show 1 in %s\n", argv[1]);
        return 1;
    }
    const auto trials = RallyClassChoice::trialTabs(data).size();

    std::vector<Document> chosen;
    for (int arg = 4; arg < argc; ++arg)
        chosen.push_back({argv[arg], argv[arg], {}});
    std::vector<Document> set;
    for (Document document : chosen.empty() ? showDayDocuments : chosen) {
        document.options["--show"] = "1";
        if (!document.eachTrial) {
            set.push_back(document);
            continue;
        }
        for (qsizetype trial = 1; trial <= trials; ++trial) {
            Document one = document;
            one.name += "-" + std::to_string(trial);
            one.options["--trial"] = std::to_string(trial);
            set.push_back(one);
        }
    }

    std::map<std::string, std::vector<double>> times;
    std::vector<double> totals;
    for (int run = 0; run < runs; ++run) {
        double total = 0;
        for (const Document& document : set) {
            QElapsedTimer clock;
            clock.start();
            print(data, document, out.filePath(QString::fromStdString(document.name) + ".pdf"));
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            times[document.name].push_back(ms);
            total += ms;
        }
        totals.push_back(total);
    }
    for (const Document& document : set)
        std::printf("%s %.1f %s\n", document.name.c_str(), median(times[document.name]),
                    qPrintable(out.filePath(QString::fromStdString(document.name) + ".pdf")));
    std::printf("together %.1f\n", median(totals));
    return 0;
}
