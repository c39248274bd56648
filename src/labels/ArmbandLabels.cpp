/*
 * Turns the open show's entries into armband labels, one list row per label with the columns
 * armband, reg, callname and owner, and builds the printable run from that list. labelList walks
 * the entry table in the order the options pick, asks labelsFor how many copies each entry gets,
 * and fills only the fields the options keep. writeWorkFile copies the list into the work table,
 * and emptyWorkFile zaps that table after a print. layout picks one of three fixed layouts kept in
 * function statics, and labels joins stock, layout, list and start position into a LabelRun.
 */
#include "labels/ArmbandLabels.h"

#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/TableSchemas.h"

#include "dbf/Table.h"

#include <QFile>

namespace ArmbandLabels
{

namespace
{

using RecordValues::text;

// Column order of every list row and of the work table; the value list in labelList and the field
// loop in writeWorkFile both follow this exact order.
const QStringList kFields{"armband", "reg", "callname", "owner"};

// Returns true as soon as any class in ClassCodes::classes has its entry flag set for this trial,
// so an entry in several classes of one trial still counts once.
bool entersTrial(const dbf::RecordView& entry, int trial)
{
    for (const ClassCodes::ClassCode& cls : ClassCodes::classes) {
        if (entry.logical(ClassCodes::entryFlagName(cls.key, trial).toStdString()))
            return true;
    }
    return false;
}

// Looks the dog up in the dog master by registration number, trimmed and upper-cased for the
// regnum index; a blank number skips the lookup, and a number with no matching dog also gives an
// empty call name.
QString callNameOf(Tdmod& data, const QString& reg)
{
    if (reg.trimmed().isEmpty())
        return {};
    // Called before each lookup so the Dogs table is open before it is read.
    data.OpenDogs();
    const dbf::Table& dogs = *data.Dogs();
    const auto dog = dogs.seekRecord("regnum", reg.trimmed().toUpper().toStdString());
    return dog ? text(dogs.record(*dog), "callname").trimmed() : QString();
}

LabelLayout thirtyLayout()
{
    // 8-point corners and a 38-point number fill the inch-high label.
    LabelLayout l;
    l.add(LabelItem::field(8, 4, "callname", labelFont(8)));
    l.add(LabelItem::field(0, 4, "reg", labelFont(8)).alignedIn(244, Qt::AlignRight));
    l.add(LabelItem::expressionItem(0, 20, "alltrim(armband)", labelFont(38, true))
              .alignedIn(252, Qt::AlignHCenter));
    l.add(LabelItem::field(0, 78, "owner", labelFont(8)).alignedIn(244, Qt::AlignRight));
    return l;
}

LabelLayout numbersOnlyLayout()
{
    LabelLayout l;
    l.add(LabelItem::expressionItem(0, 2, "alltrim(armband)", labelFont(54, true))
              .alignedIn(252, Qt::AlignHCenter));
    return l;
}

LabelLayout tenLayout()
{
    // The 4 x 2 inch label: 10-point corners around a 90-point number.
    LabelLayout l;
    l.add(LabelItem::field(10, 6, "callname", labelFont(10)));
    l.add(LabelItem::field(0, 6, "reg", labelFont(10)).alignedIn(370, Qt::AlignRight));
    l.add(LabelItem::expressionItem(0, 30, "alltrim(armband)", labelFont(90, true))
              .alignedIn(384, Qt::AlignHCenter));
    l.add(LabelItem::field(0, 166, "owner", labelFont(10)).alignedIn(370, Qt::AlignRight));
    return l;
}

} // namespace

const LabelStock& stockOf(Size size)
{
    // Any size other than TenPerPage falls to the 30-per-page stock.
    return size == Size::TenPerPage ? LabelStock::avery5163() : LabelStock::avery5160();
}

const QStringList& sizeCaptions()
{
    static const QStringList captions{
        "Address Labels ( 30 Labels Per page  -  Avery  5160 or equivalent)",
        "Shipping labels ( 10 Labels Per page  -  Avery 5163 or equivalent)"};
    return captions;
}

// Index 0 is trial 0, index 1 is kEachTrial and index k+1 is trial k, matching Options::trial. For
// trials = 3 there are five captions ending with Trial # 2 and Trial # 3; a count below 2 leaves
// only the three fixed ones.
QStringList countCaptions(int trials)
{
    QStringList captions{"One per record (All Classes)", "A label for Each Trial entered",
                         "Trial # 1 entries only"};
    for (int k = 2; k <= trials; ++k)
        captions << "Trial # " + QString::number(k) + " entries only";
    return captions;
}

const QStringList& orderCaptions()
{
    static const QStringList captions{"Alphabetical by Owner's Last Name", "Numerical Order"};
    return captions;
}

int labelsFor(const dbf::RecordView& entry, const Options& options, int trials)
{
    // Deleted entries are dropped before any option is looked at.
    if (entry.deleted())
        return 0;
    if (options.trial == 0)
        return 1;
    // Counts the trials from 1 to the show's trial count, capped at ClassCodes::maxTrials, in
    // which the entry has any class flag. With 3 trials and flags in trials 1 and 3 the entry gets
    // 2 labels; an entry in no trial gets none.
    if (options.trial == kEachTrial) {
        int count = 0;
        for (int t = 1; t <= std::min(trials, ClassCodes::maxTrials); ++t)
            count += entersTrial(entry, t) ? 1 : 0;
        return count;
    }
    // Any other trial number outside 1..maxTrials, including negative values other than
    // kEachTrial, gives no labels.
    if (options.trial < 1 || options.trial > ClassCodes::maxTrials)
        return 0;
    return entersTrial(entry, options.trial) ? 1 : 0;
}

std::shared_ptr<RecordList> labelList(Tdmod& data, const Options& options)
{
    auto list = std::make_shared<RecordList>(kFields);
    const dbf::Table* entries = data.TzDbf1();
    // With no entry table open the result is an empty list, never null, so callers can take
    // rowCount straight away.
    if (!entries)
        return list;
    // The count stays 0 without a show dates record, which gives every entry 0 labels under
    // kEachTrial.
    int trials = 0;
    if (const auto show = data.showDatesRecord())
        trials = int(show->number("num_trials"));
    // Numerical order reads through the armband index, and every other order through the name
    // index.
    const std::string tag = options.order == Order::Numerical ? "armband" : "name";
    for (std::uint32_t r : entries->recordsInOrder(tag)) {
        const dbf::RecordView entry = entries->record(r);
        const int count = labelsFor(entry, options, trials);
        if (count == 0)
            continue;
        // Reg is read even when registration is off, because the call name lookup needs it.
        const QString reg = text(entry, "reg").trimmed();
        // The armband goes in as stored, and the layouts trim it with alltrim. Owner is first then
        // last, each part trimmed. A field that is switched off becomes an empty string, so the
        // row keeps all four columns.
        const QVariantList values{text(entry, "arm"), options.registration ? reg : QString(),
                                  options.callName ? callNameOf(data, reg) : QString(),
                                  options.ownerName ? text(entry, "first").trimmed() + u' ' +
                                                          text(entry, "last").trimmed()
                                                    : QString()};
        // The same row is appended count times, so an entry with labels in two trials gives two
        // identical adjacent rows.
        for (int i = 0; i < count; ++i)
            list->append(values);
    }
    return list;
}

int writeWorkFile(Tdmod& data, const RecordList& labels)
{
    const QString path = data.root().tableFile(TableSchemas::ArmbandLabels());
    // Made afresh, as each run's list is its own.
    QFile::remove(path);
    // The table is created from the schema's fields and then opened. Each row is appended, filled
    // field by field by name, and posted before the next append.
    dbf::Table::create(path.toStdString(), TableSchemas::ArmbandLabels().fields);
    auto table = dbf::Table::open(path.toStdString());
    for (int row = 0; row < labels.rowCount(); ++row) {
        table->append();
        for (const QString& field : kFields)
            table->setText(field.toStdString(), labels.text(row, field).toStdString());
        table->post();
    }
    // Returns the list's row count, not a count read back from the table.
    return labels.rowCount();
}

void emptyWorkFile(Tdmod& data)
{
    const QString path = data.root().tableFile(TableSchemas::ArmbandLabels());
    // A missing work file means there is nothing to empty; an existing one is zapped only when it
    // holds records.
    if (!QFile::exists(path))
        return;
    auto table = dbf::Table::open(path.toStdString());
    if (table->recordCount() > 0)
        table->zap();
}

bool numbersOnly(const Options& options)
{
    // Only 30 per page with numerical order and all three text fields off qualifies. The same
    // choices with TenPerPage still use the full layout.
    return options.size == Size::ThirtyPerPage && options.order == Order::Numerical &&
           !options.callName && !options.registration && !options.ownerName;
}

const LabelLayout& layout(const Options& options)
{
    // Each layout is built once on first use and returned by reference, so every run shares the
    // same three layouts.
    static const LabelLayout thirty = thirtyLayout();
    static const LabelLayout numbers = numbersOnlyLayout();
    static const LabelLayout ten = tenLayout();
    if (options.size == Size::TenPerPage)
        return ten;
    return numbersOnly(options) ? numbers : thirty;
}

LabelRun labels(std::shared_ptr<RecordList> list, const Options& options, LabelPosition start)
{
    // The list is moved into the run, whose shared pointer keeps it alive; placement is the
    // header's constant.
    LabelRun run(stockOf(options.size), layout(options), std::move(list));
    run.setStart(start);
    run.setPlacement(placement);
    return run;
}

LabelSheetTexts sheetTexts(int labels, int perSheet)
{
    const int sheets = LabelSheets::sheetsNeeded(labels, perSheet);
    const int last = LabelSheets::labelsOnLastSheet(labels, perSheet);
    LabelSheetTexts texts;
    texts.count = "Your Database contains " + QString::number(labels) + "  Records";
    texts.sheets = "You will need " + QString::number(sheets) +
                   (sheets > 1 ? " sheets" : " sheet") + " of labels";
    // The last-sheet line stays empty for a single sheet, or when labelsOnLastSheet gives 0.
    if (sheets > 1 && last > 0)
        texts.lastSheet =
            "The last sheet will use " + QString::number(last) + (last == 1 ? " label" : " labels");
    return texts;
}

} // namespace ArmbandLabels
