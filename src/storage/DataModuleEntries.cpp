/*
 * Derives values from one entry record or from all entries of the open show: the lowest sort key
 * of a dog's classes, the classes entered per trial, an entry's result, the titled name, a junior
 * ID and the highest link codes. Class flags are read by field position, and their field names are
 * turned into class keys through the class table lookups, which give fallbacks instead of failing.
 * The methods that take a record number or an armband dereference the entry table, so a show must
 * be open for them.
 */
#include "ClassCodes.h"
#include "DataModule.h"
#include "RecordValues.h"
#include "storage/ResultKeys.h"

// Values the data module derives from the entries of the open show. Each
// reads the stored record it is given, so the entry table's cursor, order and
// any edit in progress stay as the window left them.

using RecordValues::text;

namespace
{

// Field positions are counted from 1, the field list from 0.
QString fieldName(const dbf::Table& table, int position)
{
    return QString::fromStdString(table.fields()[position - 1].name);
}

} // namespace

QString Tdmod::LowestSortKey(std::uint32_t recno)
{
    const dbf::Table& entries = *tzDbf1_;
    const dbf::RecordView record = entries.record(recno);
    // Starts at 999, the value SortKeyForField gives for an unknown class, so a dog with no class
    // flagged gets 999.
    QString lowest = QStringLiteral("999");
    const auto scan = [&](ClassCodes::Section section) {
        const auto range = ClassCodes::EntryFieldRange(section);
        for (int position = range.last; position >= range.first; --position) {
            if (!record.logical(position))
                continue;
            const QString key = SortKeyForField(fieldName(entries, position));
            // Keys compare as text; with <=, an equal key found later in the scan replaces the
            // earlier one without changing the value.
            if (key <= lowest)
                lowest = key;
        }
    };
    scan(ClassCodes::Section::Rally);
    scan(ClassCodes::Section::Obedience);
    return lowest;
}

void Tdmod::RefreshMaxLinkCodes()
{
    maxLinkCodes_ = {};
    if (!tzDbf1_)
        return;
    const dbf::Table& entries = *tzDbf1_;
    // Every record from 1 to the count is read, deleted ones included.
    for (std::uint32_t r = 1; r <= entries.recordCount(); ++r) {
        const dbf::RecordView record = entries.record(r);
        for (const char* field : kLinkCodeFields)
            RaiseMaxLinkCode(field, text(record, field));
    }
}

void Tdmod::RaiseMaxLinkCode(std::string_view field, const QString& code)
{
    for (std::size_t i = 0; i < kLinkCodeFields.size(); ++i) {
        // An empty code never raises a value, and a field name outside kLinkCodeFields changes
        // nothing.
        if (field == kLinkCodeFields[i] && code > maxLinkCodes_[i])
            maxLinkCodes_[i] = code;
    }
}

Tdmod::EnteredClasses Tdmod::EnteredClassLists(std::uint32_t recno)
{
    const dbf::Table& entries = *tzDbf1_;
    const dbf::RecordView record = entries.record(recno);
    EnteredClasses entered;
    for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
        int count = 0;
        for (const auto& [section, tag] :
             {std::pair{ClassCodes::Section::Obedience, QStringLiteral("(Ob) ")},
              std::pair{ClassCodes::Section::Rally, QStringLiteral("(R) ")}}) {
            const auto range = ClassCodes::EntryFieldRangeForTrial(trial, section);
            for (int position = range.first; position <= range.last; ++position) {
                if (!record.logical(position))
                    continue;
                // Every flagged class counts toward most, but only the first five are listed,
                // obedience before rally: seven classes in trial 2 give five names in lists[1] and
                // most of at least 7.
                if (++count <= 5)
                    entered.lists[trial - 1]
                        << tag + ClassNameForField(fieldName(entries, position));
            }
        }
        entered.most = std::max(entered.most, count);
    }
    return entered;
}

Tdmod::EntryResult Tdmod::ResultForEntry(int trial, const QString& classKey, const QString& armband,
                                         const QString& reg, const QString& braceCode,
                                         const QString& teamCode)
{
    OpenResults(showNumber_);
    // Keys start with the trial digit and the class key cut or padded to six: trial 1, class NOVA,
    // brace B1 and armband 12 give 1NOVA, two spaces, B112 and three spaces.
    const QString head = QString::number(trial) + classKey.leftJustified(6, u' ', true);
    const auto pad5 = [](const QString& s) { return s.leftJustified(5, u' ', true); };
    const char* tag = nullptr;
    QString key;
    // A brace code wins over a team code; an entry with neither is found by its registration.
    if (!braceCode.trimmed().isEmpty()) {
        tag = "brace";
        key = head + braceCode + pad5(armband);
    } else if (!teamCode.trimmed().isEmpty()) {
        tag = "team";
        key = head + teamCode + pad5(armband);
    } else {
        tag = "regkey";
        key = ResultKeys::byRegistration(trial, classKey, reg);
    }
    EntryResult result;
    QString score;
    if (const auto recno = results_->findRecord(tag, key.toStdString())) {
        const dbf::RecordView found = results_->record(*recno);
        result.place = text(found, "place");
        score = text(found, "score");
        // An NQ result gives a fixed score text and keeps the place.
        if (text(found, "nq") == QStringLiteral("NQ")) {
            result.score = QStringLiteral("  NQ     ");
            return result;
        }
    }
    // The score becomes one space plus the stored score padded to seven, eight characters in all.
    // With no result found, the place is empty and the score is eight spaces.
    result.score = u' ' + score.leftJustified(7, u' ');
    return result;
}

QString Tdmod::DogTitledName(std::uint32_t recno)
{
    const dbf::RecordView record = tzDbf1_->record(recno);
    const QString prefix = text(record, "titles_pre");
    const QString suffix = text(record, "titles_end");
    QString name = text(record, "dog");
    // CH, Rex and UD give CH Rex, UD; an empty title adds no space or comma.
    if (!prefix.isEmpty())
        name = prefix + u' ' + name;
    if (!suffix.isEmpty())
        name += QStringLiteral(", ") + suffix;
    return name;
}

QString Tdmod::JuniorIdForArmband(const QString& armband)
{
    const dbf::Table& entries = *tzDbf1_;
    const QString wanted = armband.trimmed().toUpper();
    for (std::uint32_t r = 1; r <= entries.recordCount(); ++r) {
        const dbf::RecordView record = entries.record(r);
        // Case and surrounding spaces are ignored and deleted records are skipped. The first match
        // wins, and no match gives an empty string.
        if (!record.deleted() && text(record, "arm").trimmed().toUpper() == wanted)
            return text(record, "junior_id");
    }
    return {};
}
