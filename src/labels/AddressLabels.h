#pragma once

#include "print/LabelLayout.h"
#include "print/LabelRun.h"
#include "print/LabelSheetTexts.h"
#include "print/LabelStock.h"
#include "print/RecordList.h"
#include "storage/Result.h"

#include <QString>

#include <memory>

class Tdmod;
struct SecretaryInfo;

// The open show's entry address labels, one per owner in last-name order
// (Avery 5160), and the secretary's return-address labels (Avery 5267 or
// 5160). The windows and `ringvale-cli print address-labels|return-labels`
// share all of it.
namespace EntryAddressLabels
{

const LabelStock& stock();
inline constexpr LabelPlacement placement = LabelPlacement::LeftMargin;

// One row per owner: the entries not marked deleted in `name` order, a new
// label wherever the owner's name (first + " " + last) changes; fields name,
// address, cityline (city + ", " + state + "   " + zip) and country from the
// owner found by the entry's owner ID. An owner ID that names no owner gives blank address lines,
// so no label carries another owner's address.
std::shared_ptr<RecordList> labelList(Tdmod& data);
const LabelLayout& layout();
LabelRun labels(std::shared_ptr<RecordList> list, LabelPosition start);

inline const QString kIntro =
    QStringLiteral("This will print one label for each unique Owner in alphabetical order by "
                   "Last name");
// "Your Database contains  " + n + "  unique Records" and the sheet lines.
LabelSheetTexts sheetTexts(int labels);
inline const QString kDone = QStringLiteral("All Done!");

} // namespace EntryAddressLabels

namespace ReturnLabels
{

enum class Size { EightyPerPage, ThirtyPerPage };

const LabelStock& stockOf(Size size);
inline constexpr LabelPlacement placement = LabelPlacement::LeftMargin;
const QStringList& sizeCaptions();

// The three lines: name; address; city + ", " + state + "    " + zip.
QStringList lines(const SecretaryInfo& secretary);

inline const QString kTooFar = QStringLiteral("Max Rows exceeded - Try again");
inline const QString kNote = QStringLiteral(
    "If any of this info is not correct, close this and go to TASKS/General Defaults and make "
    "the corrections.");
// The start row and column inside the sheet, or kTooFar.
Result<LabelPosition> start(Size size, int row, int column);

const LabelLayout& layout(Size size);
// `count` copies of the one label from the start position.
LabelRun labels(const SecretaryInfo& secretary, Size size, int count, LabelPosition start);

} // namespace ReturnLabels
