#pragma once

#include "CliContext.h"

// `mail process-show --show N [--again]`: takes show N's exhibitors into the
// mailing list as the mailing list window's "Process A Show" does; prints
// "N people added, M updated". A show already processed (or one older than
// the last processed) is refused unless --again is given. A `lastshow` that
// outgrows its 30 characters loses its oldest show numbers.
int mailCommand(CliContext& context);
