#pragma once

#include "print/LabelLayout.h"
#include "print/LabelRun.h"
#include "print/LabelSheetTexts.h"
#include "print/LabelStock.h"
#include "print/RecordList.h"

#include <QString>

#include <memory>

class Tdmod;

// The labels for the envelopes of a self-check-in table: one per owner of
// the open show, with the owner's name and, optionally, the armband number
// and registered name of up to five of the owner's dogs. The records are
// kept in the work file vcheck.dbf. The window and `ringvale-cli print
// checkin-labels` share all of it.
namespace CheckInLabels
{

enum class Format {
    WithArmbands, // owner and dog lines, 30 per page
    OwnerOnly30,  // the owner's name alone, 30 per page
    OwnerOnly80,  // the owner's name alone, 80 per page
};

const LabelStock& stockOf(Format format);
inline constexpr LabelPlacement placement = LabelPlacement::LeftMargin;
inline constexpr int kDogLines = 5;

// One row per owner (fields owner, dog1 .. dog5): the entries not marked
// deleted in `name` order, a new record wherever the owner text (last + ", "
// + first) changes; each dog line is the armband as stored + "  " + the
// registered name, the sixth and later dogs left out.
std::shared_ptr<RecordList> envelopes(Tdmod& data);
// The work file vcheck.dbf emptied and filled with the records.
void writeWorkFile(Tdmod& data, const RecordList& envelopes);

const LabelLayout& layout(Format format);
LabelRun labels(std::shared_ptr<RecordList> envelopes, Format format, LabelPosition start);

// "Your Database contains " + n + "  Records", "You will need " + sheets +
// "sheet of labels" / "sheets of labels" and the last-sheet line.
LabelSheetTexts sheetTexts(int labels, int perSheet);

inline const QString kDone = QStringLiteral("All Done!");
inline const QString kAborted = QStringLiteral("Printing aborted");

} // namespace CheckInLabels
