/*
 * Gathers a trial's obedience results for the High in Trial screen and its printed report. Results
 * are read through the index tag of the chosen order and narrowed to a trial by a range key such
 * as "1O". statusOf, lineOf and panelOf turn those records into the status lines, the grid rows
 * and the dog panel. The report's build opens the current show's results and makes one caption per
 * trial. For each trial it stores a status and appends the non-deleted results in high score
 * order, one page group per trial.
 */
#include "trialday/HighInTrial.h"

#include "print/RecordList.h"
#include "print/ReportElement.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/TextRules.h"

#include "dbf/Table.h"

#include <QLocale>

#include <map>
#include <optional>

namespace HighInTrial
{

namespace
{

using RecordValues::text;

// The trial number followed by O; for example, trial 2 gives "2O". trialResults uses it as the key
// for every order's tag.
QString rangeKey(int trial)
{
    return QString::number(trial) + u'O';
}

// Field names of the report rows, in the same order as the values build() appends.
const QStringList kFields{"trial", "reg", "breed", "brace", "team",  "classkey", "arm",
                          "jr",    "tie", "score", "nq",    "place", "regular"};

} // namespace

const QList<OrderInfo>& orders()
{
    // Built once and kept, so the references that orderInfo returns stay valid for the whole run.
    static const QList<OrderInfo> list{{Order::HighScore, "OBHIT", "High Score (All Classes)",
                                        "Current Index = High Score (All Classes)"},
                                       {Order::ClassKey, "OBSCORE", "Individual Class Key Order",
                                        "Current Index = Individual Class Key Order"},
                                       {Order::Breed, "BREEDHIT",
                                        "Breed Name (Reverse Alpha Order)",
                                        "Current Index = Breed Name (Reverse Alpha Order)"}};
    return list;
}

const OrderInfo& orderInfo(Order order)
{
    for (const OrderInfo& info : orders())
        if (info.order == order)
            return info;
    // An order that is not in the list falls back to the first entry, high score.
    return orders().first();
}

QString tabCaption(int trial, bool hasObedience, const QDate& date)
{
    const QString head = "Trial " + QString::number(trial);
    // A trial without obedience gets only the marker, with no weekday or date.
    if (!hasObedience)
        return head + "  **NO OBED** ";
    // The weekday is named in English whatever the system locale. It is padded to nine characters,
    // the length of "Wednesday", so the dates line up.
    const QString weekday = QLocale(QLocale::English).dayName(date.dayOfWeek());
    return head + u' ' + weekday.leftJustified(9, u' ') + "  " +
           RecordValues::dateText(RecordValues::toDate(date));
}

QStringList tabCaptions(Tdmod& data)
{
    QStringList captions;
    const auto show = data.showDatesRecord();
    // show is dereferenced only inside the loop, which runs only when the record exists. The count
    // is also capped at ClassCodes::maxTrials.
    const int trials = show ? int(show->number("num_trials")) : 0;
    for (int trial = 1; trial <= std::min(trials, ClassCodes::maxTrials); ++trial)
        captions << tabCaption(trial, data.TrialHasObedience(trial),
                               RecordValues::date(*show, "t" + std::to_string(trial) + "_date"));
    return captions;
}

std::vector<std::uint32_t> trialResults(const dbf::Table& results, int trial, Order order)
{
    // Returns every record whose key under the order's tag matches the trial's range key. Deleted
    // records are included; statusOf and build skip them.
    return results.recordsWithKey(orderInfo(order).tag, rangeKey(trial).toStdString());
}

Status statusOf(const dbf::Table& results, int trial)
{
    Status status;
    const std::vector<std::uint32_t> records = trialResults(results, trial);
    status.hasResults = !records.empty();
    // allScored starts true, so a trial with no results reads as all scored. The first blank score
    // clears it and stops the walk, so sharedTop reflects only the results before that point.
    status.allScored = true;
    std::optional<QString> top;
    for (std::uint32_t recno : records) {
        const dbf::RecordView result = results.record(recno);
        if (result.deleted())
            continue;
        const QString score = text(result, "score");
        if (score.trimmed().isEmpty()) {
            status.allScored = false;
            break;
        }
        // In high score order the first record holds the top score. Any later record whose score
        // text is exactly the same, such as "198.5" twice, marks the top as shared.
        if (!top)
            top = score;
        else if (score == *top)
            status.sharedTop = true;
    }
    return status;
}

Line lineOf(const dbf::Table& results, std::uint32_t recno)
{
    const dbf::RecordView r = results.record(recno);
    Line line;
    line.recno = recno;
    line.reg = text(r, "reg");
    line.breed = text(r, "breed");
    line.brace = text(r, "bracecode");
    line.team = text(r, "teamcode");
    line.classKey = text(r, "db_key");
    line.armband = text(r, "armband");
    // Junior is shown as the text T or F.
    line.junior = r.logical("junior") ? QStringLiteral("T") : QStringLiteral("F");
    line.tie = text(r, "tie");
    line.score = text(r, "score");
    line.nq = text(r, "nq");
    line.place = text(r, "place");
    // The second letter of the class key decides regular; for example, "OROB" gives R, a regular
    // class.
    line.regular = line.classKey.mid(1, 1).toUpper() == u"R";
    line.deleted = r.deleted();
    return line;
}

DogPanel panelOf(Tdmod& data, std::uint32_t recno)
{
    // Reads from the results table the data module already has open, so the results must be opened
    // before a panel is asked for.
    const dbf::RecordView r = data.Results()->record(recno);
    DogPanel panel;
    panel.armband = text(r, "armband");
    panel.score = text(r, "score");
    panel.reg = text(r, "reg");
    panel.breed = text(r, "breed");
    panel.handler = text(r, "handler");
    panel.dogName = data.DogNameForReg(panel.reg);
    panel.ownerName = data.OwnerNameForId(text(r, "ownerid"));
    // The class name is found through the class key's trial 1 entry flag, so the result's own
    // trial plays no part.
    panel.className =
        data.ClassNameForField(ClassCodes::entryFlagName(text(r, "db_key").trimmed(), 1)).trimmed();
    // The junior id is looked up only for results marked junior; otherwise it stays blank.
    if (r.logical("junior"))
        panel.juniorId = data.JuniorIdForArmband(panel.armband);
    return panel;
}

Report HighInTrialReport::build()
{
    // The current show's results must be opened first, since every step below reads them.
    data_.OpenResults(data_.currentShowNumber());
    const dbf::Table& results = *data_.Results();
    const QStringList tabs = tabCaptions(data_);
    auto rows = std::make_shared<RecordList>(kFields);
    std::map<QString, Status> statuses;
    // Loops over one trial per caption, so trials beyond maxTrials, or all trials when there is no
    // show dates record, are not read.
    for (int trial = 1; trial <= int(tabs.size()); ++trial) {
        const QString number = QString::number(trial);
        // Statuses are keyed by trial text, so the header's computed lines find theirs from the
        // row's trial field.
        statuses[number] = statusOf(results, trial);
        for (std::uint32_t recno : trialResults(results, trial)) {
            const Line l = lineOf(results, recno);
            if (l.deleted)
                continue;
            // The last value is * for a non-regular class, which the page footer explains.
            rows->append({number, l.reg, l.breed, l.brace, l.team, l.classKey, l.armband, l.junior,
                          l.tie, l.score, l.nq, l.place, QString(l.regular ? "" : "*")});
        }
    }

    ReportDefinition d;
    d.title = QStringLiteral("Obedience High In Trial");
    d.margins = {12.7, 12.7, 12.7, 12.7};
    const double width = 215.9 - 2 * 12.7;
    d.pageHeader.height = 16;
    d.pageHeader.elements = {ReportElement::text({0, 0, width, 8}, ReportValue::literal(kCaption),
                                                 ReportFont::arial(12, true), Qt::AlignCenter),
                             ReportElement::text({0, 8, width, 7},
                                                 ReportValue::literal(data_.ReadClubName()),
                                                 ReportFont::arial(10, true), Qt::AlignCenter)};
    d.pageFooter.height = 6;
    d.pageFooter.elements = {
        ReportElement::text({0, 0, width / 2, 6}, ReportValue::literal("* a non-regular class"),
                            ReportFont::arial(8)),
        ReportElement::text({width / 2, 0, width / 2, 6}, ReportValue::pageNumber("Page %1"),
                            ReportFont::arial(8), Qt::AlignRight | Qt::AlignVCenter)};

    struct Column {
        QString heading, field;
        double width;
    };
    const QList<Column> columns{
        {"NUR #", "reg", 26}, {"Breed", "breed", 52},       {"Brace", "brace", 11},
        {"Team", "team", 11}, {"ClassKey", "classkey", 16}, {"Arm", "arm", 12},
        {"JR", "jr", 7},      {"Tie", "tie", 10},           {"Score", "score", 13},
        {"Q/NQ", "nq", 11},   {"Place", "place", 10},       {"", "regular", 4}};
    constexpr double kRow = 5.5;
    ReportGroup trial;
    trial.name = trial.keyField = QStringLiteral("trial");
    trial.startNewPage = true;
    trial.reprintHeaderOnNewPage = true;
    // The header holds the caption, the two status lines at 7 mm and 13 mm, and the column
    // headings at 20 mm.
    trial.header.height = 20 + kRow;
    trial.header.elements = {
        ReportElement::text({0, 0, width, 7}, ReportValue::computed([tabs](const ReportContext& c) {
                                // Captions are indexed from 0, so trial 1 takes the first. value()
                                // gives blank for an index out of range.
                                return tabs.value(c.text("trial").toInt() - 1);
                            }),
                            ReportFont::arial(12, true)),
        ReportElement::text({0, 7, width, 6},
                            ReportValue::computed([statuses](const ReportContext& c) {
                                // at() always finds the trial, because a status was stored for
                                // every trial before its rows were appended.
                                return statuses.at(c.text("trial")).scores();
                            }),
                            ReportFont::arial(10)),
        ReportElement::text({0, 13, width, 6},
                            ReportValue::computed([statuses](const ReportContext& c) {
                                return statuses.at(c.text("trial")).runOff();
                            }),
                            ReportFont::arial(10))};
    double x = 0;
    for (const Column& column : columns) {
        trial.header.elements << ReportElement::cell({x, 20, column.width, kRow},
                                                     ReportValue::literal(column.heading),
                                                     ReportFont::arial(8, true), Qt::AlignCenter);
        d.detail.elements << ReportElement::cell(
            {x, 0, column.width, kRow}, ReportValue::field(column.field), ReportFont::arial(8));
        x += column.width;
    }
    d.groups = {trial};
    d.detail.height = kRow;
    return {d, rows};
}

} // namespace HighInTrial
