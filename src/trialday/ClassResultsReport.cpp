/*
 * Builds the printed results list of one class. report() lays out a page header with the club,
 * trial, class name, date and column headings, plus a detail row that binds one field per column.
 * print() fills a RecordList from the chosen result records, builds the heading and passes the
 * definition to ReportLayout. Columns and field names are matched by position.
 */
#include "trialday/ClassResultsReport.h"

#include "print/RecordList.h"
#include "print/ReportLayout.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "trialday/ResultsClass.h"
#include "trialday/ScoringChoices.h"

#include "dbf/Table.h"

namespace ClassResultsReport
{

namespace
{

// Header elements span this width: the club name is centred across it, and the date ends
// right-aligned at its edge.
constexpr double kWidth = 215.9 - 2 * 6.35;
constexpr double kRow = 5.5;

struct Column {
    QString heading;
    double left;
    double width;
};

const QList<Column>& columns()
{
    // left and width are in the same units as kWidth; each column starts a little after the
    // previous one ends, for example Armband # ends at 30 and the next column starts at 32.
    static const QList<Column> list{
        {QStringLiteral("Armband #"), 0, 30},  {QStringLiteral("Brace/Team Code"), 32, 36},
        {QStringLiteral("Score"), 72, 24},     {QStringLiteral("Q/NQ"), 100, 18},
        {QStringLiteral("Tie Info"), 122, 24}, {QStringLiteral("Placing"), 150, 24}};
    return list;
}

// Must keep the same order and count as columns(): the detail loop pairs them by index, and
// print() appends each row's values in this order.
const QStringList kFields{"armband", "codes", "score", "nq", "tie", "place"};

} // namespace

Report report(std::shared_ptr<const RecordSource> rows, const Heading& heading)
{
    ReportDefinition d;
    d.title = kTitle;
    const ReportFont bold12 = ReportFont::arial(12, true);
    // Leaves room for heading rows at 0, 9 and 18 and for the rule at 24.5.
    d.pageHeader.height = 25;
    d.pageHeader.elements = {
        ReportElement::text({0, 0, kWidth, 8}, ReportValue::literal(heading.clubName),
                            ReportFont::arial(14, true), Qt::AlignCenter),
        ReportElement::text(
            {0, 9, 30, 7},
            ReportValue::literal(QStringLiteral("Trial # ") + QString::number(heading.trial)),
            bold12),
        ReportElement::text({32, 9, 100, 7},
                            ReportValue::literal(QStringLiteral("Class: ") + heading.className),
                            bold12),
        ReportElement::text({132, 9, kWidth - 132, 7}, ReportValue::literal(heading.dateText),
                            bold12, Qt::AlignRight | Qt::AlignVCenter)};
    for (const Column& column : columns())
        d.pageHeader.elements << ReportElement::text({column.left, 18, column.width, 6},
                                                     ReportValue::literal(column.heading),
                                                     ReportFont::arial(10, true));
    d.pageHeader.elements << ReportElement::ruledLine({0, 24.5, kWidth, 24.5});
    d.detail.height = kRow;
    for (int i = 0; i < columns().size(); ++i) {
        const Column& column = columns().at(i);
        d.detail.elements << ReportElement::text({column.left, 0, column.width, kRow},
                                                 ReportValue::field(kFields.at(i)),
                                                 ReportFont::arial(10));
    }
    return {d, std::move(rows)};
}

ReportPages print(Tdmod& data, const LoadedClass& cls, const std::vector<std::uint32_t>& records)
{
    auto rows = std::make_shared<RecordList>(kFields);
    for (std::uint32_t recno : records) {
        const dbf::RecordView r = data.Results()->record(recno);
        using RecordValues::raw;
        using RecordValues::text;
        // The codes column joins the raw bracecode and the teamcode text with one space.
        rows->append({text(r, "armband"), raw(r, "bracecode") + u' ' + text(r, "teamcode"),
                      text(r, "score"), text(r, "nq"), text(r, "tie"), text(r, "place")});
    }
    // The class name is looked up through the entry flag field named for the trimmed key and the
    // trial.
    const Heading heading{
        data.ReadClubName(), cls.trial,
        data.ClassNameForField(ClassCodes::entryFlagName(cls.key.trimmed(), cls.trial)).trimmed(),
        ScoringChoices::trialDateText(data, cls.trial)};
    return ReportLayout::layout(report(rows, heading));
}

} // namespace ClassResultsReport
