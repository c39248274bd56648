#pragma once

#include "import/OnlineEntryPlan.h"
#include "storage/Result.h"

#include <functional>

class Tdmod;

// Saves the accepted rows of a plan as entries of the open show, each keyed
// into the entry editor as the secretary would type it at the entry desk:
// Add, the registration number (a returning dog is filled from the dog
// master), the dog's and the entry's boxes, the classes, the owner found by
// ID or name or made through the owner dialog, then Save, which updates the
// dog master, sets the sort key and checks heights and link codes.
//
// All of it or none, as one Transaction: the show's entries, the owners and
// the dog master are put back as they were when the secretary cancels or a
// write fails, and at the next start should the program die on the way.
namespace OnlineEntryImport
{

struct Progress {
    // Asked before each row; true stops the import, which then adds nothing.
    std::function<bool()> cancelled;
    // Told after each row saved: how many of how many.
    std::function<void(int saved, int total)> saved;
};

enum class Ending { Imported, Cancelled };

// The show entry table must be browsed, not edited. Fails with the reason
// (and nothing added) when a row could not be saved or a write failed.
Result<Ending> run(Tdmod& data, const OnlineEntryPlan& plan, const Progress& progress = {});

} // namespace OnlineEntryImport
