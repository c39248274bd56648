#pragma once

#include "import/EntryColumnMap.h"
#include "storage/ClassCodes.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class Tdmod;

// One accepted row of an online entry file, read and checked, as it will be
// keyed into the entry editor.
struct OnlineEntry {
    int line = 0;
    QHash<QString, QString> values; // every field as read, trimmed
    // Per trial, the keys of the classes entered ("ORNA"), in entry flag order.
    std::array<QStringList, ClassCodes::maxTrials> classes;
    // The values the boxes take, in the form the tables keep; empty or none
    // when the row leaves the box as it is.
    QString sex; // "Dog", "Bitch"
    std::optional<QDate> birthdate;
    QString obedienceHeight; // " 8", "??", "22"
    QString rallyHeight;     // " 4", "12"
    std::optional<bool> worker, prepaidCatalog;

    // What the preview shows: the dog and owner as they will be saved.
    bool returningDog = false; // in the dog master already
    bool newOwner = false;     // no owner of that ID or name yet
    QString dogName;
    QString ownerName; // "Last, First"
};

// What an import of online entries will do, worked out before anything is
// written: every row accepted (to be saved as if typed at the entry desk) or
// refused with the reasons why, and the preview of what will be added. The
// tables are only read.
class OnlineEntryPlan
{
public:
    struct Outcome {
        int line = 0;
        bool accepted = false;
        QString reason; // the reasons a row is refused, joined with "; "
    };
    struct ClassCount {
        QString key;
        QString name; // as the class table spells it
        std::array<int, ClassCodes::maxTrials> entries{};
    };

    // Checks the rows against the open show, its class table, the dog master
    // and the owners.
    static OnlineEntryPlan make(Tdmod& data, const QList<EntryColumnMap::Row>& rows);

    const QList<OnlineEntry>& entries() const { return entries_; }
    // Every row, in the order of the file.
    const QList<Outcome>& outcomes() const { return outcomes_; }
    int refusedCount() const { return int(outcomes_.size() - entries_.size()); }

    int newDogs() const { return newDogs_; }
    int returningDogs() const { return int(entries_.size()) - newDogs_; }
    // The owners the import makes, "Last, First", in the order first met.
    const QStringList& newOwners() const { return newOwners_; }
    // The classes the accepted rows enter, in catalog order of the keys.
    const QList<ClassCount>& classCounts() const { return classCounts_; }
    int trials() const { return trials_; }

private:
    QList<OnlineEntry> entries_;
    QList<Outcome> outcomes_;
    int newDogs_ = 0;
    QStringList newOwners_;
    QList<ClassCount> classCounts_;
    int trials_ = 0;
};

// The rules a row is read by, shared with the import itself.
namespace OnlineEntryRules
{

// Upper-cased, blanks trimmed: how registration numbers and names are
// compared.
QString compareKey(const QString& text);
// "Last, First" as the owner pick list shows an owner.
QString ownerName(const QString& first, const QString& last);

} // namespace OnlineEntryRules
