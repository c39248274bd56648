#pragma once

#include "storage/Result.h"

#include <QStringList>

class Tdmod;
struct CsvFile;

// Scores typed elsewhere (a spreadsheet at the ring) saved into the show's
// results: a header row names the columns `trial`, `class`, `armband` (or
// `reg`) and any of `score`, `tie`, `nq`, `time`, `points_off`. Each row
// loads its class when needed and is saved exactly as a row of the score
// window's grid is saved, score rules included.
namespace ScoresImport
{

struct Outcome {
    int saved = 0;
    // "line 4: no dog with armband 999 in trial 1 class ORNA": nothing of
    // such a row was written.
    QStringList refused;
};

// Refused, before anything is written, for a file without the columns it
// needs. The show must be open; messages of the score rules go to the
// data module's messages.
Result<Outcome> run(Tdmod& data, const CsvFile& csv);

} // namespace ScoresImport
