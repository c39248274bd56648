/*
 * Loads one class of one trial into the show's results table, saves its scores through the class
 * rules, ranks and places its dogs, and finds a dog in it. LoadedClass::of fixes the stored key
 * and link layout, and load adds the scoring rules, appends missing records and leaves the table
 * filtered to the class in armband order. install hooks the rules onto every post, while Placings
 * and ResultsFind read the same records through LoadedClass::holds.
 */
#include "trialday/ResultsClass.h"

#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

#include <algorithm>

using ClassCodes::Section;
using RecordValues::text;
using ScoreNormalisation::ScoreFields;

namespace
{

// Gives the std::string form the dbf calls take; toStdString encodes as UTF-8.
std::string utf8(const QString& s)
{
    return s.toStdString();
}

// The link-code column of the classes whose dogs run together. The score is
// typed on the first partner only, so the grid keeps partners side by side.
void setLayout(LoadedClass& cls)
{
    // The stored key is padded to six, so it is trimmed first: "RNPR  " becomes "RNPR" and matches
    // below. Every class starts on the DBKEY armband order with no link column, and only the cases
    // below change that.
    const QString key = cls.key.trimmed();
    cls.armbandTag = "DBKEY";
    // For obedience only the third letter counts, so "ONBR" picks brace and "ONTM" team; a key
    // shorter than three letters keeps the plain layout.
    if (cls.section == Section::Obedience) {
        if (key.size() > 2 && key[2] == u'B')
            cls.codeField = "bracecode", cls.codeTitle = "Brace", cls.armbandTag = "BRACE";
        else if (key.size() > 2 && key[2] == u'T')
            cls.codeField = "teamcode", cls.codeTitle = "Team", cls.armbandTag = "TEAM";
        return;
    }
    if (key == u"RNTM")
        cls.codeField = "rtmcode", cls.codeTitle = "TeamCode", cls.armbandTag = "RTEAM";
    else if (key == u"RNPR")
        cls.codeField = "pairscode", cls.codeTitle = "PairsCode", cls.armbandTag = "PAIRS";
    else if (key == u"RNCTM")
        cls.codeField = "rctmcode", cls.codeTitle = "CTeamCode", cls.armbandTag = "CTEAM";
}

// The entry's link code copied for its class, when the class links dogs.
const char* linkFieldOf(const QString& key)
{
    // The returned field is copied from the entry into each new results record; nullptr means the
    // class links no dogs and nothing is copied.
    const QString k = key.trimmed();
    if (k == u"ONBR")
        return "bracecode";
    if (k == u"ONTM")
        return "teamcode";
    if (k == u"RNPR")
        return "pairscode";
    if (k == u"RNTM")
        return "rtmcode";
    if (k == u"RNCTM")
        return "rctmcode";
    return nullptr;
}

} // namespace

LoadedClass LoadedClass::of(Section section, int trial, const QString& classKey)
{
    LoadedClass cls;
    cls.section = section;
    cls.trial = trial;
    // Upper case, cut and blank-padded to six, so "rnpr" and " RNPR " both become "RNPR  ", the
    // form holds and keyHead compare against.
    cls.key = classKey.trimmed().toUpper().leftJustified(6, u' ', true);
    setLayout(cls);
    return cls;
}

QString LoadedClass::keyHead() const
{
    return QString::number(trial) + key;
}

bool LoadedClass::holds(const dbf::RecordView& record) const
{
    // Compares raw field text, so the trial must be stored as the bare number and db_key as the
    // padded key, as load writes them; deleted records never count.
    return !record.deleted() && record.raw("trial") == utf8(QString::number(trial)) &&
           record.raw("db_key") == utf8(key);
}

std::string LoadedClass::placingsTag() const
{
    return section == Section::Obedience ? "OBSCORE" : "RASCORE";
}

namespace ResultsClassLoad
{

Result<LoadedClass> load(Tdmod& data, Section section, int trial, const QString& classKey)
{
    LoadedClass cls = LoadedClass::of(section, trial, classKey);
    // A zero maximum refuses the class before the results table is touched; the message is shown
    // here and also carried in the failure.
    const Tdmod::ClassScore scoring = data.ClassScoring(cls.key);
    if (scoring.maxScore == 0) {
        data.messages().inform(kNoMaximum);
        return Result<LoadedClass>::failure(kNoMaximum);
    }
    cls.rules = {scoring.maxScore, scoring.canNq, scoring.qualifyingScore};

    data.OpenResults(data.currentShowNumber());
    dbf::Table& results = *data.Results();
    // Dropping an earlier class's filter lets the REGKEY lookups below see every record of the
    // show.
    results.clearFilter();
    results.setOrder("DBKEY");

    const dbf::Table& entries = *data.TzDbf1();
    const std::string flag = utf8(ClassCodes::entryFlagName(cls.key.trimmed(), trial));
    const char* linkField = linkFieldOf(cls.key);
    const QString head = cls.keyHead();
    QString sortKey;
    int added = 0;
    // When the entries table has no flag field for this class and trial, nothing is added and the
    // class loads with the records it already has.
    if (entries.fieldIndex(flag) >= 0) {
        for (std::uint32_t recno = 1; recno <= entries.recordCount(); ++recno) {
            const dbf::RecordView entry = entries.record(recno);
            if (entry.deleted() || !entry.logical(flag))
                continue;
            const std::string reg = entry.raw("reg");
            // An entry that already has a record for this trial and class is skipped, which keeps
            // typed scores and makes a reload add only new entries.
            if (results.findRecord("REGKEY", utf8(head) + reg))
                continue;
            // The sort key is asked for once, on the first entry that needs a record, and shared
            // by every record added.
            if (sortKey.isEmpty())
                sortKey = data.SortKeyForField(QString::fromStdString(flag));
            // Each new record starts from a blank buffer and is queued; the queue is appended
            // once, after the loop.
            results.blankBuffer();
            results.setNumber("shownum", data.currentShowNumber());
            results.setText("trial", utf8(QString::number(trial)));
            results.setText("db_key", utf8(cls.key));
            results.setText("reg", reg);
            results.setText("breed", entry.raw("breed"));
            results.setText("armband", entry.raw("arm"));
            if (linkField)
                results.setText(linkField, entry.raw(linkField));
            results.setText("srtkey", utf8(sortKey));
            results.setText("ownerid", entry.raw("owner_id"));
            results.setText("handler", entry.raw("handler"));
            results.setText("mixed", "N");
            if (section == Section::Obedience)
                results.setLogical("junior", !entry.text("junior_id").empty());
            results.queueRecord();
            ++added;
        }
    }
    if (added > 0)
        results.appendQueued();

    // The filter holds its own copy of cls. The grid opens on the class's armband order at its
    // first record, and dogs counts old and new records together.
    results.setFilter([cls](const dbf::RecordView& record) { return cls.holds(record); });
    results.setOrder(cls.armbandTag);
    results.first();
    cls.dogs = int(results.visibleCount());
    return cls;
}

} // namespace ResultsClassLoad

namespace ResultsSaving
{

ScoreFields fieldsOf(const dbf::Table& buffer)
{
    return {text(buffer, "score"),      text(buffer, "tie"),        text(buffer, "nq"),
            text(buffer, "runtime"),    text(buffer, "points_off"), text(buffer, "place"),
            buffer.number("srt_score"), buffer.number("srt_tie"),   buffer.number("srt_time")};
}

ScoreFields fieldsOf(const dbf::RecordView& record)
{
    return {text(record, "score"),      text(record, "tie"),        text(record, "nq"),
            text(record, "runtime"),    text(record, "points_off"), text(record, "place"),
            record.number("srt_score"), record.number("srt_tie"),   record.number("srt_time")};
}

void write(dbf::Table& buffer, const ScoreFields& f)
{
    buffer.setText("score", utf8(f.score));
    buffer.setText("tie", utf8(f.tie));
    buffer.setText("nq", utf8(f.nq));
    buffer.setText("runtime", utf8(f.runtime));
    buffer.setText("points_off", utf8(f.pointsOff));
    buffer.setText("place", utf8(f.place));
    buffer.setNumber("srt_score", f.srtScore);
    buffer.setNumber("srt_tie", f.srtTie);
    buffer.setNumber("srt_time", f.srtTime);
}

void install(dbf::Table& results, const LoadedClass& cls, Messages& messages)
{
    // cls is copied into the hook, so its rules stay in force after the caller's value is gone;
    // messages is held by reference and must outlive the hook until remove.
    results.setBeforePost([cls, &messages](dbf::Table& table) {
        ScoreFields row = fieldsOf(table);
        // Editing an existing record compares with its stored values; on an append there are none,
        // so the buffer serves as both row and stored.
        const ScoreFields stored = table.state() == dbf::Table::State::Edit && table.recno() > 0
                                       ? fieldsOf(table.record(table.recno()))
                                       : row;
        // The rules may change row, and the changed row is written back before the post goes on;
        // rally rules also get the armband.
        const QStringList said =
            cls.section == Section::Obedience
                ? ScoreNormalisation::obedience(row, stored, cls.rules)
                : ScoreNormalisation::rally(row, stored, cls.rules, text(table, "armband"));
        write(table, row);
        for (const QString& message : said)
            messages.inform(message);
    });
}

void remove(dbf::Table& results)
{
    results.setBeforePost(nullptr);
}

} // namespace ResultsSaving

namespace Placings
{

std::vector<std::uint32_t> rankedRecords(const dbf::Table& results, const LoadedClass& cls)
{
    // Starts from the tag's order limited to the class's live records; the stable sort keeps that
    // order for dogs equal on every number.
    std::vector<std::uint32_t> ranked = results.recordsInOrder(
        cls.placingsTag(), [&cls](const dbf::RecordView& record) { return cls.holds(record); });
    // The numbers decide, not the key text: a negative rally score would
    // otherwise sort above a zero one.
    struct Keys {
        double score, time, tie;
    };
    std::vector<std::pair<Keys, std::uint32_t>> keyed;
    keyed.reserve(ranked.size());
    // Obedience gets a time of zero for every dog, so equal scores go straight to the tie mark.
    const bool rally = cls.section == Section::Rally;
    for (std::uint32_t recno : ranked) {
        const dbf::RecordView r = results.record(recno);
        keyed.push_back(
            {{r.number("srt_score"), rally ? r.number("srt_time") : 0, r.number("srt_tie")},
             recno});
    }
    // Every key ranks largest first: two rally dogs on 98 with srt_time 5 and 3 rank the 5 first,
    // and on equal srt_time the higher srt_tie leads.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.score != b.first.score)
            return a.first.score > b.first.score;
        if (a.first.time != b.first.time)
            return a.first.time > b.first.time;
        return a.first.tie > b.first.tie;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        ranked[i] = keyed[i].second;
    return ranked;
}

std::vector<std::uint32_t> CalculatePlacings(dbf::Table& results, const LoadedClass& cls)
{
    std::vector<std::uint32_t> placed;
    std::vector<std::pair<std::uint32_t, std::string>> places;
    for (std::uint32_t recno : rankedRecords(results, cls)) {
        const dbf::RecordView record = results.record(recno);
        std::string place;
        // Only a record whose nq is "Q" takes a place, until four are placed: for Q, NQ, Q, Q, Q,
        // Q the places are 1, none, 2, 3, 4, none.
        if (placed.size() < 4 && record.text("nq") == "Q") {
            placed.push_back(recno);
            place = std::to_string(placed.size());
        }
        // Only records whose place text changes are written, so a repeat run with nothing new
        // writes nothing.
        if (record.text("place") != place)
            places.emplace_back(recno, place);
    }
    // The changes are gathered first and written afterwards, with the cursor noted so it can be
    // put back.
    const std::uint32_t at = results.recno();
    for (const auto& [recno, place] : places) {
        results.go(recno);
        results.setText("place", place);
        results.writeRecord();
    }
    // The flush and cursor return happen only when something was written; a cursor at record 0 is
    // left where the writes ended.
    if (!places.empty()) {
        results.flush();
        if (at > 0)
            results.go(at);
    }
    return placed;
}

} // namespace Placings

namespace ResultsFind
{

QString label(By by)
{
    return by == By::Armband ? QStringLiteral("Armband #") : QStringLiteral("NUR #");
}

QString notFoundMessage(By by, const QString& text)
{
    return QStringLiteral("Could not find ") + label(by) + u' ' + text;
}

std::optional<std::uint32_t> find(const dbf::Table& results, const LoadedClass& cls, By by,
                                  const QString& typed)
{
    // Armbands given by Auto Assign are right-aligned, so the number is
    // compared without its blanks rather than as the head of a key.
    const QString wanted = typed.trimmed().toUpper();
    // A blank entry finds nothing rather than matching the first record.
    if (wanted.isEmpty())
        return std::nullopt;
    for (std::uint32_t recno : results.visibleRecords()) {
        const dbf::RecordView record = results.record(recno);
        if (!cls.holds(record))
            continue;
        // By armband the whole trimmed text must match, so "12" does not find "123"; by
        // registration a prefix is enough, so "ab12" finds "AB1234".
        const bool match = by == By::Armband ? text(record, "armband").trimmed().toUpper() == wanted
                                             : text(record, "reg").toUpper().startsWith(wanted);
        if (match)
            return recno;
    }
    return std::nullopt;
}

} // namespace ResultsFind
