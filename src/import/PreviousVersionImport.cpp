/*
 * Copies the old program's dog, owner, judge and mailing-list files into the open tables, then
 * seeds the show numbering from its show dates file, all inside one transaction. run walks
 * sources() in order and opens each checked target through targetOf. It asks before adding to a
 * table that already holds records, and appends through a filter that drops any record whose keyOf
 * key is already held. Once the tables are done, it reads the old show dates only when the current
 * show dates table is empty. The text helpers at the end build the messages run and its callers
 * show.
 */
#include "import/PreviousVersionImport.h"

#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/TextRules.h"
#include "storage/Transaction.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace PreviousVersionImport
{

namespace
{

using RecordValues::text;

// What makes a record the same as one the target holds.
QString keyOf(const dbf::RecordView& record, const QStringList& fields)
{
    // Each field is trimmed and upper-cased and the parts are joined with newlines, so " ab12 "
    // and "AB12" match. A mailing key compares last, first, address and zip together, and the
    // newline keeps the field boundaries apart.
    QStringList parts;
    for (const QString& field : fields) {
        // An old file without the field reads it as blank, as append-from
        // leaves it blank.
        QString value;
        try {
            value = text(record, field.toStdString()).trimmed().toUpper();
        } catch (const dbf::Error&) {
        }
        parts << value;
    }
    return parts.join(u'\n');
}

struct Target {
    dbf::Table* (*open)(Tdmod& data);
    QStringList keyFields;
};

// source is the index into sources(): 0 is dogs, 1 owners, 2 judges, and any other value the
// mailing list. Each open function opens its table before handing back the pointer.
Target targetOf(int source)
{
    switch (source) {
    case 0:
        return {[](Tdmod& d) {
                    d.OpenDogs();
                    return d.Dogs();
                },
                {"reg"}};
    case 1:
        return {[](Tdmod& d) {
                    d.OpenOwners();
                    return d.Owners();
                },
                {"owner_id"}};
    case 2:
        return {[](Tdmod& d) {
                    d.OpenJudges();
                    return d.Judges();
                },
                {"judgenum"}};
    default:
        return {[](Tdmod& d) {
                    d.OpenMail();
                    return d.Mail();
                },
                {"last", "first", "address", "zip"}};
    }
}

// The highest show number of the old show dates file: its first field, read
// as a whole number, of every record, deleted ones included.
int highestShowNumber(const QString& path)
{
    const auto old = dbf::Table::open(path.toStdString(), dbf::Table::Access::ReadOnly);
    int highest = 0;
    // If the first fields read as 12, 7 and 9, the result is 12, and run then reports 13 as the
    // next show.
    for (std::uint32_t r = 1; r <= old->recordCount(); ++r)
        highest = std::max(
            highest, TextRules::IdToInt(QString::fromStdString(old->record(r).text(1)).trimmed()));
    return highest;
}

} // namespace

const QList<Source>& sources()
{
    static const QList<Source> list{{"Dog Master", "dogmaster2.dbf"},
                                    {"Owners", "owners2.dbf"},
                                    {"Judges", "judges2.dbf"},
                                    {"Mailing", "maildb2.dbf"}};
    return list;
}

Outcome run(Tdmod& data, const QString& folder, const QList<bool>& checked,
            const std::function<void(const QString&)>& processing)
{
    const QDir dir(folder);
    Outcome outcome;
    // Every table of the import, or none: a table that holds records is left
    // out by the next run, so half an import could never be completed.
    Transaction transaction(data.root());
    for (int i = 0; i < sources().size(); ++i) {
        // checked is matched to sources() by position, so a shorter list leaves the remaining
        // sources unchecked.
        if (i >= checked.size() || !checked[i])
            continue;
        const Source& source = sources()[i];
        TableOutcome table{source.caption};
        const QString path = dir.filePath(source.file);
        if (processing)
            processing("Processing " + source.file);
        // A missing file is reported and still added to the outcome with found false, so the
        // outcome lists every checked table.
        if (!QFileInfo::exists(path)) {
            data.messages().inform(missingText(source.file));
            outcome.tables << table;
            continue;
        }
        table.found = true;
        const Target target = targetOf(i);
        dbf::Table& into = *target.open(data);
        if (into.recordCount() > 0) {
            const QChar answer =
                data.messages().ask({notEmptyQuestion(source.caption, int(into.recordCount())),
                                     "No Yes",
                                     MessageKind::Question,
                                     {},
                                     u'N'});
            // Any answer but Y, including the default N, leaves the table untouched and marks it
            // leftOut.
            if (answer != u'Y') {
                table.leftOut = true;
                outcome.tables << table;
                continue;
            }
        }
        QSet<QString> held;
        // The keys come from every record number in the target, with no test of the deleted mark,
        // so a deleted record's key still blocks a matching old record.
        for (std::uint32_t r = 1; r <= into.recordCount(); ++r)
            held.insert(keyOf(into.record(r), target.keyFields));
        int skipped = 0;
        const std::uint32_t before = into.recordCount();
        into.appendFrom(path.toStdString(), [&](const dbf::RecordView& old) {
            const QString key = keyOf(old, target.keyFields);
            if (held.contains(key)) {
                ++skipped;
                return false;
            }
            // Adding each accepted key also keeps duplicates within the old file out. A second old
            // record with the same registration number is skipped just like one the target held.
            held.insert(key);
            return true;
        });
        into.flush();
        // added is measured from the record count before and after, not counted in the filter, so
        // it reflects what appendFrom wrote.
        table.added = int(into.recordCount() - before);
        table.skipped = skipped;
        outcome.tables << table;
    }

    data.OpenShowDates();
    dbf::Table& dates = *data.ShowDates();
    // Seeding happens only into an empty show dates table and only when the old file exists;
    // otherwise nextShow stays empty.
    if (dates.recordCount() == 0) {
        if (processing)
            processing("Obtaining Highest Show # from " + kShowDatesFile);
        const QString path = dir.filePath(kShowDatesFile);
        if (QFileInfo::exists(path)) {
            const int highest = highestShowNumber(path);
            dates.append();
            dates.setNumber("show_num", highest);
            dates.post();
            outcome.nextShow = highest + 1;
        }
    }
    // The commit comes after both the tables and the show dates record, so all of them share the
    // one transaction.
    transaction.commit();
    return outcome;
}

QString addedText(int added)
{
    return "Recs Added = " + QString::number(added);
}

QString nextShowText(int number)
{
    return "Your Next Show will be Show # " + QString::number(number);
}

QString missingText(const QString& file)
{
    return "Unable to find the [" + file + "] in the specified folder.  No Records Added.";
}

QString notEmptyQuestion(const QString& caption, int records)
{
    return caption + " holds " + QString::number(records) +
           " records already.;Records whose key it holds already are skipped.;Import into it?";
}

} // namespace PreviousVersionImport
