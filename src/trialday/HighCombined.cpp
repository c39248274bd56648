/*
 * Lists, for each trial, the dogs entered in both Open B and Utility A or B. When scores are
 * wanted it looks up both results, adds them and ranks the rows within each trial. The rows are
 * written to the variant's own work table and read back in its "report" order into a record list.
 * That list feeds a report grouped by trial, one page per trial. HighCombinedReport::build calls
 * build first and then lays out the headers and columns for its variant.
 */
#include "trialday/HighCombined.h"

#include "print/ReportElement.h"
#include "reports/ReportWorkTable.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/ResultKeys.h"
#include "storage/TableSchemas.h"
#include "storage/TextRules.h"

#include "dbf/Table.h"

#include <QFileInfo>

#include <algorithm>
#include <map>

namespace HighCombined
{

namespace
{

using RecordValues::text;

// Field names of the record list, in the same order as the values each row appends in build().
const QStringList kFields{"trial", "armband", "open", "utility", "combined", "placement", "breed"};

// One report line before it is written to the work table. A placement of 0 means the row was not
// ranked.
struct Row {
    QString trial;
    QString armband; // as stored, blank-padded to the field
    QString open;
    QString utility;
    QString combined;
    int placement = 0;
    QString breed;
};

// Each variant fills a table of its own, so emptying one before a run leaves the other's rows in
// place.
const TableSchema& workTable(Variant variant)
{
    return variant == Variant::MainMenu ? TableSchemas::Vobcomb25() : TableSchemas::Vobcomb();
}

// Text that does not parse, such as a blank, "NQ" or "ABS", counts 0. A dog that did not qualify
// therefore adds nothing to a sum.
double numberIn(const QString& score)
{
    bool ok = false;
    const double value = score.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

// The result of the dog in a class of a trial.
QString resultScore(const dbf::Table& results, int trial, const QString& classKey,
                    const QString& reg)
{
    // REGKEY joins trial, class and registration, so the dog's one result is found by key. No
    // match gives a blank score.
    const QString key = ResultKeys::byRegistration(trial, classKey, reg);
    const auto found = results.findRecord("REGKEY", key.toStdString());
    if (!found)
        return {};
    const dbf::RecordView result = results.record(*found);
    return scoreText(text(result, "score"), text(result, "nq"));
}

// Ranks the rows of each trial as the "calc" order walks them: combined
// score high to low, then the higher armband text first; a row with
// nothing combined is not ranked.
void rank(std::vector<Row>& rows)
{
    // Sorting pointers ranks the rows without moving them, so the vector keeps its entry order for
    // write().
    std::vector<Row*> order;
    for (Row& row : rows)
        order.push_back(&row);
    // All comparisons are on text. Combined is right-justified to six characters, so "390.50"
    // sorts above " 95.00", because a digit is above a blank. A blank combined is the lowest text
    // and sorts last in its trial.
    std::ranges::sort(order, [](const Row* a, const Row* b) {
        if (a->trial != b->trial)
            return a->trial < b->trial;
        if (a->combined != b->combined)
            return a->combined > b->combined;
        return a->armband > b->armband;
    });
    QString trial;
    int next = 0;
    // The counter restarts at each new trial. Rows with nothing combined come last and get no
    // placement, so placings run 1, 2, 3 without gaps.
    for (Row* row : order) {
        if (row->trial != trial) {
            trial = row->trial;
            next = 0;
        }
        if (numberIn(row->combined) > 0)
            row->placement = ++next;
    }
}

// Each row starts from a blank buffer and is queued. All queued records are appended in one step
// after the loop.
void write(dbf::Table& table, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        table.blankBuffer();
        table.setText("trial", row.trial.toStdString());
        table.setText("armband", row.armband.toStdString());
        table.setText("open", row.open.toStdString());
        table.setText("utility", row.utility.toStdString());
        table.setText("combined", row.combined.toStdString());
        table.setNumber("placement", row.placement);
        table.setText("breed", row.breed.toStdString());
        table.queueRecord();
    }
    table.appendQueued();
}

// Reads t1_date to t4_date from the show dates record. With no such record the date is null and
// prints as FullDateText makes it.
QDate trialDate(Tdmod& data, const QString& trial)
{
    const auto show = data.showDatesRecord();
    return show ? RecordValues::date(*show, "t" + trial.toStdString() + "_date") : QDate();
}

} // namespace

QString scoreText(const QString& score, const QString& nq)
{
    // Only a flag that is exactly NQ after trimming replaces the score. Any other flag leaves the
    // trimmed score as it is.
    if (nq.trimmed() == u"NQ")
        return QStringLiteral("NQ");
    return score.trimmed();
}

QString combinedText(const QString& open, const QString& utility)
{
    // For example, open "195" and utility "195.5" give 390.5, which prints as "390.50". Open "NQ"
    // with a blank utility gives 0, which prints blank.
    const double sum = numberIn(utility) + numberIn(open);
    if (!(sum > 0))
        return {};
    return QString::number(sum, 'f', 2).rightJustified(6, u' ', true);
}

bool showHasResults(Tdmod& data)
{
    // Only checks whether the current show's results table file exists; the table is not opened.
    return QFileInfo::exists(
        data.root().tableFile(TableSchemas::Results(), data.currentShowNumber()));
}

std::shared_ptr<RecordList> build(Tdmod& data, Variant variant, bool withResults)
{
    // The entries table is read as already open. Results are opened only when wanted; otherwise
    // results stays null and no score is looked up.
    const dbf::Table& entries = *data.TzDbf1();
    const dbf::Table* results = nullptr;
    if (withResults) {
        data.OpenResults(data.currentShowNumber());
        results = data.Results();
    }

    std::vector<Row> rows;
    // Keyed by the padded armband and the trial text, so the same armband is caught again within
    // one trial.
    std::map<std::pair<QString, QString>, bool> listed; // (armband, trial)
    // Entries are walked in armband order, so for a repeated armband the record met first in that
    // order is the one listed.
    for (std::uint32_t recno : entries.recordsInOrder("armband")) {
        const dbf::RecordView entry = entries.record(recno);
        if (entry.deleted())
            continue;
        if (variant == Variant::ScoringWindow && entry.logical("mixed"))
            continue;
        // Each entry is tried in trials 1 to 4. It goes in for a trial only when it is entered in
        // Open B and in Utility A or B; A is checked first.
        for (int trial = 1; trial <= 4; ++trial) {
            const auto entered = [&](const char* key) {
                return entry.logical(
                    ClassCodes::entryFlagName(QString::fromLatin1(key), trial).toStdString());
            };
            const bool utilityA = entered("ORUA");
            if (!(utilityA || entered("ORUB")) || !entered("OROB"))
                continue;
            const QString trialText = QString::number(trial);
            // Every armband is padded or cut to exactly 11 characters, so duplicate keys and the
            // armband tie-break in rank() compare equal widths.
            const QString armband = RecordValues::raw(entry, "arm").leftJustified(11, u' ', true);
            // A duplicate is told and skipped for this trial only. The same entry can still be
            // listed in its other trials.
            if (listed.contains({armband, trialText})) {
                data.messages().inform("Your database contains a Duplicate Armband # " +
                                       armband.trimmed() + "] for Trial # " + trialText +
                                       "\r\n\r\n" +
                                       "There will be only one listing in this report");
                continue;
            }
            listed[{armband, trialText}] = true;
            Row row;
            row.trial = trialText;
            row.armband = armband;
            if (variant == Variant::MainMenu)
                row.breed = text(entry, "breed");
            if (results) {
                const QString reg = text(entry, "reg");
                // The utility score is looked up under the A class when the dog is entered there,
                // else under B.
                row.utility = resultScore(*results, trial, utilityA ? "ORUA" : "ORUB", reg);
                row.open = resultScore(*results, trial, "OROB", reg);
                row.combined = combinedText(row.open, row.utility);
            }
            rows.push_back(row);
        }
    }
    // Without results, combined stays blank and every placement stays 0.
    if (results)
        rank(rows);

    // The work table is emptied before writing, so no rows from an earlier run remain. Its
    // "report" order then decides the order of the list.
    const std::unique_ptr<dbf::Table> table = openEmptiedWorkTable(data.root(), workTable(variant));
    write(*table, rows);
    auto list = std::make_shared<RecordList>(kFields);
    for (std::uint32_t recno : table->recordsInOrder("report")) {
        const dbf::RecordView row = table->record(recno);
        list->append({text(row, "trial"), text(row, "armband"), text(row, "open"),
                      text(row, "utility"), text(row, "combined"), int(row.number("placement")),
                      text(row, "breed")});
    }
    return list;
}

Report HighCombinedReport::build()
{
    // Qualified by namespace because the member build() would otherwise hide the free function.
    const auto rows = HighCombined::build(data_, variant_, withResults_);
    // Dates for all four trials are worked out beforehand and copied into the header's lambda,
    // which sees only the row's trial number.
    std::map<QString, QString> dates;
    for (int trial = 1; trial <= 4; ++trial)
        dates[QString::number(trial)] =
            TextRules::FullDateText(trialDate(data_, QString::number(trial)));
    const QString club = data_.ReadClubName();

    ReportDefinition d;
    d.title = kTitle;
    d.margins = {12.7, 12.7, 12.7, 12.7};
    // Letter width of 215.9 mm less two 12.7 mm margins leaves 190.5 mm.
    const double width = 215.9 - 2 * 12.7;
    d.pageHeader.height = 16;
    d.pageHeader.elements = {ReportElement::text({0, 0, width, 8}, ReportValue::literal(kTitle),
                                                 ReportFont::arial(16, true), Qt::AlignCenter),
                             ReportElement::text({0, 8, width, 7}, ReportValue::literal(club),
                                                 ReportFont::arial(12, true), Qt::AlignCenter)};

    struct Column {
        QString heading;
        QString field;
        double width;
    };
    // Columns are placed left to right. The 60 mm breed column appears only in the main menu
    // variant and shifts the later columns right.
    QList<Column> columns{{"Armband #", "armband", 28}};
    if (variant_ == Variant::MainMenu)
        columns << Column{"Breed", "breed", 60};
    columns << Column{"Open Score", "open", 26} << Column{"Utility Score", "utility", 26}
            << Column{"Combined Score", "combined", 30} << Column{"Placement", "placement", 22};

    constexpr double kRow = 6.35;
    ReportGroup trial;
    trial.name = trial.keyField = QStringLiteral("trial");
    trial.startNewPage = true;
    trial.reprintHeaderOnNewPage = true;
    // Room for the trial line and for the row of column headings, which starts 10 mm down.
    trial.header.height = 10 + kRow;
    trial.header.elements = {ReportElement::text(
        {0, 1, width, 7}, ReportValue::computed([dates](const ReportContext& c) {
            const QString number = c.text("trial");
            return "Trial # " + number + "   " + dates.at(number);
        }),
        ReportFont::arial(12, true))};
    double x = 0;
    for (const Column& column : columns) {
        trial.header.elements << ReportElement::cell({x, 10, column.width, kRow},
                                                     ReportValue::literal(column.heading),
                                                     ReportFont::arial(10, true), Qt::AlignCenter);
        d.detail.elements << ReportElement::cell(
            {x, 0, column.width, kRow},
            ReportValue::computed([field = column.field](const ReportContext& c) {
                const QString value = c.text(field);
                // A placement of 0 means unranked and prints blank. Other values are trimmed of
                // the padding they were stored with.
                return field == u"placement" && value == u"0" ? QString() : value.trimmed();
            }),
            ReportFont::arial(10),
            column.field == u"breed" ? Qt::AlignLeft | Qt::AlignVCenter
                                     : Qt::Alignment(Qt::AlignCenter));
        x += column.width;
    }
    d.groups = {trial};
    d.detail.height = kRow;
    return {d, rows};
}

} // namespace HighCombined
