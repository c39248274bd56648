#pragma once

#include "CliContext.h"

// `import-previous FOLDER`: the previous version's master files taken over
// from FOLDER; prints one line per table with the records added.
int importPreviousCommand(CliContext& context);
