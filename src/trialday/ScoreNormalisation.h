#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the secretary types into a results record, and what a save makes of
// it. The score windows and `ringvale-cli scores import` save through the
// same rules (ResultsSaving), so a typed "ab" is "ABS" wherever it came from.
namespace ScoreNormalisation
{

// The fields of one results record that scoring reads and writes.
struct ScoreFields {
    QString score;
    QString tie;
    QString nq;
    QString runtime;
    QString pointsOff;
    QString place;
    double srtScore = 0;
    double srtTie = 0;
    double srtTime = 0;
    friend bool operator==(const ScoreFields&, const ScoreFields&) = default;
};

// The class's scoring, from the class table.
struct ClassRules {
    int maxScore = 0;
    bool canNq = false;
    int qualifyingScore = 0;
};

// The texts the secretary sees when a save refuses or doubts a value.
QString aboveMaximumMessage(int maxScore);
QString rallyAboveMaximumMessage(int maxScore);
QString notANumberMessage(const QString& typed);
QString badRunTimeMessage(const QString& typed);
QString noRunTimeMessage(const QString& armband);

// The run time in seconds: "3.45.5" is 225.5, "1.45.5" 105.5, "45.5" is
// 45.5 seconds, "45" 45 seconds. Nothing for a blank time, and for a text
// that is no time (letters, more than two periods).
std::optional<double> runTimeSeconds(const QString& typed);

// A typed score read as a number: dollar signs, blanks, a leading plus and
// thousands commas dropped, a leading minus kept. Nothing for anything else.
std::optional<double> readNumber(const QString& typed);
// The number text a score is stored as: "$195" is kept as "195".
QString numberText(const QString& typed);

// `row` is the record buffer being saved, `stored` the record as it stands in
// the file (the same values for a new record). The rules of the obedience
// score column; returns the messages for the secretary (empty when none).
QStringList obedience(ScoreFields& row, const ScoreFields& stored, const ClassRules& rules);
// The rally rules: the score comes from the points off and the maximum, the
// run time orders equal scores. `armband` names the dog in a warning.
QStringList rally(ScoreFields& row, const ScoreFields& stored, const ClassRules& rules,
                  const QString& armband);

} // namespace ScoreNormalisation
