#pragma once

#include "print/ReportDefinition.h"
#include "print/ReportPage.h"

#include <QString>

#include <cstdint>
#include <vector>

class Tdmod;
struct LoadedClass;

// "Preview Class Results": the scores of one obedience class as keyed, one
// line per dog with its brace or team code, score, Q/NQ, run-off marks and
// placing, under the club's name, the trial and the class.
namespace ClassResultsReport
{

inline const QString kTitle = QStringLiteral("Class Results");
inline const QString kNoClassLoaded =
    QStringLiteral("You must Select A Class and Load the Entries!");

struct Heading {
    QString clubName;
    int trial = 1;
    QString className;
    QString dateText; // weekday and date of the trial
};

Report report(std::shared_ptr<const RecordSource> rows, const Heading& heading);

// The records given (of the show's results table, in the order they print).
ReportPages print(Tdmod& data, const LoadedClass& cls, const std::vector<std::uint32_t>& records);

} // namespace ClassResultsReport
