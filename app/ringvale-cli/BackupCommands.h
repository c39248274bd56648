#pragma once

#include "CliContext.h"

// `backup FILE.zip`: the whole data root in one ZIP file, under its lock.
int backupCommand(CliContext& context);
// `restore FILE.zip --into DIR`: an archive of `backup` into a data folder.
int restoreCommand(CliContext& context);
