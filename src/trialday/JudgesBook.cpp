/*
 * Prints the judges' book, with one line per entered dog in each chosen class of a trial. The
 * time, points lost, score and placing columns are filled from keyed results only when asked for.
 * A RallyWorkTable collects the rows. PrepareJudgesBook makes or empties it, FillJudgesBookClass
 * appends a class's entries, PadJudgesBookClass adds filler lines, and PrintJudgesBook lays out
 * the rows and drops the table. printJudgesBook runs that sequence for each selected class in
 * turn. The report groups by trial and then by class, and each class ends with a footer showing
 * its top four placings.
 */
#include "trialday/JudgesBook.h"

#include "print/ReportLayout.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/ResultKeys.h"
#include "trialday/RallyWorkTable.h"
#include "trialday/ScoreBoxSheets.h"

#include <QFileInfo>

namespace
{

// Printable width in millimetres. The five columns add up to exactly this: 24 + 89.2 + 30 + 30 +
// 30 = 203.2.
constexpr double kWidth = 203.2;
constexpr double kRow = 6.35;
// With these headers a page holds 34 rows, or 29 and the class's footer.
constexpr double kPageHeader = 16;
constexpr double kTrialHeader = 14;
// The class header holds the judge line, the class line, and at its bottom one row of column
// headings.
constexpr double kClassHeader = 20.75;
// The footer holds the placing boxes (2 to 14 mm) and the time and signature rules, which end at
// 30.5 mm.
constexpr double kClassFooter = 31.7;

struct Column {
    QString heading;
    double width;
    QString field; // empty: the armband
};

const QList<Column>& columns()
{
    static const QList<Column> list{{QStringLiteral("Armband #"), 24, {}},
                                    {QStringLiteral("Breed Of Dog"), 89.2, "breed"},
                                    {QStringLiteral("Time"), 30, "runtime"},
                                    {QStringLiteral("Points Lost"), 30, "points_off"},
                                    {QStringLiteral("Final Score"), 30, "score"}};
    return list;
}

// Shorthand for a bold Arial computed text, 10 point and left-aligned unless told otherwise.
ReportElement boldText(const QRectF& rect, ReportValue::Compute text, double points = 10,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    return ReportElement::text(rect, ReportValue::computed(std::move(text)),
                               ReportFont::arial(points, true), alignment);
}

} // namespace

JudgesBook::JudgesBook(Tdmod& data) : data_(data) {}

JudgesBook::~JudgesBook() = default;

void JudgesBook::PrepareJudgesBook()
{
    // A book used again is emptied rather than replaced, so the work table object is made only
    // once per book.
    if (work_)
        work_->empty();
    else
        work_ = std::make_unique<RallyWorkTable>(data_);
}

Done JudgesBook::FillJudgesBookClass(const QString& classKey, int& count)
{
    // With no entries at all, nothing is appended and the caller gets the no-entries message.
    if (data_.TzDbf1()->recordCount() == 0)
        return Done::failure(ScoreBoxSheets::kNoEntries);
    // Prepared on first use, so a caller that skips PrepareJudgesBook still gets a table.
    if (!work_)
        PrepareJudgesBook();
    const dbf::Table* results = nullptr;
    // Results are used only when wanted and when the file already exists. Otherwise results stays
    // null and the scoring columns print blank.
    if (resultsWanted_) {
        const int show = data_.currentShowNumber();
        // Results exist once a class has been loaded for scoring; the book
        // never makes the file.
        if (QFileInfo::exists(data_.root().tableFile(TableSchemas::Results(), show))) {
            data_.OpenResults(show);
            results = data_.Results();
        }
    }
    // count grows by the number appendEntries returns and is never reset here. The caller decides
    // whether it covers one class or several.
    count += work_->appendEntries(
        trial_, classKey.trimmed(), [&](dbf::Table& row, const dbf::RecordView& entry) {
            // Fills each new work row from the dog's result. With no results, or no result under
            // the key, the row keeps its blank scoring columns.
            if (!results)
                return;
            const auto found = results->findRecord(
                "REGKEY", ResultKeys::byRegistration(trial_, classKey,
                                                     QString::fromStdString(entry.raw("reg")))
                              .toStdString());
            if (!found)
                return;
            const dbf::RecordView result = results->record(*found);
            // Display fields are copied as raw text, the srt_ sort fields as numbers, and the
            // result's place goes into placing.
            for (const char* copied : {"runtime", "score", "points_off"})
                row.setText(copied, result.raw(copied));
            for (const char* copied : {"srt_score", "srt_time", "srt_tie"})
                row.setNumber(copied, result.number(copied));
            row.setText("placing", result.raw("place"));
        });
    return Done::success();
}

void JudgesBook::PadJudgesBookClass(int count, const QString& classKey, int trial)
{
    if (!work_)
        PrepareJudgesBook();
    // The number of filler lines comes from RallyWorkTable::judgesBookFillers, worked from the
    // class's count.
    work_->appendFillers(trial, classKey.trimmed(), RallyWorkTable::judgesBookFillers(count));
}

ReportPages JudgesBook::PrintJudgesBook()
{
    if (!work_)
        PrepareJudgesBook();
    // The rows are taken before the work table is released, so the next call prepares a fresh one.
    const auto rows = work_->rows();
    work_.reset();
    return ReportLayout::layout(report(rows, RallyReportTexts::lookUp(data_, *rows)));
}

std::array<QString, 4> JudgesBook::placeArmbands(std::span<const ReportRow> rows)
{
    std::array<QString, 4> places;
    for (const ReportRow& row : rows) {
        // Placing text that is not a number gives 0 and is ignored. Only places 1 to 4 fill a box,
        // and a later row with the same place overwrites an earlier one.
        const int place = row.text(QStringLiteral("placing")).toInt();
        if (place >= 1 && place <= 4)
            places[place - 1] = row.text(QStringLiteral("armband")).trimmed();
    }
    return places;
}

Report JudgesBook::report(std::shared_ptr<const RecordSource> rows, const RallyReportTexts& texts)
{
    ReportDefinition d;
    d.title = kTitle;

    d.pageHeader.height = kPageHeader;
    d.pageHeader.elements = {
        ReportElement::text({0, 0, kWidth, 8}, ReportValue::literal(kTitle),
                            ReportFont::arial(16, true), Qt::AlignCenter),
        ReportElement::text({0, 9, 140, 7},
                            ReportValue::literal(QStringLiteral("Name Of Club: ") + texts.clubName),
                            ReportFont::arial(10, true)),
        ReportElement::text({140, 9, kWidth - 140, 7}, ReportValue::pageOfPages(),
                            ReportFont::arial(10, true), Qt::AlignRight | Qt::AlignVCenter)};

    ReportGroup trial;
    trial.name = trial.keyField = QStringLiteral("trial");
    trial.startNewPage = true;
    trial.reprintHeaderOnNewPage = true;
    trial.header.height = kTrialHeader;
    trial.header.elements = {boldText({0, 0, 40, 7},
                                      [](const ReportContext& c) {
                                          return QStringLiteral("Trial # ") + c.text("trial");
                                      }),
                             boldText({40, 0, 120, 7},
                                      [texts](const ReportContext& c) {
                                          return QStringLiteral("Event #: ") + texts.eventNumber(c);
                                      }),
                             boldText({0, 7, 160, 7}, [texts](const ReportContext& c) {
                                 return QStringLiteral("Date: ") + texts.date(c);
                             })};

    // The judge heads each class: a trial's classes may have judges of their own.
    ReportGroup cls;
    cls.name = cls.keyField = QStringLiteral("db_key");
    cls.startNewPage = true;
    // Page numbers restart at each class, so each class's pages are numbered from one.
    cls.restartPageNumbers = true;
    cls.reprintHeaderOnNewPage = true;
    cls.header.height = kClassHeader;
    cls.header.elements = {boldText({0, 0, kWidth, 7},
                                    [texts](const ReportContext& c) {
                                        return QStringLiteral("Judge: ") + texts.judge(c);
                                    }),
                           boldText(
                               {0, 7, kWidth, 7.4},
                               [texts](const ReportContext& c) {
                                   return QStringLiteral("Class: ") + texts.className(c);
                               },
                               12)};
    double x = 0;
    for (const Column& column : columns()) {
        // The column headings sit on the last row of the class header, below the judge and class
        // lines.
        cls.header.elements << ReportElement::cell({x, kClassHeader - kRow, column.width, kRow},
                                                   ReportValue::literal(column.heading),
                                                   ReportFont::arial(10, true));
        x += column.width;
    }

    cls.footer.height = kClassFooter;
    static const QStringList placeLabels{QStringLiteral("1st Place"), QStringLiteral("2nd Place"),
                                         QStringLiteral("3rd Place"), QStringLiteral("4th Place")};
    for (int place = 0; place < 4; ++place) {
        // The footer is split into four 50.8 mm parts, each with a 20 mm label and then a 28 mm
        // armband box.
        const double left = place * kWidth / 4;
        cls.footer.elements << ReportElement::text({left, 2, 20, 12},
                                                   ReportValue::literal(placeLabels[place]),
                                                   ReportFont::arial(8, true))
                            << ReportElement::cell(
                                   {left + 20, 2, 28, 12},
                                   ReportValue::computed([place](const ReportContext& c) {
                                       // groupRows gives the rows of the class being closed, so
                                       // each box shows the armband with that placing in this
                                       // class.
                                       return placeArmbands(c.groupRows())[place];
                                   }),
                                   ReportFont::arial(12, true), Qt::AlignCenter);
    }
    const ReportFont label = ReportFont::arial(10, true);
    cls.footer.elements
        << ReportElement::text({0, 17, 28, 6},
                               ReportValue::literal(QStringLiteral("Time Started: ")), label)
        << ReportElement::ruledLine({28, 22.5, 95, 22.5})
        << ReportElement::text({105, 17, 30, 6},
                               ReportValue::literal(QStringLiteral("Time Finished: ")), label)
        << ReportElement::ruledLine({135, 22.5, kWidth, 22.5})
        << ReportElement::text({0, 25, 38, 6},
                               ReportValue::literal(QStringLiteral("Judge's Signature:  ")), label)
        << ReportElement::ruledLine({38, 30.5, 140, 30.5});
    d.groups = {trial, cls};

    d.detail.height = kRow;
    x = 0;
    for (const Column& column : columns()) {
        // The armband column is computed by printedArmband; the other columns print their fields
        // as they are.
        ReportValue value = column.field.isEmpty() ? ReportValue::computed(printedArmband)
                                                   : ReportValue::field(column.field);
        d.detail.elements << ReportElement::cell({x, 0, column.width, kRow}, std::move(value));
        x += column.width;
    }
    return {d, std::move(rows)};
}

Result<ReportPages> printJudgesBook(Tdmod& data, int trial, const QStringList& classKeys,
                                    bool results)
{
    // An empty selection fails before any table is touched.
    if (classKeys.isEmpty())
        return Result<ReportPages>::failure(ScoreBoxSheets::kNoClassesSelected);
    JudgesBook book(data);
    book.setTrial(trial);
    book.setResultsWanted(results);
    book.PrepareJudgesBook();
    for (const QString& key : classKeys) {
        // Each class starts from a count of 0, so its padding depends only on its own dogs.
        int dogs = 0;
        // The first class that fails ends the run with its message, and the rows already filled
        // are dropped along with the book.
        if (const Done filled = book.FillJudgesBookClass(key, dogs); !filled)
            return Result<ReportPages>::failure(filled.message());
        book.PadJudgesBookClass(dogs, key, trial);
    }
    // Printing releases the work table, so this book cannot be printed again without filling it
    // anew.
    return book.PrintJudgesBook();
}
