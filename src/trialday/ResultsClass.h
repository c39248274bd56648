#pragma once

#include "storage/ClassCodes.h"
#include "storage/Result.h"
#include "trialday/ScoreNormalisation.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Messages;
class Tdmod;
namespace dbf
{
class RecordView;
class Table;
} // namespace dbf

// One class of one trial loaded into the show's results table for scoring:
// which class, its scoring from the class table, and the grid layout and
// armband order its linked dogs (brace, team, pairs) need.
struct LoadedClass {
    ClassCodes::Section section = ClassCodes::Section::Obedience;
    int trial = 1;
    QString key; // as stored: upper case, blank-padded to six
    ScoreNormalisation::ClassRules rules;
    // The link-code field shown beside the armband ("bracecode", "rtmcode",
    // ...) and its column title; empty for a class of single dogs.
    QString codeField;
    QString codeTitle;
    std::string armbandTag; // the armband order set at loading
    int dogs = 0;           // records of the class

    // The class's layout and orders, without its scoring (which loading reads).
    static LoadedClass of(ClassCodes::Section section, int trial, const QString& classKey);

    // "1ORNA  ": the head of every key of the class's records.
    QString keyHead() const;
    bool holds(const dbf::RecordView& record) const;
    // The order the scores are ranked in: OBSCORE or RASCORE.
    std::string placingsTag() const;
};

namespace ResultsClassLoad
{

inline const QString kNoMaximum =
    QStringLiteral("Sorry, cannot score this class (no Maximum Score value)");

// Loads a class for scoring: appends a results record for every live entry
// of the show entered in the class in the trial that has none yet (scores
// already typed stay as they are), then puts the results table in the
// class's armband order, filtered to the class's live records, on its first
// record. Refused for a class without a maximum score. The show must be open.
Result<LoadedClass> load(Tdmod& data, ClassCodes::Section section, int trial,
                         const QString& classKey);

} // namespace ResultsClassLoad

// Saving a results record the way the score windows save it.
namespace ResultsSaving
{

ScoreNormalisation::ScoreFields fieldsOf(const dbf::Table& buffer);
ScoreNormalisation::ScoreFields fieldsOf(const dbf::RecordView& record);
void write(dbf::Table& buffer, const ScoreNormalisation::ScoreFields& fields);

// Hooks the class's score rules to every save (post) of the results table;
// each message of the rules goes to `messages`. `remove` takes the hook off.
void install(dbf::Table& results, const LoadedClass& cls, Messages& messages);
void remove(dbf::Table& results);

} // namespace ResultsSaving

namespace Placings
{

// The class's records in placings order: higher score first, then (rally)
// the faster run, then more run-off marks; equal dogs in the tag's order.
std::vector<std::uint32_t> rankedRecords(const dbf::Table& results, const LoadedClass& cls);

// "Calculate Placings": the first four qualifying dogs in placings order get
// places 1 to 4, every other record of the class none. The records are
// written directly, past the score rules (which would clear the place). The
// table must not be editing; its cursor comes back to where it was. Returns
// the placed records in place order.
std::vector<std::uint32_t> CalculatePlacings(dbf::Table& results, const LoadedClass& cls);

} // namespace Placings

namespace ResultsFind
{

enum class By { Armband, Registration };

inline const QString kNoFindByPlacings = QStringLiteral("Sorry - can't do a find by Placings");

// The first record of the class, in the table's current order and filter,
// whose armband is `text` (blanks and case aside), or whose registration
// number begins with it. Reads without moving the cursor.
std::optional<std::uint32_t> find(const dbf::Table& results, const LoadedClass& cls, By by,
                                  const QString& text);
// "Could not find Armband # 123".
QString notFoundMessage(By by, const QString& text);
QString label(By by);

} // namespace ResultsFind
