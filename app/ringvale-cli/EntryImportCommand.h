#pragma once

#include "CliContext.h"

// `entries import --show N FILE.csv [--map MAPFILE] [--dry-run]`: the rows of
// an online entry file saved as entries of show N, all of them or none; on
// standard output one CSV row per data row, "line,status,reason".
int entriesCommand(CliContext& context);
