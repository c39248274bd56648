#pragma once

#include <QStringList>

class DataRoot;

// What every opening of a data root does first, by the desktop and by every
// command, reading ones included, under the root's lock and before any table
// is read: a restore cut short after it wrote its journal is finished, a task
// that died half-way (Transaction) is undone, and the temporary files that
// processes which died left behind are removed. The lock is what makes them
// leftovers: no other Ringvale is writing there.
namespace RootRecovery
{

// Returns the files finished or put back, relative to the root. Throws
// dbf::Error naming a file that could not be.
QStringList run(const DataRoot& root);

// Whether a restore or a task was cut short there, or a process left its
// files behind: what a reader must not read before run() has put it right.
bool needed(const DataRoot& root);

} // namespace RootRecovery
