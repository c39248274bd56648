/*
 * Builds the label runs for two printouts. The entry address labels come from the open show's
 * entry table joined to the owners table, and the return-address labels repeat the secretary's
 * three lines. Each side pairs a stock, a layout built once on first use, and a RecordList whose
 * column names match the layout's field names. labels() hands all three to a LabelRun together
 * with a start position and left-margin placement.
 */
#include "labels/AddressLabels.h"

#include "storage/DataModule.h"
#include "storage/Preferences.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

namespace
{

using RecordValues::text;

QString trimmed(const dbf::RecordView& record, const char* field)
{
    return text(record, field).trimmed();
}

} // namespace

namespace EntryAddressLabels
{

const LabelStock& stock()
{
    return LabelStock::avery5160();
}

std::shared_ptr<RecordList> labelList(Tdmod& data)
{
    auto list = std::make_shared<RecordList>(QStringList{"name", "address", "cityline", "country"});
    const dbf::Table* entries = data.TzDbf1();
    // With no entry table open, the caller gets an empty list that still carries the four columns.
    if (!entries)
        return list;
    data.OpenOwners();
    const dbf::Table& owners = *data.Owners();
    QString previous;
    bool first = true;
    for (std::uint32_t r : entries->recordsInOrder("name")) {
        const dbf::RecordView entry = entries->record(r);
        if (entry.deleted())
            continue;
        const QString name = trimmed(entry, "first") + u' ' + trimmed(entry, "last");
        // Only consecutive rows with the same name collapse into one label. The list therefore
        // gives one label per owner only as far as the name order puts each owner's rows together.
        // first forces the first row through whatever previous holds.
        if (!first && name == previous)
            continue;
        first = false;
        previous = name;
        QVariantList values{name};
        const QString ownerId = trimmed(entry, "owner_id");
        // A blank owner ID skips the lookup. When no owner is found, the row carries just the name
        // and the other three columns are left unfilled.
        const auto owner =
            ownerId.isEmpty() ? std::nullopt : owners.findRecord("ownerid", ownerId.toStdString());
        if (owner) {
            const dbf::RecordView o = owners.record(*owner);
            values << trimmed(o, "address")
                   << trimmed(o, "city") + ", " + trimmed(o, "state") + "   " + trimmed(o, "zip")
                   << trimmed(o, "country");
        }
        list->append(values);
    }
    return list;
}

const LabelLayout& layout()
{
    static const LabelLayout labels = [] {
        LabelLayout l;
        const QFont font = labelFont(9);
        l.add(LabelItem::field(15, 18, "name", font));
        l.add(LabelItem::field(15, 35, "address", font));
        l.add(LabelItem::field(15, 51, "cityline", font));
        // The country line sits further in than the three lines above it.
        l.add(LabelItem::field(33, 69, "country", font));
        return l;
    }();
    return labels;
}

LabelRun labels(std::shared_ptr<RecordList> list, LabelPosition start)
{
    LabelRun run(stock(), layout(), std::move(list));
    run.setStart(start);
    run.setPlacement(placement);
    return run;
}

LabelSheetTexts sheetTexts(int labels)
{
    const int perSheet = stock().labelsPerSheet();
    const int sheets = LabelSheets::sheetsNeeded(labels, perSheet);
    const int last = LabelSheets::labelsOnLastSheet(labels, perSheet);
    LabelSheetTexts texts;
    texts.count = "Your Database contains  " + QString::number(labels) + "  unique Records";
    texts.sheets = "You will need  " + QString::number(sheets) +
                   (sheets > 1 ? " sheets of labels" : " sheet of labels");
    // A last-sheet line is added only when the run needs more than one sheet and the last sheet is
    // part-used. A single sheet gives "You will need  1 sheet of labels" and no third text.
    if (sheets > 1 && last > 0)
        texts.lastSheet =
            "The last sheet will use " + QString::number(last) + (last == 1 ? " label" : " labels");
    return texts;
}

} // namespace EntryAddressLabels

namespace ReturnLabels
{

const LabelStock& stockOf(Size size)
{
    return size == Size::EightyPerPage ? LabelStock::avery5267() : LabelStock::avery5160();
}

const QStringList& sizeCaptions()
{
    static const QStringList captions{"Return Address Labels ( 80 Labels Per page)",
                                      "Address Labels ( 30 Labels Per page)"};
    return captions;
}

QStringList lines(const SecretaryInfo& secretary)
{
    return {secretary.name, secretary.address,
            secretary.city.trimmed() + ", " + secretary.state.trimmed() + "    " +
                secretary.zip.trimmed()};
}

Result<LabelPosition> start(Size size, int row, int column)
{
    const LabelStock& stock = stockOf(size);
    // Only a row past stock.down or a column past stock.across is refused here.
    if (row > stock.down || column > stock.across)
        return Result<LabelPosition>::failure(kTooFar);
    return LabelPosition{row, column};
}

const LabelLayout& layout(Size size)
{
    static const LabelLayout eighty = [] {
        LabelLayout l;
        l.add(LabelItem::field(18, 4, "line1", labelFont(8)));
        l.add(LabelItem::field(18, 17, "line2", labelFont(8)));
        l.add(LabelItem::field(18, 29, "line3", labelFont(8)));
        return l;
    }();
    static const LabelLayout thirty = [] {
        LabelLayout l;
        l.add(LabelItem::field(30, 20, "line1", labelFont(10)));
        l.add(LabelItem::field(30, 40, "line2", labelFont(10)));
        l.add(LabelItem::field(30, 60, "line3", labelFont(10)));
        return l;
    }();
    return size == Size::EightyPerPage ? eighty : thirty;
}

LabelRun labels(const SecretaryInfo& secretary, Size size, int count, LabelPosition start)
{
    auto list = std::make_shared<RecordList>(QStringList{"line1", "line2", "line3"});
    const QStringList three = lines(secretary);
    list->append({three[0], three[1], three[2]});
    LabelRun run(stockOf(size), layout(size), std::move(list));
    run.setStart(start);
    // The list holds a single row and the run repeats it; a negative count gives zero copies.
    run.setCopies(std::max(count, 0));
    run.setPlacement(placement);
    return run;
}

} // namespace ReturnLabels
