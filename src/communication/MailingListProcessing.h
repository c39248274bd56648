#pragma once

#include "storage/Result.h"

#include <QString>

namespace dbf
{
class Table;
}
class Tdmod;

// "Process A Show": every exhibitor of a show goes into the mailing list, as
// a new person or by bringing the person's record up to date, and the show's
// number is noted in the record's `lastshow`. The show that was open before
// is open afterwards, whatever happens on the way: processing reads the
// chosen show's entries without making it the open show.
namespace MailingListProcessing
{

inline const QString kCurrentShowQuestion = QStringLiteral("Process the current show?");
inline const QString kAgainQuestion = QStringLiteral(
    "That show has already been processed.;; Do you really want to process it again?");
inline const QString kTooLongCaption =
    QStringLiteral("Too Much Data for this record (max 30 chars)");
inline const QString kTooLongPrompt = QStringLiteral("Crunch Last Show Field");
inline const QString kDone = QStringLiteral("All Done!");
// The width of `lastshow`.
inline constexpr int kLastShowWidth = 30;

enum class Ending {
    Processed,
    Cancelled,        // the secretary chose Cancel, or no file
    AlreadyProcessed, // and the secretary did not want it processed again
};

struct Outcome {
    Ending ending = Ending::Cancelled;
    int showNumber = 0;
    int added = 0;   // people new to the list
    int updated = 0; // people already on it
};

// The window's "Process A Show": asks whether the open show is the one (Yes,
// No or Cancel), else lets the secretary choose a show file, then processes
// it as processShowFile does and tells "All Done!". A file that is no show
// file of this version is refused with the message that says why.
Result<Outcome> processShow(Tdmod& data);

// Processes the show in `file` (the open show's file reads the open table).
// When the mailing list has already taken this show or a later one, asks
// kAgainQuestion first ("Yes No"). Afterwards LastShow holds the show's
// number. The mailing list ends unfiltered, in name order, on its first record.
Result<Outcome> processShowFile(Tdmod& data, const QString& file);

// The show's number: `shownum` of the first entry in name order, or, when
// that is 0 or there is no entry, the number in the file name.
int showNumberOf(const dbf::Table& entries, const QString& file);

// `lastshow` with a show's number added after the others: "3, 12", or "12"
// when there were none.
QString withShow(const QString& lastShow, int showNumber);
// A `lastshow` text cut to the field: the oldest numbers go first, so the
// newest show is always kept; a single number longer than the field is cut.
QString fitted(const QString& lastShow);

// The update itself: each person of the entries (the owner's last and
// first name as stored) once, however many dogs the person entered and in
// whatever order the entries stand. A `lastshow` longer than the field is
// offered to the secretary for shortening. `obed` and `rally` are set where
// the person entered and never cleared; the address, phone and e-mail come
// from the entry's owner record when there is one.
Outcome updateMailingList(Tdmod& data, const dbf::Table& entries, int showNumber);

} // namespace MailingListProcessing
