#pragma once

#include "print/RecordList.h"
#include "print/ReportBuilder.h"

#include <QString>

#include <memory>

class Tdmod;

// High Combined: for the dogs entered in both Open B and Utility (A or B) of
// a trial, the two scores added up and ranked per trial. The scoring window
// and the main menu each have their own variant, with a work table of its
// own (vobcomb.dbf, vobcomb25.dbf) that the secretary may look at later.
namespace HighCombined
{

enum class Variant {
    ScoringWindow, // entries not marked `mixed`, always with results
    MainMenu,      // every entry, with the breed; results when the show has them
};

inline const QString kTitle = QStringLiteral("High Combined Entries By Trial #");

// The score a result gives: "NQ" for a non-qualifying one, else its score
// text ("195", "ABS", "-NQ-", ...); blank when there is no result.
QString scoreText(const QString& score, const QString& nq);
// The sum of both scores, two decimals right-aligned in six ("390.50");
// a text that is no number counts 0, and a sum not above 0 gives blank.
QString combinedText(const QString& open, const QString& utility);

// Whether the show has a results file at all (the main menu's variant lists
// the armbands alone without one).
bool showHasResults(Tdmod& data);

// Fills the variant's work table from the open show and ranks it; returns
// its rows in trial and armband order: trial, armband, open, utility,
// combined, placement, breed. A second entry with an armband a trial has
// already is told and left out.
std::shared_ptr<RecordList> build(Tdmod& data, Variant variant, bool withResults);

// The report over the open show.
class HighCombinedReport : public ReportBuilder
{
public:
    HighCombinedReport(Tdmod& data, Variant variant, bool withResults)
        : data_(data), variant_(variant), withResults_(withResults)
    {
    }
    Report build() override;

private:
    Tdmod& data_;
    Variant variant_;
    bool withResults_;
};

} // namespace HighCombined
