/*
 * Reads and checks the options of a print command and collects every print job in one table.
 * PrintOptions turns option text into checked numbers, with one message form for every failure.
 * openShow opens a show's entry table for the jobs. find looks a job up by name in the table that
 * all builds once.
 */
#include "print/PrintJobs.h"

#include "storage/DataModule.h"
#include "storage/DataRoot.h"

#include <QRegularExpression>

// The option's text by name, or the fallback when it was not given.
QString PrintOptions::value(const std::string& name, const QString& fallback) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : QString::fromStdString(found->second);
}

// Start row and column default to 1 and must lie on the stock: row 1 to down, column 1 to across.
Result<LabelPosition> PrintOptions::labelStart(const LabelStock& stock) const
{
    const Result<int> row = wholeNumber("--start-row", value("--start-row", "1"), 1, stock.down);
    if (!row)
        return Result<LabelPosition>::failure(row.message());
    const Result<int> column =
        wholeNumber("--start-col", value("--start-col", "1"), 1, stock.across);
    if (!column)
        return Result<LabelPosition>::failure(column.message());
    return LabelPosition{*row, *column};
}

// Only one to nine ASCII digits pass, so signs, blanks and decimals fail, and nine digits stay
// within int. Example: "07" gives 7, while "-1", "" and "1.5" fail with the range in the message.
Result<int> PrintOptions::wholeNumber(const std::string& option, const QString& text, int lowest,
                                      int highest)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const bool isNumber = digits.match(text).hasMatch();
    const int number = isNumber ? text.toInt() : 0;
    if (!isNumber || number < lowest || number > highest)
        return Result<int>::failure(QStringLiteral("%1: %2 is not a whole number from %3 to %4")
                                        .arg(QString::fromStdString(option), text)
                                        .arg(lowest)
                                        .arg(highest));
    return number;
}

// --show must be given and must be from 1 to the root's highest show number.
Result<int> PrintOptions::showNumber(const std::string& job) const
{
    if (!given("--show"))
        return Result<int>::failure(QString::fromStdString("print " + job) +
                                    QStringLiteral(": --show N is required"));
    return wholeNumber("--show", value("--show", {}), 1, DataRoot::kHighestShowNumber);
}

namespace PrintJobs
{

// An empty file name from the root means the show has no entry table; that case and a failed open
// each get their own message.
Done openShow(Tdmod& data, int show)
{
    const QString file = data.root().showEntryFile(show);
    if (file.isEmpty())
        return Done::failure(QStringLiteral("show %1 has no entry table").arg(show));
    if (!data.OpenShowFile(file))
        return Done::failure(QStringLiteral("show %1 could not be opened").arg(show));
    return Done::success();
}

const std::vector<PrintJob>& all()
{
    // Built once on first use and kept, the groups appended in this order, so find returns the
    // earliest job when two share a name.
    static const std::vector<PrintJob> jobs = [] {
        std::vector<PrintJob> list = masterPrintJobs();
        for (PrintJob& job : setupPrintJobs())
            list.push_back(std::move(job));
        for (PrintJob& job : preparationPrintJobs())
            list.push_back(std::move(job));
        for (PrintJob& job : trialDayPrintJobs())
            list.push_back(std::move(job));
        for (PrintJob& job : scoringPrintJobs())
            list.push_back(std::move(job));
        for (PrintJob& job : awardPrintJobs())
            list.push_back(std::move(job));
        for (PrintJob& job : reportPrintJobs())
            list.push_back(std::move(job));
        for (PrintJob& job : labelPrintJobs())
            list.push_back(std::move(job));
        for (PrintJob& job : slipPrintJobs())
            list.push_back(std::move(job));
        for (PrintJob& job : mailingListPrintJobs())
            list.push_back(std::move(job));
        return list;
    }();
    return jobs;
}

// A linear search by exact name; an unknown name gives nullptr.
const PrintJob* find(const std::string& name)
{
    for (const PrintJob& job : all())
        if (job.name == name)
            return &job;
    return nullptr;
}

} // namespace PrintJobs
