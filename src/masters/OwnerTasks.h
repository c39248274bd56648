#pragma once

#include <QString>

class Tdmod;

// Work on the whole owners table.
namespace OwnerTasks
{

// "Remove All Records from Database" asks this first, with "No Yes".
inline const QString kRemoveAllQuestion =
    QStringLiteral("Are you sure you want to permanently remove all Owners?");
// Once the secretary has said Yes to kRemoveAllQuestion: asks whether the dog
// master goes too, backs up the tables that go (TableBackup), then empties
// them and says where the backups are. A failed backup empties nothing.
void removeAllOwners(Tdmod& data);

} // namespace OwnerTasks
