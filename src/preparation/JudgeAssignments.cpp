/*
 * Reads and edits the current show's judge assignments in the show-judges table, one record for
 * each trial, judge number and class. A record without a class keeps a judge listed for a trial.
 * The constructor opens the show-judges, judges and classes tables, and every other method then
 * uses them. Reading methods walk the judgekey order and filter by trial and judge. The writing
 * methods that take several steps run inside a Transaction and commit only at the end.
 */
#include "preparation/JudgeAssignments.h"

#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/TextRules.h"
#include "storage/Transaction.h"

#include "dbf/Table.h"

#include <algorithm>

using RecordValues::raw;
using RecordValues::text;

namespace
{

// Trial numbers are stored as text, so every comparison and write uses this one form.
QString trialText(int trial)
{
    return QString::number(trial);
}

// A live record of this trial and judge; the judge number is compared as stored, without trimming.
bool ofJudge(const dbf::RecordView& record, int trial, const QString& judgeNumber)
{
    return !record.deleted() && text(record, "trialnum") == trialText(trial) &&
           text(record, "judgenum") == judgeNumber;
}

// The section is cut or padded to exactly nine characters, and five spaces follow, so the class
// names after it line up.
QString sectionColumn(const dbf::RecordView& record)
{
    return raw(record, "section").leftJustified(9, u' ', true) + QStringLiteral("     ");
}

} // namespace

JudgeAssignments::JudgeAssignments(Tdmod& data) : data_(data)
{
    data_.OpenShowJudges(data_.currentShowNumber());
    data_.OpenJudges();
    data_.OpenClasses();
}

// Lists each judge of the trial once, in the judgekey order of their first record. Empty judge
// numbers are skipped, and a number already found is caught by a search over the list so far.
std::vector<JudgeAssignments::Judge> JudgeAssignments::judgesOf(int trial) const
{
    const dbf::Table& assignments = *data_.ShwJudges();
    const dbf::Table& judges = *data_.Judges();
    std::vector<Judge> found;
    for (std::uint32_t recno : assignments.recordsInOrder("judgekey")) {
        const dbf::RecordView record = assignments.record(recno);
        if (record.deleted() || text(record, "trialnum") != trialText(trial))
            continue;
        const QString number = text(record, "judgenum");
        if (number.isEmpty() ||
            std::ranges::any_of(found, [&](const Judge& j) { return j.number == number; }))
            continue;
        // A number the judges table does not know is not listed.
        if (const auto judge = judges.seekRecord("JUDGNUM", number.toStdString())) {
            const dbf::RecordView person = judges.record(*judge);
            found.push_back({number, text(person, "last").trimmed() + QStringLiteral(", ") +
                                         text(person, "first").trimmed()});
        }
    }
    return found;
}

// One line for each class of the judge in the trial: the section column, then the name. The
// judge's record without a class has an empty name and gives no line.
QStringList JudgeAssignments::classLinesOf(int trial, const QString& judgeNumber) const
{
    const dbf::Table& assignments = *data_.ShwJudges();
    QStringList lines;
    for (std::uint32_t recno : assignments.recordsInOrder("judgekey")) {
        const dbf::RecordView record = assignments.record(recno);
        const QString name = text(record, "classname").trimmed();
        if (ofJudge(record, trial, judgeNumber) && !name.isEmpty())
            lines << sectionColumn(record) + name;
    }
    return lines;
}

// The same walk as classLinesOf, giving the class keys, so both lists come in the same order.
QStringList JudgeAssignments::classKeysOf(int trial, const QString& judgeNumber) const
{
    const dbf::Table& assignments = *data_.ShwJudges();
    QStringList keys;
    for (std::uint32_t recno : assignments.recordsInOrder("judgekey")) {
        const dbf::RecordView record = assignments.record(recno);
        const QString key = text(record, "db_key").trimmed();
        if (ofJudge(record, trial, judgeNumber) && !key.isEmpty())
            keys << key;
    }
    return keys;
}

// The classes offered in a trial come from the offered flags of each section in the show dates
// record. A missing record, or a trial outside 1 to maxTrials, gives an empty list.
std::vector<JudgeAssignments::OfferedClass> JudgeAssignments::offeredClasses(int trial) const
{
    std::vector<OfferedClass> offered;
    const auto showDates = data_.showDatesRecord();
    if (!showDates || trial < 1 || trial > ClassCodes::maxTrials)
        return offered;
    const dbf::Table& classes = *data_.ShowClasses();
    for (ClassCodes::Section section :
         {ClassCodes::Section::Obedience, ClassCodes::Section::Rally}) {
        for (const QString& flag : ClassCodes::offeredFlagNames(section, trial)) {
            if (!showDates->logical(flag.toStdString()))
                continue;
            const QString code = flag.mid(2).toUpper(); // "t1opn" gives "OPN"
            // Each set flag scans the whole class table, so several class records with the same
            // selkey each give an entry.
            for (std::uint32_t r = 1; r <= classes.recordCount(); ++r) {
                const dbf::RecordView cls = classes.record(r);
                if (text(cls, "selkey").trimmed() != code)
                    continue;
                const QString key = text(cls, "db_key").trimmed();
                offered.push_back(
                    {sectionColumn(cls) +
                         data_.ClassNameForField("t" + trialText(trial) + key).trimmed(),
                     key});
            }
        }
    }
    return offered;
}

// Every live judge in the judges table, sorted by name with the locale's collation rather than by
// code points.
std::vector<JudgeAssignments::Judge> JudgeAssignments::judgesToPick() const
{
    const dbf::Table& judges = *data_.Judges();
    std::vector<Judge> all;
    for (std::uint32_t r = 1; r <= judges.recordCount(); ++r) {
        const dbf::RecordView judge = judges.record(r);
        if (judge.deleted())
            continue;
        // The judge number is read as an integer and padded with zeros to five places, so the
        // numbers have one width.
        all.push_back({TextRules::ZeroPad(TextRules::IdToInt(text(judge, "judgenum")), 5),
                       text(judge, "last").trimmed() + QStringLiteral(", ") +
                           text(judge, "first").trimmed()});
    }
    std::ranges::sort(all, [](const Judge& a, const Judge& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return all;
}

// Appends one assignment record. With an empty class key, the record holds only the show, trial
// and judge. A key is looked up through the DBKEY tag, and the found record's own db_key must
// match it, ignoring case and surrounding blanks. Otherwise the result is false and nothing is
// written.
bool JudgeAssignments::appendRecord(int trial, const QString& judgeNumber, const QString& classKey)
{
    dbf::Table& assignments = *data_.ShwJudges();
    std::optional<dbf::RecordView> cls;
    if (!classKey.isEmpty()) {
        const auto found =
            data_.ShowClasses()->findRecord("DBKEY", classKey.toUpper().toStdString());
        if (!found || text(data_.ShowClasses()->record(*found), "db_key").trimmed().toUpper() !=
                          classKey.trimmed().toUpper())
            return false; // a class the class table does not know
        cls = data_.ShowClasses()->record(*found);
    }
    assignments.append();
    assignments.setNumber("show_num", data_.currentShowNumber());
    assignments.setText("trialnum", trialText(trial).toStdString());
    assignments.setText("judgenum", judgeNumber.toStdString());
    if (cls) {
        // Section, name and key are copied raw from the class record, so the stored fields equal
        // the class table's.
        assignments.setText("section", cls->raw("section"));
        assignments.setText("classname", cls->raw("classname"));
        assignments.setText("db_key", cls->raw("db_key"));
    }
    assignments.post();
    return true;
}

// Writes the record without a class that keeps a judge listed for the trial, even when the judge
// has no class.
void JudgeAssignments::addJudge(int trial, const QString& judgeNumber)
{
    appendRecord(trial, judgeNumber, {});
}

// Moves every record of the old judge in the trial to the new number in one transaction and
// returns how many records were changed; zero when the old judge has none.
int JudgeAssignments::replaceJudge(int trial, const QString& oldNumber, const QString& newNumber)
{
    Transaction transaction(data_.root());
    dbf::Table& assignments = *data_.ShwJudges();
    // The records are chosen first: each is renumbered exactly once, whatever
    // the two numbers' places in the tag.
    const std::vector<std::uint32_t> records = assignments.recordsInOrder(
        {}, [&](const dbf::RecordView& r) { return ofJudge(r, trial, oldNumber); });
    for (std::uint32_t recno : records) {
        assignments.go(recno);
        assignments.edit();
        assignments.setText("judgenum", newNumber.toStdString());
        assignments.post();
    }
    transaction.commit();
    return int(records.size());
}

// Marks every record of the judge in the trial deleted, scanning by physical record number. The
// table is packed only when something was marked, and the order in use before is set back at the
// end.
void JudgeAssignments::dropRecordsOf(int trial, const QString& judgeNumber)
{
    dbf::Table& assignments = *data_.ShwJudges();
    const std::string order = assignments.order();
    bool any = false;
    for (std::uint32_t r = 1; r <= assignments.recordCount(); ++r) {
        if (ofJudge(assignments.record(r), trial, judgeNumber)) {
            assignments.go(r);
            assignments.setDeleted(true);
            any = true;
        }
    }
    if (any)
        assignments.pack();
    assignments.setOrder(order);
}

// Removes all records of the judge for the trial, the classless one included, as one committed
// change.
void JudgeAssignments::removeJudge(int trial, const QString& judgeNumber)
{
    Transaction transaction(data_.root());
    dropRecordsOf(trial, judgeNumber);
    transaction.commit();
}

void JudgeAssignments::setClasses(int trial, const QString& judgeNumber,
                                  const QStringList& classKeys)
{
    // The old classes go and the new ones come as one change: a judge is
    // never left with none of them, or with both.
    Transaction transaction(data_.root());
    dropRecordsOf(trial, judgeNumber);
    bool assigned = false;
    for (const QString& key : classKeys)
        assigned = appendRecord(trial, judgeNumber, key) || assigned;
    // With no class the judge keeps a record of its own and stays listed.
    if (!assigned)
        addJudge(trial, judgeNumber);
    transaction.commit();
}
