#pragma once

#include "storage/ClassCodes.h"

#include <QList>
#include <QString>

class Tdmod;

// What the two score windows offer before a class is loaded: a tab per trial
// of the open show and, on a trial's tab, the classes of the section it offers.
namespace ScoringChoices
{

struct TrialTab {
    int trial = 1;
    bool offered = false;
    // "Trial 1 Saturday   03/05/2005", or "Trial 2  **NO OBED** ".
    QString caption;
    // "Saturday   03/05/2005": the heading of the class results report.
    QString dateText;
};

struct ScoringClass {
    QString key;  // "ORNA"
    QString name; // the class table's name of the class
};

QList<TrialTab> trialTabs(Tdmod& data, ClassCodes::Section section);

// For each offered flag of the section set in the trial, in their order in
// the show dates record, the class-table records whose selection code is the
// flag's, in record order. None when the trial offers no class of the section.
QList<ScoringClass> classesOffered(Tdmod& data, ClassCodes::Section section, int trial);

// The weekday padded to nine, two blanks and the date of a trial.
QString trialDateText(Tdmod& data, int trial);

} // namespace ScoringChoices
