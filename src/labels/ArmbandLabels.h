#pragma once

#include "print/LabelLayout.h"
#include "print/LabelRun.h"
#include "print/LabelSheetTexts.h"
#include "print/LabelStock.h"
#include "print/RecordList.h"

#include <QString>
#include <QStringList>

#include <memory>

class Tdmod;

namespace dbf
{
class RecordView;
} // namespace dbf

// The armband labels of the open show: the options the secretary picks, the
// label list built from the entries into the work file virtarm.dbf, and the
// labels on Avery 5160 or 5163. The window and `ringvale-cli print
// armband-labels` share all of it.
namespace ArmbandLabels
{

enum class Size { ThirtyPerPage, TenPerPage };
enum class Order { OwnerName, Numerical };

struct Options {
    Size size = Size::ThirtyPerPage;
    // 0: one label per entry; -1: a label for each trial entered; k: the
    // entries of trial k only.
    int trial = 0;
    Order order = Order::OwnerName;
    bool callName = false;
    bool registration = true;
    bool ownerName = true;
};
inline constexpr int kEachTrial = -1;

const LabelStock& stockOf(Size size);
// The stock's own margins, as Avery measures them.
inline constexpr LabelPlacement placement = LabelPlacement::LeftMargin;

// The captions of the window's choices.
const QStringList& sizeCaptions();
// "One per record (All Classes)", "A label for Each Trial entered", then
// "Trial # k entries only" for each trial of the show.
QStringList countCaptions(int trials);
const QStringList& orderCaptions();

// How many labels an entry gets: 0 for one marked deleted.
int labelsFor(const dbf::RecordView& entry, const Options& options, int trials);

// The labels in order, one row per label: armband, reg, callname, owner.
// Empty fields for what the options leave out; the call name comes from the
// dog master. Entries are read without moving the show table.
std::shared_ptr<RecordList> labelList(Tdmod& data, const Options& options);
// Writes the list into the work file virtarm.dbf, made afresh, as the
// secretary may look at it; returns the number of labels.
int writeWorkFile(Tdmod& data, const RecordList& labels);
// Empties the work file after a run that printed.
void emptyWorkFile(Tdmod& data);

// The 30-per-page layout shrinks to the number alone, larger and at the top,
// when the numbers are in numerical order and nothing else is wanted.
bool numbersOnly(const Options& options);
// The fields the options leave out are blank in the list, so each stock
// needs one layout besides the numbers-only one.
const LabelLayout& layout(const Options& options);

// The labels of a list from a start position.
LabelRun labels(std::shared_ptr<RecordList> list, const Options& options, LabelPosition start);

// "Your Database contains " + count + "  Records", "You will need " + sheets
// + " sheet" / " sheets" + " of labels", and, when more than one sheet is
// needed and the last is partly used, "The last sheet will use " + k +
// " label" / " labels".
LabelSheetTexts sheetTexts(int labels, int perSheet);

inline const QString kDone = QStringLiteral("All Done!");
inline const QString kAborted = QStringLiteral("Printing aborted");

} // namespace ArmbandLabels
