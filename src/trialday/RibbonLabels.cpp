/*
 * Builds the ribbon labels of one loaded class. labelList empties the ribbon work table, reads the
 * class's results by the OBSCORE key and keeps each undeleted result whose nq is "Q". Each kept
 * result becomes a row of the returned RecordList and a matching queued ribbon record; the queue
 * is appended once, at the end. layout() builds the label layout on first use and stock() names
 * the sheet, and labels() joins both with a list into a LabelRun. sheetTexts counts sheets for the
 * texts shown before printing.
 */
#include "trialday/RibbonLabels.h"

#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

#include <optional>

namespace RibbonLabels
{

namespace
{

using RecordValues::text;

// The order matches the row built in labelList. Entry 0 (showdate) is written to the ribbon table
// as a date, and the rest are written by position, so a new field must go into both places at the
// same index. sct_act and runtime are always written blank.
const QStringList kFields{"showdate", "trial",   "fullclass", "reg",   "dog",     "score",
                          "sct_act",  "runtime", "judge",     "place", "clubname"};

// Each item takes an x, y position, text or field, and a font. The reg field starts at x 0 but is
// right-aligned inside a box 246 wide.
LabelLayout ribbonLayout()
{
    // The 2 5/8 x 1 inch label: three 8-point lines, the score and the
    // placing at the right, the dog's name in bold at the foot.
    LabelLayout l;
    l.add(LabelItem::expressionItem(6, 3, "showdate+'  '+clubname", labelFont(8)));
    l.add(LabelItem::field(6, 20, "fullclass", labelFont(8, true)));
    l.add(LabelItem::expressionItem(120, 20, "'Trial '+trial", labelFont(8)));
    l.add(LabelItem::field(0, 20, "reg", labelFont(8)).alignedIn(246, Qt::AlignRight));
    l.add(LabelItem::expressionItem(6, 40, "'Judge: '+judge", labelFont(8)));
    l.add(LabelItem::text(172, 36, "Score:", labelFont(8)));
    l.add(LabelItem::field(172, 48, "score", labelFont(10, true)));
    l.add(LabelItem::text(212, 36, "Placing", labelFont(8)));
    l.add(LabelItem::field(220, 48, "place", labelFont(10)));
    l.add(LabelItem::field(6, 72, "dog", labelFont(8, true)));
    return l;
}

// The name comes from the entry flag of trial 1 for the trimmed key, whatever trial is loaded.
QString classNameOf(Tdmod& data, const QString& classKey)
{
    return data.ClassNameForField(ClassCodes::entryFlagName(classKey.trimmed(), 1)).trimmed();
}

} // namespace

const LabelStock& stock()
{
    return LabelStock::avery5160();
}

const LabelLayout& layout()
{
    // A function-local static: built on the first call and shared by every later one.
    static const LabelLayout l = ribbonLayout();
    return l;
}

std::shared_ptr<RecordList> labelList(Tdmod& data, const LoadedClass& cls, bool twoPerPlacement)
{
    // The list has kFields as its columns and is returned, empty, on every early exit.
    auto list = std::make_shared<RecordList>(kFields);
    data.OpenRibbons();
    dbf::Table& ribbons = *data.Ribbons();
    // The table is emptied before the class is checked, so a call without a loaded class still
    // leaves the ribbon table empty.
    if (ribbons.recordCount() > 0)
        ribbons.zap();
    if (!cls.loaded())
        return list;
    data.OpenResults(data.currentShowNumber());
    const dbf::Table& results = *data.Results();

    const QString trial = QString::number(cls.trial);
    std::optional<dbf::Date> date;
    // Without a show dates record the date stays empty. The field is named from the trial, as
    // "t2_date" for trial 2.
    if (const auto show = data.showDatesRecord())
        date = show->date("t" + trial.toStdString() + "_date");
    // The class name is cut to 18 characters, the judge to 20 below, the dog to 40 and the club to
    // 60.
    const QString fullClass = classNameOf(data, cls.classKey).left(18);
    const QString club = data.ReadClubName();
    // The judge is looked up only when the first qualifying result is found, so a class without
    // one never asks.
    std::optional<QString> judge; // looked up once, for the first label
    // The key is padded, or cut, to six characters: trial 2 and class "orna" give "2ORNA  ".
    const QString key = trial + cls.classKey.trimmed().toUpper().leftJustified(6, u' ', true);
    // Labels follow the order of the OBSCORE index over the matching records.
    for (std::uint32_t recno : results.recordsWithKey("OBSCORE", key.toStdString())) {
        const dbf::RecordView result = results.record(recno);
        // Only a trimmed "Q" makes a label; "NQ", "-NQ-" or a blank are skipped.
        if (result.deleted() || text(result, "nq").trimmed() != u"Q")
            continue;
        if (!judge)
            judge = data.JudgeNameForClass(cls.classKey, cls.trial).left(20);
        const QString reg = text(result, "reg");
        const QString place = text(result, "place");
        const QVariantList row{RecordValues::dateText(date),
                               trial,
                               fullClass,
                               reg,
                               data.DogNameForReg(reg).left(40),
                               text(result, "score"),
                               QString(),
                               QString(),
                               *judge,
                               place,
                               club.left(60)};
        // For example, place "1" gives two copies; a blank, "0" or a non-numeric place reads as 0
        // and gives one.
        const int copies = twoPerPlacement && place.trimmed().toInt() > 0 ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            list->append(row);
            // The buffer is blanked for each copy so that no value of the previous record carries
            // over.
            ribbons.blankBuffer();
            ribbons.setDate("showdate", date);
            for (int field = 1; field < int(kFields.size()); ++field)
                ribbons.setText(kFields[field].toStdString(), row[field].toString().toStdString());
            ribbons.queueRecord();
        }
    }
    // With no rows the queue is empty, and nothing is appended.
    if (list->rowCount() > 0)
        ribbons.appendQueued();
    return list;
}

LabelSheetTexts sheetTexts(int labels)
{
    const int perSheet = stock().labelsPerSheet();
    const int sheets = LabelSheets::sheetsNeeded(labels, perSheet);
    LabelSheetTexts texts;
    // The two blanks before "Records" are part of the text.
    texts.count = "Your Database contains " + QString::number(labels) + "  Records";
    texts.sheets = "You will need " + QString::number(sheets) +
                   (sheets > 1 ? "sheets of labels" : "sheet of labels");
    // With 35 labels on two sheets of 30, the last sheet uses 35 - 30 = 5. An exact multiple, or
    // zero labels, leaves lastSheet at its default.
    if (labels % perSheet != 0) {
        const int last = labels - (sheets - 1) * perSheet;
        texts.lastSheet =
            "The last sheet will use" + QString::number(last) + (last == 1 ? " label" : " labels");
    }
    return texts;
}

LabelRun labels(std::shared_ptr<RecordList> list, LabelPosition start)
{
    // The list is moved into the run; the caller's pointer is left empty.
    LabelRun run(stock(), layout(), std::move(list));
    run.setStart(start);
    // The start position and the left-margin placement are set after construction, so the stock
    // and layout are already known.
    run.setPlacement(LabelPlacement::LeftMargin);
    return run;
}

} // namespace RibbonLabels
