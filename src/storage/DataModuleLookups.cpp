/*
 * Looks up names, keys and values in the class, show dates, master, judge and catalog group tables
 * for the rest of the module and its windows. Each lookup opens its table on first use and trims
 * trailing spaces from its key. It then either finds a record through an index tag or scans the
 * records in physical order. A miss gives a fallback value, most of them after a message through
 * inform. The numbering helpers compute the next owner ID or judge number from the highest number
 * stored, and can keep a running count across many calls while an import adds owners.
 */
#include "ClassCodes.h"
#include "DataModule.h"
#include "RecordValues.h"
#include "TextRules.h"

// The lookups of the data module. None fails: an unknown key shows a message
// naming it and gives the fallback value. Each reads stored records without
// moving a cursor, so the tables stay in the order, on the record and in the
// edit a window left them in.

using RecordValues::raw;
using RecordValues::text;

namespace
{

// Removes trailing spaces only; leading spaces stay part of the key.
QString trimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

std::optional<dbf::RecordView> findIn(const dbf::Table& table, const char* tag, const QString& key)
{
    // Looks the key up through the named index tag; no match gives nothing rather than a record.
    const auto recno = table.findRecord(tag, key.toStdString());
    if (!recno)
        return std::nullopt;
    return table.record(*recno);
}

} // namespace

// --- Class table ------------------------------------------------------------

QString Tdmod::findInClasses(const char* tag, const QString& key, const char* field,
                             const QString& missingText, const QString& fallback)
{
    OpenClasses();
    // A hit returns the field with no message; a miss shows missingText and returns the fallback,
    // so callers always get a value.
    if (const auto found = findIn(*showClasses_, tag, key))
        return raw(*found, field);
    inform(missingText);
    return fallback;
}

QString Tdmod::ClassNameForField(const QString& fieldName)
{
    // Drops the first two characters of the field name and uppercases the rest; for a field named
    // XXABCDEF the key is ABCDEF.
    const QString key = trimmedRight(fieldName.mid(2).toUpper());
    return findInClasses("DBKEY", key, "classname",
                         "Unknown Class for DBKey [" + key + "] - Using UNKNOWN",
                         QStringLiteral("UNKNOWN "));
}

QString Tdmod::SortKeyForField(const QString& fieldName)
{
    // Keeps at most five characters after the first two, so for XXABCDEF the key is ABCDE, one
    // character shorter than ClassNameForField's key.
    const QString key = trimmedRight(fieldName.mid(2, 5).toUpper());
    return findInClasses("DBKEY", key, "srtkey",
                         "Unknown Sort Key for DBKey [" + key + "] - Using 999",
                         QStringLiteral("999"));
}

QString Tdmod::CatGroupForKey(const QString& classKey)
{
    const QString key = trimmedRight(classKey);
    // The key is uppercased for the search but shown in the message as given.
    return findInClasses("DBKEY", key.toUpper(), "catgroup",
                         "Unknown CatGroup for DBKey [" + key + "] - Using ZZZ",
                         QStringLiteral("ZZZ"));
}

QString Tdmod::DbKeyForSortKey(const QString& sortKey)
{
    const QString key = trimmedRight(sortKey);
    // This key is not uppercased, unlike the keys searched through DBKEY.
    return findInClasses("srtkey", key, "db_key", "Unknown DBKey for [" + key + "] - Using 99999",
                         QStringLiteral("99999"));
}

QString Tdmod::ClassNameForSortKey(const QString& sortKey)
{
    const QString key = trimmedRight(sortKey);
    return findInClasses("SRTKEY", key, "classname",
                         "Unknown Class for SrtKey [" + key + "] - Using UNKNOWN",
                         QStringLiteral("UNKNOWN "));
}

QString Tdmod::Get_ObedClassName(const QString& sortKey)
{
    OpenClasses();
    const QString key = trimmedRight(sortKey);
    // Scans every record in order instead of using a tag; the first whose srtkey text equals the
    // trimmed key wins.
    for (std::uint32_t r = 1; r <= showClasses_->recordCount(); ++r) {
        const dbf::RecordView record = showClasses_->record(r);
        if (text(record, "srtkey") == key)
            return text(record, "classname");
    }
    inform("Unknown key in Get_ObedClassName of [" + key + "];" +
           "Using -- Unknown Class -- for Description");
    return QStringLiteral("Unknown Class");
}

Tdmod::ClassScore Tdmod::ClassScoring(const QString& classKey)
{
    OpenClasses();
    const QString key = trimmedRight(classKey);
    const auto found = findIn(*showClasses_, "DBKEY", key.toUpper());
    // A miss shows a message and gives all zeros: no maximum, no NQ allowed and no qualifying
    // score.
    if (!found) {
        inform("DBKey [" + key + "] - Not found in Show Classes Database");
        return {};
    }
    return {static_cast<int>(found->number("maxscore")), found->logical("can_nq"),
            static_cast<int>(found->number("q_score"))};
}

// --- Show dates ---------------------------------------------------------------

std::optional<dbf::RecordView> Tdmod::showDatesRecord()
{
    OpenShowDates();
    // With a show number set, its record is found by the number right-aligned in five characters.
    if (showNumber_ > 0) {
        if (const auto recno = showDates_->seekRecord(
                "SHOWNUM", TextRules::RightAligned(showNumber_, 5).toStdString()))
            return showDates_->record(*recno);
    }
    // No show open yet: the record the show dates table stands on.
    if (showDates_->recno() == 0)
        return std::nullopt;
    // Also reached when the show number has no record; the cursor's record is then read, and a
    // cursor on no record, number 0, has already given nothing.
    return showDates_->record(showDates_->recno());
}

bool Tdmod::anyFlag(int first, int last)
{
    const auto record = showDatesRecord();
    if (!record)
        return false;
    // Positions count from 1. Fields in the range that are not logical are passed over, so only
    // flags decide the answer.
    for (int position = first; position <= last; ++position) {
        if (showDates_->fields()[position - 1].type == dbf::FieldType::Logical &&
            record->logical(position))
            return true;
    }
    return false;
}

bool Tdmod::ShowHasObedience()
{
    // Spans from the first obedience offered field of trial 1 to the last of trial 4; any logical
    // field between them that is true makes the answer true.
    return anyFlag(ClassCodes::OfferedFieldRange(1, ClassCodes::Section::Obedience).first,
                   ClassCodes::OfferedFieldRange(4, ClassCodes::Section::Obedience).last);
}

bool Tdmod::ShowHasRally()
{
    return anyFlag(ClassCodes::OfferedFieldRange(1, ClassCodes::Section::Rally).first,
                   ClassCodes::OfferedFieldRange(4, ClassCodes::Section::Rally).last);
}

bool Tdmod::TrialHasObedience(int trial)
{
    const auto range = ClassCodes::OfferedFieldRange(trial, ClassCodes::Section::Obedience);
    return anyFlag(range.first, range.last);
}

bool Tdmod::TrialHasRally(int trial)
{
    const auto range = ClassCodes::OfferedFieldRange(trial, ClassCodes::Section::Rally);
    return anyFlag(range.first, range.last);
}

QString Tdmod::TrialDateText(int trial)
{
    const auto record = showDatesRecord();
    if (!record || trial < 1 || trial > ClassCodes::maxTrials)
        return {};
    // Trial 2 reads the field t2_date.
    return RecordValues::dateText(record->date("t" + std::to_string(trial) + "_date"));
}

QString Tdmod::EventNumber(int trial, QChar sectionLetter)
{
    const auto record = showDatesRecord();
    if (!record || trial < 1 || trial > ClassCodes::maxTrials)
        return {};
    // Trial 3 with section letter O reads t3_o_evnum; the letter is lowercased first.
    const std::string field = "t" + std::to_string(trial) + "_" +
                              QString(sectionLetter.toLower()).toStdString() + "_evnum";
    return text(*record, field);
}

QString Tdmod::ShowDatesText()
{
    const auto record = showDatesRecord();
    if (!record)
        return {};
    const int trials = static_cast<int>(record->number("num_trials"));
    const QDate first = RecordValues::date(*record, "show_date");
    // An out-of-range count is reported and only the first date is given, so no field such as
    // t0_date or t9_date is ever named.
    if (trials < 1 || trials > ClassCodes::maxTrials) {
        // An N 1 field holds 0 to 9; a show has one to four trials.
        inform("Show # " + QString::number(int(record->number("show_num"))) +
               ": the number of trials (num_trials) is " + QString::number(trials) +
               "; a show has 1 to 4 trials");
        return TextRules::LongDateText(first);
    }
    // The last trial's date closes the range: with 2 trials t2_date is read, and when it differs
    // from show_date the text is first thru last; otherwise it is the first date alone.
    const QDate last = RecordValues::date(*record, "t" + std::to_string(trials) + "_date");
    if (first != last)
        return TextRules::LongDateText(first) + QStringLiteral(" thru ") +
               TextRules::LongDateText(last);
    return TextRules::LongDateText(first);
}

// --- Masters ------------------------------------------------------------------

QString Tdmod::DogNameForReg(const QString& reg)
{
    OpenDogs();
    const QString key = trimmedRight(reg);
    // The whole number: "AB123" must not take the name of "AB1234".
    if (const auto recno = dogs_->seekRecord("regnum", key.toUpper().toStdString()))
        return text(dogs_->record(*recno), "dog");
    // An unknown registration gives the trimmed key itself, with no message.
    return key;
}

QString Tdmod::OwnerNameForId(const QString& ownerId)
{
    OpenOwners();
    // The owner ID is searched as given, untrimmed; a miss returns Owner ID = followed by the ID,
    // with no message.
    if (const auto found = findIn(*owners_, "OWNERID", ownerId))
        return text(*found, "first") + u' ' + text(*found, "last");
    return "Owner ID = " + ownerId;
}

QString Tdmod::OwnerEmail(const QString& ownerId)
{
    OpenOwners();
    const auto found = findIn(*owners_, "ownerid", ownerId);
    // Empty when the owner is not found, with no message.
    return found ? text(*found, "email") : QString();
}

QString Tdmod::BreedShortName(const QString& breed)
{
    OpenBreeds();
    // Searched uppercased. A miss gives the breed as passed in, and an empty short name falls back
    // to the full breed_name.
    const auto found = findIn(*breeds_, "BREEDNAME", breed.toUpper());
    if (!found)
        return breed;
    const QString shortName = text(*found, "short_name");
    return shortName.isEmpty() ? text(*found, "breed_name") : shortName;
}

// The highest number of the records from `from` on, deleted ones included.
int Tdmod::highestNumber(const dbf::Table& table, const char* field, std::uint32_t from)
{
    int highest = 0;
    // Located once per table, so each record is read at its field's byte offset.
    const dbf::FieldDef& stored = table.fields()[table.fieldIndex(field)];
    for (std::uint32_t r = from; r <= table.recordCount(); ++r) {
        const dbf::RecordView record = table.record(r);
        // Numbers are stored as digits with leading zeros, and read so
        // straight from the record: a new owner is numbered over the whole
        // dog master, a hundred thousand records. Anything else is read by
        // the text-to-integer rule.
        const std::string_view bytes = record.bytes().substr(stored.offset, stored.width);
        int number = 0;
        // Up to nine characters that are all digits are read directly, so 00042 gives 42, and nine
        // digits still fit in an int. Once a non-digit appears, the number drops to 0 and the text
        // rule below decides.
        bool digits = !bytes.empty() && bytes.size() <= 9;
        for (char c : bytes) {
            digits = digits && c >= '0' && c <= '9';
            number = digits ? number * 10 + (c - '0') : 0;
        }
        if (!digits)
            number = TextRules::IdToInt(text(record, field));
        // Each number is capped at kLargestId, so one oversized value cannot push the result past
        // it.
        highest = std::max(highest, std::min(number, TextRules::kLargestId));
    }
    return highest;
}

// The highest number over every record, deleted ones included, plus one.
Result<QString> Tdmod::nextNumber(const std::vector<const dbf::Table*>& tables, const char* field,
                                  const QString& what)
{
    int highest = 0;
    // Every table is read from record 1.
    for (const dbf::Table* t : tables)
        highest = std::max(highest, highestNumber(*t, field, 1));
    return numberAfter(highest, what);
}

Result<QString> Tdmod::numberAfter(int highest, const QString& what)
{
    // At kLargestId or more the next number would need six digits, so a failure message is
    // returned instead. Otherwise the result is zero-padded to five: a highest of 41 gives 00042.
    if (highest >= TextRules::kLargestId)
        return Result<QString>::failure("Cannot create a new " + what + ": " + what +
                                        "s are five digits and 99999 is already in use.");
    return TextRules::ZeroPad(highest + 1, 5);
}

Result<QString> Tdmod::NextOwnerId()
{
    OpenOwners();
    OpenDogs();
    // Dogs keep their owner's ID after the owner is packed away or the owners
    // table is emptied; a new owner must not take it over.
    const QString what = QStringLiteral("owner ID");
    // Outside a numbering run, both tables are read whole on each call. The ID is not reserved:
    // two calls with no record added give the same ID.
    if (!ownerNumbering_)
        return nextNumber({owners_.get(), dogs_.get()}, "owner_id", what);
    OwnerNumbering& counted = *ownerNumbering_;
    // Only records past those counted last time are read, and the running highest never drops.
    // With 500 owners and 90000 dogs already counted, a call after one owner was added reads owner
    // 501 and no dog records.
    counted.highest =
        std::max({counted.highest, highestNumber(*owners_, "owner_id", counted.owners + 1),
                  highestNumber(*dogs_, "owner_id", counted.dogs + 1)});
    counted.owners = owners_->recordCount();
    counted.dogs = dogs_->recordCount();
    return numberAfter(counted.highest, what);
}

void Tdmod::beginOwnerNumbering()
{
    OpenOwners();
    OpenDogs();
    // Counts start at zero, so the first NextOwnerId of the run reads both tables whole.
    ownerNumbering_ = OwnerNumbering{0, 0, 0};
}

void Tdmod::endOwnerNumbering()
{
    ownerNumbering_.reset();
}

Result<QString> Tdmod::NextJudgeNumber()
{
    OpenJudges();
    return nextNumber({judges_.get()}, "judgenum", QStringLiteral("judge number"));
}

// --- Judges and catalog groups ------------------------------------------------

QString Tdmod::judgeName(const QString& key)
{
    OpenShowJudges(showNumber_);
    QString number;
    // Stops at the first record whose trialnum and db_key, read raw and joined, equal the key and
    // whose judge number is not empty.
    for (std::uint32_t r = 1; r <= shwJudges_->recordCount() && number.isEmpty(); ++r) {
        const dbf::RecordView record = shwJudges_->record(r);
        if (raw(record, "trialnum") + raw(record, "db_key") == key &&
            !text(record, "judgenum").isEmpty())
            number = text(record, "judgenum");
    }
    // A class without an assigned judge and a judge number missing from the judges table give
    // different messages and fallback texts.
    if (number.isEmpty()) {
        inform("Judge key of [" + key + "] not found in Judge Assignments!;" +
               "Using -- Unknown Judge -- for Description");
        return "Unknown Judge " + key;
    }
    OpenJudges();
    for (std::uint32_t r = 1; r <= judges_->recordCount(); ++r) {
        const dbf::RecordView record = judges_->record(r);
        if (text(record, "judgenum") == number)
            return text(record, "first") + u' ' + text(record, "last");
    }
    inform("Judge Num of [" + number + "] not found in Judges database!;" +
           "Using -- Unknown Judge -- for Description");
    return "Unknown Judge " + number;
}

QString Tdmod::JudgeNameForClass(const QString& classKey, int trial)
{
    // Trial 2 with class NOVB gives the key 2NOVB followed by two spaces; a class key longer than
    // six characters is not cut here.
    return judgeName(QString::number(trial) + trimmedRight(classKey).leftJustified(6, u' '));
}

QString Tdmod::JudgeNameForSortKey(const QString& sortKey, int trial)
{
    // An unknown sort key becomes 99999 after its own message, and 99999 is then looked up as a
    // class key.
    return JudgeNameForClass(DbKeyForSortKey(sortKey), trial);
}

QString Tdmod::CatGroupHeader(const QString& section, const QString& catGroup)
{
    OpenCatGroups();
    const QString wantedSection = trimmedRight(section).toUpper();
    const QString wantedGroup = trimmedRight(catGroup).toUpper();
    for (std::uint32_t r = 1; r <= catGroups_->recordCount(); ++r) {
        const dbf::RecordView record = catGroups_->record(r);
        // Section and group compare case-insensitively, and the first match wins.
        if (text(record, "section").toUpper() == wantedSection &&
            text(record, "catgroup").toUpper() == wantedGroup)
            return text(record, "header");
    }
    // The message key is the section cut or padded to nine, followed by the group and uppercased:
    // Rally and B give RALLY, four spaces, then B.
    const QString key = (section.leftJustified(9, u' ', true) + catGroup).toUpper();
    inform("CatGroup key of [" + key + "] not found!;" +
           "Using -- Unknown Group -- for Description");
    return "Unknown Group " + key;
}

std::optional<std::array<QString, 4>> Tdmod::CatGroupFooters(const QString& catGroup)
{
    OpenCatGroups();
    const QString wanted = trimmedRight(catGroup);
    for (std::uint32_t r = 1; r <= catGroups_->recordCount(); ++r) {
        const dbf::RecordView record = catGroups_->record(r);
        // Unlike the header lookup, this comparison is case-sensitive; the first match gives
        // footer1 to footer4.
        if (text(record, "catgroup") == wanted) {
            std::array<QString, 4> footers;
            for (int i = 0; i < 4; ++i)
                footers[i] = text(record, "footer" + std::to_string(i + 1));
            return footers;
        }
    }
    return std::nullopt;
}
