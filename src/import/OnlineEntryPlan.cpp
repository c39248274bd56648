/*
 * Checks the mapped rows of an entry file against the open show before anything is written, and
 * turns each row into either an accepted OnlineEntry or an Outcome listing every problem found in
 * it. readFacts reads the show's trials, offered classes, class names, registrations already
 * entered and existing owners once, and each row is checked against those facts. Each row's checks
 * cover text encoding, registration number, the classes of each trial, birth date, sex, yes/no
 * columns, jump heights, link codes and owner. Accepted rows are remembered in fileRegs and
 * madeOwners, so later rows see earlier ones as duplicates or as owners already being made. At the
 * end, entries are counted per class and trial and listed in ClassCodes order. compareKey and
 * ownerName are shared with the import that keys the accepted rows.
 */
#include "import/OnlineEntryPlan.h"

#include "entry/EntrySaveChecks.h"
#include "entry/OfferedClasses.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include "dbf/Codepage437.h"

#include <QRegularExpression>
#include <QSet>

using RecordValues::text;

namespace OnlineEntryRules
{

// Trims and upper-cases, so " smith" and "SMITH" compare equal; registrations, class names and
// owner names are all matched this way.
QString compareKey(const QString& text)
{
    return text.trimmed().toUpper();
}

// For example (" Ann ", "Lee") gives "Lee, Ann".
QString ownerName(const QString& first, const QString& last)
{
    return last.trimmed() + QStringLiteral(", ") + first.trimmed();
}

} // namespace OnlineEntryRules

namespace
{

using OnlineEntryRules::compareKey;

constexpr int kRegistrationWidth = 12;
constexpr int kLinkCodeWidth = 1;

// What the rows are checked against, read once for the whole file.
struct Facts {
    // Clamped to 0..maxTrials; stays 0 without a show dates record, so every class in a row is
    // then reported as having no trial.
    int trials = 0;
    OfferedClasses offered;
    QHash<QString, QString> classKeyByName; // upper-cased class name -> key
    QHash<QString, QString> classNames;     // key -> class name
    QHash<QString, bool> inShow;            // registration number -> entry marked deleted
    QSet<QString> ownerIds;
    QSet<QString> ownerNames; // "LAST\nFIRST"
};

// Last name first, separated by a newline so the split between the two names stays part of the
// key: ("Ann", "Lee") gives "LEE\nANN".
QString nameKey(const QString& first, const QString& last)
{
    return compareKey(last) + u'\n' + compareKey(first);
}

Facts readFacts(Tdmod& data)
{
    Facts facts;
    if (const auto show = data.showDatesRecord()) {
        facts.offered = OfferedClasses(*show);
        facts.trials = std::clamp(int(show->number("num_trials")), 0, ClassCodes::maxTrials);
    }
    data.OpenClasses();
    const dbf::Table& classes = *data.ShowClasses();
    for (std::uint32_t r = 1; r <= classes.recordCount(); ++r) {
        const dbf::RecordView cls = classes.record(r);
        const QString key = compareKey(text(cls, "db_key"));
        // Deleted classes and keys that ClassCodes does not know are skipped; when two class
        // records share a name, the later one wins.
        if (cls.deleted() || !ClassCodes::findClass(key))
            continue;
        facts.classKeyByName.insert(compareKey(text(cls, "classname")), key);
        facts.classNames.insert(key, text(cls, "classname").trimmed());
    }
    const dbf::Table& entries = *data.TzDbf1();
    for (std::uint32_t r = 1; r <= entries.recordCount(); ++r) {
        const dbf::RecordView entry = entries.record(r);
        const QString reg = compareKey(text(entry, "reg"));
        // A live entry outweighs a deleted one of the same dog.
        if (!reg.isEmpty() && facts.inShow.value(reg, true))
            facts.inShow.insert(reg, entry.deleted());
    }
    data.OpenOwners();
    const dbf::Table& owners = *data.Owners();
    for (std::uint32_t r = 1; r <= owners.recordCount(); ++r) {
        const dbf::RecordView owner = owners.record(r);
        facts.ownerIds.insert(text(owner, "owner_id").trimmed());
        facts.ownerNames.insert(nameKey(text(owner, "first"), text(owner, "last")));
    }
    // Owners without an ID add an empty string; removing it keeps a dog whose owner_id is blank
    // from matching an owner by ID.
    facts.ownerIds.remove(QString());
    return facts;
}

// One trial's text of class keys or class names, separated by blanks: the
// keys in entry flag order, or the reason a word is no class.
struct TrialClasses {
    QStringList keys;
    QStringList problems;
};

TrialClasses readClasses(const QString& given, int trial, const Facts& facts)
{
    // Words may be separated by blanks, commas or semicolons in any mix.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    const QStringList words = given.split(separators, Qt::SkipEmptyParts);
    const QString field = QStringLiteral("t%1").arg(trial);
    TrialClasses found;
    QSet<QString> keys;
    for (qsizetype i = 0; i < words.size();) {
        QString key;
        qsizetype used = 1;
        // A word that is itself a class code is taken as is; otherwise the longest run of the
        // remaining words that forms a class name is used. For four words whose first three name a
        // class, n tries 4, then 3 matches, and i moves on by 3.
        if (const ClassCodes::ClassCode* cls = ClassCodes::findClass(words[i])) {
            key = cls->key.toString();
        } else {
            // A class name may take several words ("Rally Novice A"): the
            // longest that names a class.
            for (qsizetype n = words.size() - i; n >= 1 && key.isEmpty(); --n) {
                const QString name = compareKey(words.mid(i, n).join(u' '));
                if (facts.classKeyByName.contains(name)) {
                    key = facts.classKeyByName.value(name);
                    used = n;
                }
            }
        }
        // An unknown word consumes only itself, so the next word is tried on its own.
        if (key.isEmpty()) {
            found.problems << QStringLiteral("no class is called \"%1\" (%2)").arg(words[i], field);
        } else {
            const ClassCodes::ClassCode& cls = *ClassCodes::findClass(key);
            // The trial check comes before the offered check, so a class in a trial the show lacks
            // gets only that one reason.
            if (trial > facts.trials)
                found.problems
                    << QStringLiteral("%1: the show has no trial %2").arg(key).arg(trial);
            else if (!facts.offered.offered(cls, trial))
                found.problems
                    << QStringLiteral("%1 is not offered in trial %2").arg(key).arg(trial);
            else
                keys.insert(key);
        }
        i += used;
    }
    // The keys come out in ClassCodes order, not the order typed, and a class given twice appears
    // once.
    for (const ClassCodes::ClassCode& cls : ClassCodes::classes) {
        if (keys.contains(cls.key.toString()))
            found.keys << cls.key.toString();
    }
    return found;
}

std::optional<QDate> readDate(const QString& given)
{
    // The formats are tried in order; the second accepts one- or two-digit month and day.
    for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("M/d/yyyy")}) {
        const QDate date = QDate::fromString(given, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

// A yes/no column: none when blank, a reason when it is neither.
std::optional<bool> readYesNo(const QString& given, const QString& field, QStringList& problems)
{
    // Case does not matter; a blank value is no answer and no problem.
    const QString word = given.toLower();
    if (word.isEmpty())
        return std::nullopt;
    if (QStringList{"yes", "y", "true", "t", "1", "x"}.contains(word))
        return true;
    if (QStringList{"no", "n", "false", "f", "0"}.contains(word))
        return false;
    problems << QStringLiteral("%1 \"%2\" is neither yes nor no").arg(field, given);
    return std::nullopt;
}

QString readSex(const QString& given, QStringList& problems)
{
    const QString word = given.toLower();
    if (word.isEmpty())
        return {};
    if (QStringList{"dog", "male", "m", "d"}.contains(word))
        return QStringLiteral("Dog");
    if (QStringList{"bitch", "female", "f", "b"}.contains(word))
        return QStringLiteral("Bitch");
    problems << QStringLiteral("sex \"%1\" is neither Dog nor Bitch").arg(given);
    return {};
}

// A jump height as the entry keeps it (two characters, right-aligned), or
// empty when `given` is not one of `allowed`.
QString readHeight(const QString& given, const QList<int>& allowed, bool unknownAllowed)
{
    if (unknownAllowed && given == u"??")
        return given;
    bool number = false;
    // "8" gives " 8" and "16" gives "16"; "9", or any text that is not a number, gives empty, and
    // the caller reports it.
    const int inches = given.toInt(&number);
    if (!number || !allowed.contains(inches))
        return {};
    return QString::number(inches).rightJustified(2, u' ');
}

const QList<int>& obedienceHeights()
{
    static const QList<int> heights{4, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
    return heights;
}

const QList<int>& rallyHeights()
{
    static const QList<int> heights{4, 8, 12, 16};
    return heights;
}

// Trials are searched in order and keys in flag order, and the first class needing the requirement
// is reported. Every key came from readClasses, so findClass always finds it.
bool entersAny(const OnlineEntry& entry, ClassCodes::EntryRequirement requirement,
               QString* firstKey = nullptr)
{
    for (const QStringList& keys : entry.classes) {
        for (const QString& key : keys) {
            if (ClassCodes::findClass(key)->requirement == requirement) {
                if (firstKey)
                    *firstKey = key;
                return true;
            }
        }
    }
    return false;
}

} // namespace

OnlineEntryPlan OnlineEntryPlan::make(Tdmod& data, const QList<EntryColumnMap::Row>& rows)
{
    const Facts facts = readFacts(data);
    data.OpenDogs();
    const dbf::Table& dogs = *data.Dogs();

    OnlineEntryPlan plan;
    plan.trials_ = facts.trials;
    // Only accepted rows are recorded, so a refused row does not block a later row with the same
    // registration.
    QHash<QString, int> fileRegs; // registration number -> line
    QSet<QString> madeOwners;
    QHash<QString, ClassCount> counts;

    for (const EntryColumnMap::Row& row : rows) {
        OnlineEntry entry;
        entry.line = row.line;
        entry.values = row.values;
        const auto value = [&row](const char* field) { return row.values.value(field); };
        QStringList problems;

        for (const QString& field : EntryColumnMap::fields()) {
            std::string bad;
            // Every mapped field must be storable in code page 437; `bad` receives the text that
            // cannot be.
            if (!dbf::cp437::fromUtf8(row.values.value(field).toStdString(), &bad))
                problems << QStringLiteral("%1 holds \"%2\", which the tables cannot store")
                                .arg(field, QString::fromStdString(bad));
        }

        const QString reg = value("reg");
        const QString regKey = compareKey(reg);
        std::optional<std::uint32_t> dogRecord;
        if (reg.isEmpty()) {
            problems << QStringLiteral("no registration number");
        } else if (reg.size() > kRegistrationWidth) {
            problems << QStringLiteral("the registration number %1 is longer than %2 characters")
                            .arg(reg)
                            .arg(kRegistrationWidth);
        } else {
            // A duplicate is reported but the dog master is still searched, so the rest of the row
            // is checked and all of its problems are listed together.
            if (facts.inShow.contains(regKey))
                problems << (facts.inShow.value(regKey)
                                 ? QStringLiteral("%1 is entered in the show already (an entry "
                                                  "marked deleted)")
                                       .arg(reg)
                                 : QStringLiteral("%1 is entered in the show already").arg(reg));
            else if (fileRegs.contains(regKey))
                problems << QStringLiteral("%1 is entered on line %2 already")
                                .arg(reg)
                                .arg(fileRegs.value(regKey));
            dogRecord = dogs.seekRecord("regnum", regKey.toStdString());
        }

        bool anyClass = false;
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            const TrialClasses classes =
                readClasses(value(qPrintable(QStringLiteral("t%1").arg(trial))), trial, facts);
            problems << classes.problems;
            entry.classes[trial - 1] = classes.keys;
            // Problem words count as classes given, so a row holding only unknown classes reports
            // those rather than "no class entered".
            anyClass = anyClass || !classes.keys.isEmpty() || !classes.problems.isEmpty();
        }
        if (!anyClass)
            problems << QStringLiteral("no class entered (t1 to t4)");

        if (const QString given = value("bdate"); !given.isEmpty()) {
            entry.birthdate = readDate(given);
            if (!entry.birthdate)
                problems << QStringLiteral("unreadable date \"%1\" in bdate (YYYY-MM-DD or "
                                           "MM/DD/YYYY)")
                                .arg(given);
        }
        entry.sex = readSex(value("sex"), problems);
        entry.worker = readYesNo(value("worker"), QStringLiteral("worker"), problems);
        entry.prepaidCatalog =
            readYesNo(value("prepaidcat"), QStringLiteral("prepaidcat"), problems);

        // A returning dog brings its heights and owner from the dog master;
        // what the row gives is newer.
        const std::optional<dbf::RecordView> master =
            dogRecord ? std::optional(dogs.record(*dogRecord)) : std::nullopt;
        const auto known = [&master](const char* field) {
            return master ? text(*master, field).trimmed() : QString();
        };
        if (const QString given = value("ob_jmpht"); !given.isEmpty()) {
            entry.obedienceHeight = readHeight(given, obedienceHeights(), true);
            if (entry.obedienceHeight.isEmpty())
                problems << QStringLiteral("obedience jump height \"%1\" is none of 4, 8, ??, "
                                           "10 to 28 in steps of 2")
                                .arg(given);
        }
        if (const QString given = value("rallyjmpht"); !given.isEmpty()) {
            entry.rallyHeight = readHeight(given, rallyHeights(), false);
            if (entry.rallyHeight.isEmpty())
                problems << QStringLiteral("rally jump height \"%1\" is none of 4, 8, 12, 16")
                                .arg(given);
        }
        // The same checks as the entry desk's Save, on the heights the entry
        // will have.
        QString key;
        // A height is missing only when neither the row nor the returning dog's master record has
        // one; the rally height from the master must also pass rallyJumpHeightChosen.
        if (entersAny(entry, ClassCodes::EntryRequirement::ObedienceJumpHeight, &key) &&
            value("ob_jmpht").isEmpty() && known("ob_jmpht").isEmpty())
            problems << QStringLiteral("no obedience jump height (ob_jmpht) for %1").arg(key);
        if (entersAny(entry, ClassCodes::EntryRequirement::RallyJumpHeight, &key) &&
            value("rallyjmpht").isEmpty() &&
            !EntrySaveChecks::rallyJumpHeightChosen(known("rallyjmpht")))
            problems << QStringLiteral("no rally jump height (rallyjmpht) for %1").arg(key);

        // Each class that needs a link code is required to have one when it is entered in any
        // trial; a code over one character is refused even when the class is not entered.
        for (const ClassCodes::ClassCode& cls : ClassCodes::classes) {
            if (cls.requirement != ClassCodes::EntryRequirement::LinkCode)
                continue;
            const QString field = cls.linkCodeField.toString();
            const QString code = value(qPrintable(field));
            const bool entered = std::any_of(
                entry.classes.begin(), entry.classes.end(),
                [&cls](const QStringList& keys) { return keys.contains(cls.key.toString()); });
            if (entered && code.isEmpty())
                problems << QStringLiteral("no link code (%1) for %2").arg(field, cls.key);
            if (code.size() > kLinkCodeWidth)
                problems << QStringLiteral("the link code \"%1\" in %2 is longer than one "
                                           "character")
                                .arg(code, field);
        }

        // The owner: the one the row names, else the returning dog's.
        const bool named = !value("first").isEmpty() || !value("last").isEmpty();
        const QString first = named ? value("first") : known("first");
        const QString last = named ? value("last") : known("last");
        if (first.isEmpty() && last.isEmpty())
            problems << QStringLiteral("no owner name (first, last)");
        // The returning dog's owner is kept by ID only when that ID exists among the owners and
        // the name given matches the master's owner name.
        const bool ownerById = master && facts.ownerIds.contains(known("owner_id")) &&
                               nameKey(first, last) == nameKey(known("first"), known("last"));
        // A new owner is counted once: after one accepted row adds the name to madeOwners, later
        // rows with the same name do not count it again.
        entry.newOwner = !ownerById && !facts.ownerNames.contains(nameKey(first, last)) &&
                         !madeOwners.contains(nameKey(first, last));
        entry.ownerName = OnlineEntryRules::ownerName(first, last);
        entry.returningDog = master.has_value();
        entry.dogName = !value("dog").isEmpty() ? value("dog") : known("dog");

        // Any problem refuses the whole row; its reasons are joined with "; ".
        if (!problems.isEmpty()) {
            plan.outcomes_ << Outcome{row.line, false, problems.join(QStringLiteral("; "))};
            continue;
        }
        fileRegs.insert(regKey, row.line);
        if (entry.newOwner) {
            madeOwners.insert(nameKey(first, last));
            plan.newOwners_ << entry.ownerName;
        }
        // Rows whose registration is not in the dog master count as new dogs.
        plan.newDogs_ += entry.returningDog ? 0 : 1;
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            for (const QString& cls : entry.classes[trial - 1])
                ++counts[cls].entries[trial - 1];
        }
        plan.outcomes_ << Outcome{row.line, true, {}};
        plan.entries_ << std::move(entry);
    }

    // Only classes with at least one accepted entry are listed, in ClassCodes order; the name
    // falls back to the key when the show's class table has none.
    for (const ClassCodes::ClassCode& cls : ClassCodes::classes) {
        const QString key = cls.key.toString();
        if (!counts.contains(key))
            continue;
        ClassCount count = counts.value(key);
        count.key = key;
        count.name = facts.classNames.value(key, key);
        plan.classCounts_ << count;
    }
    return plan;
}
