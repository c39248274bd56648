/*
 * Groups the open show's entries by owner into envelope rows, each the owner text plus up to five
 * dog lines, copies them into a work table, and builds the printable run for one of three formats.
 * envelopes walks the entries in name order and keeps one open row, flushing it whenever the owner
 * text changes. writeWorkFile reuses or creates the table and replaces its contents. layout picks
 * one of three layouts cached in statics, and labels joins stock, layout, rows and start position
 * into a LabelRun.
 */
#include "labels/CheckInLabels.h"

#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/TableSchemas.h"

#include "dbf/Table.h"

#include <QFile>

namespace CheckInLabels
{

namespace
{

using RecordValues::text;

// Columns in the order envelopes fills them. An owner with fewer than five dogs appends a shorter
// value list.
const QStringList kFields{"owner", "dog1", "dog2", "dog3", "dog4", "dog5"};

} // namespace

const LabelStock& stockOf(Format format)
{
    // Only OwnerOnly80 uses the 80-per-page stock; both 30-per-page formats share the other one.
    return format == Format::OwnerOnly80 ? LabelStock::avery5267() : LabelStock::avery5160();
}

std::shared_ptr<RecordList> envelopes(Tdmod& data)
{
    auto list = std::make_shared<RecordList>(kFields);
    const dbf::Table* entries = data.TzDbf1();
    if (!entries)
        return list;
    // Holds the row being built: the first value is the owner text and the rest are its dog lines.
    QVariantList open;
    for (std::uint32_t r : entries->recordsInOrder("name")) {
        const dbf::RecordView entry = entries->record(r);
        if (entry.deleted())
            continue;
        const QString owner = text(entry, "last").trimmed() + ", " + text(entry, "first").trimmed();
        const QString dog = text(entry, "arm") + "  " + text(entry, "dog").trimmed();
        // A new owner text flushes the previous row. Grouping depends on the name index keeping an
        // owner's entries together: the same owner split by another name starts a second envelope.
        if (open.isEmpty() || open.first().toString() != owner) {
            if (!open.isEmpty())
                list->append(open);
            open = {owner, dog};
        } else if (open.size() <= kDogLines) {
            open << dog;
        }
    }
    // The last owner's row is flushed after the loop; with no entries the list stays empty.
    if (!open.isEmpty())
        list->append(open);
    return list;
}

void writeWorkFile(Tdmod& data, const RecordList& envelopes)
{
    const QString path = data.root().tableFile(TableSchemas::CheckInEnvelopes());
    // This work file is kept between runs and zapped, not deleted and recreated.
    if (!QFile::exists(path))
        dbf::Table::create(path.toStdString(), TableSchemas::CheckInEnvelopes().fields);
    auto table = dbf::Table::open(path.toStdString());
    if (table->recordCount() > 0)
        table->zap();
    for (int row = 0; row < envelopes.rowCount(); ++row) {
        table->append();
        for (const QString& field : kFields)
            table->setText(field.toStdString(), envelopes.text(row, field).toStdString());
        table->post();
    }
}

const LabelLayout& layout(Format format)
{
    static const LabelLayout withArmbands = [] {
        LabelLayout l;
        l.add(LabelItem::field(15, 10, "owner", labelFont(12, true)));
        // The tops of the five dog lines below the owner line.
        const int tops[kDogLines] = {31, 43, 54, 66, 77};
        for (int i = 0; i < kDogLines; ++i)
            l.add(LabelItem::field(19, tops[i], "dog" + QString::number(i + 1), labelFont(7)));
        return l;
    }();
    static const LabelLayout ownerOnly30 = [] {
        LabelLayout l;
        l.add(LabelItem::field(15, 10, "owner", labelFont(12, true)));
        return l;
    }();
    static const LabelLayout ownerOnly80 = [] {
        LabelLayout l;
        l.add(LabelItem::field(9, 14, "owner", labelFont(10, true)));
        return l;
    }();
    // OwnerOnly80 breaks out to the return after the switch, and any value not listed ends there
    // too.
    switch (format) {
    case Format::WithArmbands:
        return withArmbands;
    case Format::OwnerOnly30:
        return ownerOnly30;
    case Format::OwnerOnly80:
        break;
    }
    return ownerOnly80;
}

LabelRun labels(std::shared_ptr<RecordList> envelopes, Format format, LabelPosition start)
{
    LabelRun run(stockOf(format), layout(format), std::move(envelopes));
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
                   (sheets > 1 ? "sheets of labels" : "sheet of labels");
    if (sheets > 1 && last > 0)
        texts.lastSheet =
            "The last sheet will use " + QString::number(last) + (last == 1 ? " label" : " labels");
    return texts;
}

} // namespace CheckInLabels
