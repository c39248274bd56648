#pragma once

#include "CliContext.h"

// ringvale-cli scores load|import|place: the score windows' Load Entries,
// typing scores down the grid, and Calculate Placings, for one class of a
// trial of show N (import: the classes a CSV file names).
int scoresCommand(CliContext& context);
