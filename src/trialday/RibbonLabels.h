#pragma once

#include "print/LabelLayout.h"
#include "print/LabelRun.h"
#include "print/LabelSheetTexts.h"
#include "print/LabelStock.h"
#include "print/RecordList.h"

#include <QString>

#include <memory>

class Tdmod;

// The ribbon labels of the class loaded in a scoring window: one label per
// qualifying dog, placements first, on Avery 5160 sheets. The list goes
// into the work table vribbon.dbf; the window and `ringvale-cli print
// ribbons` share all of it.
namespace RibbonLabels
{

// The class a scoring window has loaded; none loaded when the key is empty.
struct LoadedClass {
    int trial = 0;
    QString classKey;
    bool loaded() const { return trial >= 1 && !classKey.trimmed().isEmpty(); }
};

inline const QString kCaption = QStringLiteral("Placement and Qualifying Ribbon Labels");
inline const QString kNoClass = QStringLiteral("You must Select A Class and Load the Entries!");
inline const QString kDone = QStringLiteral("All Done!");
inline const QString kAborted = QStringLiteral("Printing aborted");

const LabelStock& stock();
const LabelLayout& layout();

// The labels of the class in placings order (highest score, then run-off
// marks), one per result marked "Q" and not deleted; with
// `twoPerPlacement` a placed dog gets a second, identical label. Written
// into the emptied ribbon table too. Reads the results without moving them.
std::shared_ptr<RecordList> labelList(Tdmod& data, const LoadedClass& cls, bool twoPerPlacement);

// "Your Database contains " + n + "  Records", "You will need " + sheets +
// "sheet of labels" / "sheets of labels", and "The last sheet will use" + k +
// " label" / " labels" when the last sheet is partly used.
LabelSheetTexts sheetTexts(int labels);

LabelRun labels(std::shared_ptr<RecordList> list, LabelPosition start);

} // namespace RibbonLabels
