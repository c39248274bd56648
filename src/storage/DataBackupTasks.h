#pragma once

class Tdmod;

// File, Back Up Data... and File, Restore Data... of the running program.
namespace DataBackupTasks
{

// Asks for the ZIP file, writes the whole data root to it (every open table
// flushed first; the program holds the root's lock) and says where.
void backUp(Tdmod& data);
// Asks for a ZIP file and the folder to restore it into, says what the
// restore would replace and asks before writing. The program's own data
// folder is refused: its tables are open.
void restore(Tdmod& data);

} // namespace DataBackupTasks
