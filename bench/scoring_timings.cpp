// Score entry on the show day, in process, on a class of 60 dogs:
//   bench_scoring_timings [RUNS]
// Makes its own data root in a temporary folder: one show, one trial, 60
// dogs in Novice A. Prints the median of each step in milliseconds:
//   enter     a score typed into the grid and Enter down to the next dog's
//             score (the score rules, the save with its flush, the move)
//   placings  Calculate Placings of the 60 dogs (places written and flushed)
#include "storage/DataModule.h"
#include "storage/DataRoot.h"
#include "trialday/ObedScoresForm1.h"
#include "trialday/ResultsClass.h"
#include "ui/TableModel.h"

#include "dbf/Table.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace
{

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

dbf::Date date(int year, unsigned month, unsigned day)
{
    return {std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
}

constexpr int kDogs = 60;

void makeShow(Tdmod& data)
{
    dbf::Table& dates = *data.ShowDates();
    dates.append();
    dates.setNumber("show_num", 1);
    dates.setNumber("num_trials", 1);
    dates.setDate("show_date", date(2027, 4, 10));
    dates.setDate("t1_date", date(2027, 4, 10));
    dates.setLogical("t1or", true);
    dates.post();
    data.CreateShowEntryTable(1, "04/10/2027");
    dbf::Table& entries = *data.TzDbf1();
    for (int n = 1; n <= kDogs; ++n) {
        entries.append();
        entries.setText("reg", "DN" + std::to_string(1000 + n));
        entries.setText("arm", std::to_string(100 + n));
        entries.setText("breed", "Border Collie");
        entries.setLogical("t1orna", true);
        entries.post();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    DataRoot(dir.path()).layOut();
    BenchMessages messages;
    Tdmod data(dir.path(), messages);
    makeShow(data);

    TObedScoresForm1 form(data);
    form.show();
    form.classList()->setCurrentIndex(form.classList()->findText(QStringLiteral("Novice A")));
    form.loadEntries();
    if (!form.loadedClass()) {
        std::fprintf(stderr, "the class did not load\n");
        return 1;
    }

    std::mt19937 random(1);
    std::vector<double> enter;
    std::vector<double> placings;
    for (int run = 0; run < runs; ++run) {
        form.grid()->setCurrentIndex(form.model().index(0, 4));
        form.orderByArmband();
        for (int dog = 0; dog < kDogs; ++dog) {
            const QModelIndex score = form.grid()->currentIndex();
            const QString typed = QString::number(170 + int(random() % 60) / 2.0);
            QElapsedTimer clock;
            clock.start();
            // What the cell's editor hands over when Enter closes it, then
            // the three Enters from the score to the next dog's score.
            form.model().setData(score, typed);
            form.enterPressed();
            form.enterPressed();
            form.enterPressed();
            enter.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        const LoadedClass cls = *form.loadedClass();
        QElapsedTimer clock;
        clock.start();
        Placings::CalculatePlacings(*data.Results(), cls);
        placings.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("enter %.3f\nplacings %.3f\n", median(enter), median(placings));
    return 0;
}
