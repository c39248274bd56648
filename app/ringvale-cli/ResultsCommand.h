#pragma once

#include "CliContext.h"

// ringvale-cli results export --show N [--trial T] FILE.csv: every scored
// result of show N for the club's web site and the kennel club's report.
int resultsCommand(CliContext& context);
