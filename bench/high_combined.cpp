// High Combined on a large show, in process:
//   bench_high_combined ROOT [RUNS]
// ROOT is a data root made by `ringvale-cli demo --entries 2000` with
// armbands assigned (run_high_combined.py makes one). The demo enters no
// dog in both Open B and Utility, so first every Open B dog is entered in
// Utility B of the same trial as well (the most rows the report can have);
// then the show's results are filled, once, as the scoring windows leave
// them: every obedience class of every entry scored, most qualifying. Prints the number of results
// and of High Combined rows, then the median in milliseconds of the main menu's High Combined (work
// table filled and ranked, report laid out) over RUNS runs.
#include "print/ReportLayout.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "trialday/HighCombined.h"

#include "dbf/Table.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace
{

class SilentMessages : public Messages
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

// Enters every Open B dog in Utility B of the same trial; returns how many.
int enterOpenBDogsInUtility(Tdmod& data)
{
    dbf::Table& entries = *data.TzDbf1();
    int entered = 0;
    for (std::uint32_t recno = 1; recno <= entries.recordCount(); ++recno) {
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            const std::string openB = ClassCodes::entryFlagName(u"OROB", trial).toStdString();
            const std::string utilityB = ClassCodes::entryFlagName(u"ORUB", trial).toStdString();
            const dbf::RecordView entry = entries.record(recno);
            if (entry.deleted() || !entry.logical(openB) || entry.logical(utilityB))
                continue;
            entries.go(recno);
            entries.edit();
            entries.setLogical(utilityB, true);
            entries.post();
            ++entered;
        }
    }
    return entered;
}

// One result per entry and obedience class entered: a score from the
// entry's place in the table, every seventh NQ, every eleventh absent.
int fillResults(Tdmod& data)
{
    data.OpenResults(data.currentShowNumber());
    dbf::Table& results = *data.Results();
    if (results.recordCount() > 0)
        results.zap();
    const dbf::Table& entries = *data.TzDbf1();
    int n = 0;
    for (std::uint32_t recno = 1; recno <= entries.recordCount(); ++recno) {
        const dbf::RecordView entry = entries.record(recno);
        if (entry.deleted())
            continue;
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            for (const auto& cls : ClassCodes::classesOf(ClassCodes::Section::Obedience)) {
                if (!entry.logical(ClassCodes::entryFlagName(cls.key, trial).toStdString()))
                    continue;
                ++n;
                const double value = n % 11 == 0 ? 0 : 150 + (n * 37 % 100) / 2.0;
                results.blankBuffer();
                results.setText("trial", std::to_string(trial));
                results.setText("db_key", cls.key.toString().toStdString());
                results.setText("reg", RecordValues::text(entry, "reg").toStdString());
                results.setText("armband", RecordValues::raw(entry, "arm").toStdString());
                results.setText("score",
                                n % 11 == 0 ? "ABS" : QString::number(value).toStdString());
                results.setText("nq", n % 11 == 0 ? "" : value >= 170 ? "Q" : "NQ");
                results.setNumber("srt_score", value);
                results.queueRecord();
            }
        }
    }
    if (n > 0)
        results.appendQueued();
    return n;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ROOT [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 11;
    SilentMessages messages;
    Tdmod data(QString::fromLocal8Bit(argv[1]), messages, Tdmod::StartUp::OnDemand);
    if (!data.OpenShowFile(data.root().showEntryFile(1))) {
        std::fprintf(stderr, "no show 1 in %s\n", argv[1]);
        return 1;
    }
    std::printf("Open B dogs entered in Utility B: %d\n", enterOpenBDogsInUtility(data));
    std::printf("results: %d\n", fillResults(data));
    std::vector<double> times;
    int rows = 0, pages = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        HighCombined::HighCombinedReport builder(data, HighCombined::Variant::MainMenu, true);
        const Report report = builder.build();
        const ReportPages laidOut = ReportLayout::layout(report);
        times.push_back(clock.nsecsElapsed() / 1e6);
        rows = report.data->rowCount();
        pages = int(laidOut.pages.size());
    }
    std::sort(times.begin(), times.end());
    std::printf("high-combined rows: %d, pages: %d\n", rows, pages);
    std::printf("high-combined median: %.1f ms (of %d runs)\n", times[times.size() / 2], runs);
    return 0;
}
