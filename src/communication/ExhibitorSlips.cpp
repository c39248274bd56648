/*
 * Produces exhibitor confirmation slips as label runs. slipList turns the chosen entries into rows
 * of named fields, layout() places those fields on the confirmation slip stock, and slips() joins
 * the two. fieldNames() fixes the column order that every row follows value by value, and the
 * layout refers to the same names. Entries are filtered from the entry table in the order orderOf
 * gives for the choice, which is also the order the dialog sets on the table.
 */
#include "communication/ExhibitorSlips.h"

#include "communication/ConfirmationTexts.h"
#include "communication/EntryParticulars.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

#include <algorithm>

namespace ExhibitorSlips
{

namespace
{

using namespace ConfirmationTexts;
using RecordValues::text;

// Each trial block has this many class lines; classes after the fifth in a trial get no field.
constexpr int kClassLines = 5;

QString classField(int trial, int line)
{
    return "t" + QString::number(trial) + "c" + QString::number(line);
}

QString headingField(int trial)
{
    return "t" + QString::number(trial) + "head";
}

const QStringList& fieldNames()
{
    // Built once: 18 fixed names, then for each trial a heading and five class lines. slipList
    // appends its values in exactly this order.
    static const QStringList names = [] {
        QStringList n{"club",   "title",   "sexline", "sire",    "dam",     "breedline",
                      "owners", "handler", "notes",   "arm",     "reg",     "jumps",
                      "name",   "street",  "town",    "prepaid", "contact", "secretary"};
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            n << headingField(trial);
            for (int line = 1; line <= kClassLines; ++line)
                n << classField(trial, line);
        }
        return n;
    }();
    return names;
}

// The entries that get a slip, in the order of the choice.
std::vector<std::uint32_t> chosenEntries(const dbf::Table& entries, const Selection& selection)
{
    // Builds a filter for entries that share the chosen entry's value of a field. A blank value
    // matches only the chosen record itself, so blank owner IDs or registrations do not pull in
    // unrelated entries.
    const auto same = [&](const char* field) -> dbf::Table::RecordFilter {
        const QString wanted = text(entries.record(selection.entry), field);
        if (wanted.trimmed().isEmpty())
            return [entry = selection.entry](const dbf::RecordView& record) {
                return record.recno() == entry;
            };
        return [wanted, field](const dbf::RecordView& record) {
            return text(record, field) == wanted;
        };
    };
    dbf::Table::RecordFilter keep;
    if (selection.which == Which::OneOwner)
        keep = same("owner_id");
    else if (selection.which == Which::OneDog)
        keep = same("reg");
    // Deleted records are always left out, and for all entries no other filter applies.
    return entries.recordsInOrder(orderOf(selection.which), [&](const dbf::RecordView& record) {
        return !record.deleted() && (!keep || keep(record));
    });
}

} // namespace

const char* orderOf(Which which)
{
    // The dog choice is ordered by registration number, the other choices by name.
    return which == Which::OneDog ? "REGNUM" : "NAME";
}

std::shared_ptr<RecordList> slipList(Tdmod& data, const Selection& selection)
{
    auto list = std::make_shared<RecordList>(fieldNames());
    const dbf::Table* entries = data.TzDbf1();
    // A missing or empty table gives a list with its columns and no rows. So does an entry number
    // outside 1 to recordCount for a one-owner or one-dog choice.
    if (!entries || entries->recordCount() == 0)
        return list;
    if (selection.which != Which::AllEntries &&
        (selection.entry < 1 || selection.entry > entries->recordCount()))
        return list;

    // The letterhead, contact and secretary lines and the trial headings are the same on every
    // slip, so they are built once before the loop.
    const Letterhead letterhead = Letterhead::read(data.preferences());
    const QString contact = contactLine(letterhead.commentLine, Form::Slip);
    const QString secretary = secretaryLine(letterhead.secretary, Form::Slip);
    const bool showHasObedience = data.ShowHasObedience();
    QStringList headings;
    if (const auto show = data.showDatesRecord()) {
        const int trials = std::clamp(int(show->number("num_trials")), 0, ClassCodes::maxTrials);
        for (int trial = 1; trial <= trials; ++trial)
            headings << trialHeading(
                trial, RecordValues::date(*show, "t" + std::to_string(trial) + "_date"),
                Form::Slip);
    }

    for (std::uint32_t recno : chosenEntries(*entries, selection)) {
        const dbf::RecordView entry = entries->record(recno);
        const EntryParticulars p = EntryParticulars::of(data, entry);
        const QString breed = text(entry, "breed");
        const QString handler = text(entry, "handler");
        // The values must follow the first 18 names of fieldNames one for one. Lines that would
        // only carry a caption, such as the other owners, handler or pre-paid line, are empty when
        // there is nothing to show.
        QVariantList row{
            letterhead.clubName,
            data.DogTitledName(recno),
            dropTrailingBlanks("Sex:  " + p.sex + "    Birthdate:  " + p.birthdate),
            "Sire: " + p.sire,
            "Dam: " + p.dam,
            p.breeder.trimmed().isEmpty() ? breed : breed + "    Breeder: " + p.breeder,
            p.otherOwners.trimmed().isEmpty() ? QString() : "Other Owners: " + p.otherOwners,
            handler.trimmed().isEmpty() ? QString() : "Handler: " + handler,
            entry.logical("printit") ? text(entry, "notes") : QString(),
            text(entry, "arm"),
            text(entry, "reg"),
            jumpHeights(text(entry, "ob_jmpht"), text(entry, "rallyjmpht"), showHasObedience),
            text(entry, "first") + u' ' + text(entry, "last"),
            p.address,
            p.ownerFound ? p.city + ", " + p.state + "     " + p.zip : QString(),
            selection.prePaid
                ? (entry.logical("prepaidcat") ? QStringLiteral("Pre-Paid Catalog:  Yes")
                                               : QStringLiteral("Pre-Paid Catalog:  No"))
                : QString(),
            contact,
            secretary,
        };
        const Tdmod::EnteredClasses entered = data.EnteredClassLists(recno);
        // Every trial up to maxTrials adds six values, so each row matches the column count. With
        // 2 trials held and 3 classes in trial 1, t1c4, t1c5 and every later trial's values stay
        // empty.
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            const bool held = trial <= headings.size();
            row << (held ? headings.at(trial - 1) : QString());
            const QStringList& classes = entered.lists[trial - 1];
            for (int line = 0; line < kClassLines; ++line)
                row << (held && line < classes.size() ? dropTrailingBlanks(classes.at(line))
                                                      : QString());
        }
        list->append(row);
    }
    return list;
}

const LabelStock& stock()
{
    return LabelStock::confirmationSlip();
}

const LabelLayout& layout()
{
    // Built once. Each item gets a left and top position in the layout's units, plus its font.
    static const LabelLayout slip = [] {
        LabelLayout l;
        const auto field = [&](double left, double top, const char* name, double points,
                               bool bold = false) -> LabelItem& {
            return l.add(LabelItem::field(left, top, name, labelFont(points, bold)));
        };
        // The club name is centred across a width of 730; the armband below is centred in a width
        // of 59.
        field(25, 15, "club", 14, true).alignedIn(730, Qt::AlignHCenter);
        field(15, 39, "title", 10, true);
        l.add(LabelItem::text(488, 45, "Classes Entered:", labelFont(10, true)));
        field(15, 55, "sexline", 8);
        field(15, 70, "sire", 8);
        field(15, 84, "dam", 8);
        field(15, 98, "breedline", 8);
        field(15, 114, "owners", 8);
        field(54, 130, "handler", 8);
        field(34, 148, "notes", 9, true);
        l.add(LabelItem::text(33, 166, "Armband #          Reg #", labelFont(8)));
        field(34, 181, "arm", 10, true).alignedIn(59, Qt::AlignHCenter);
        field(113, 181, "reg", 9);
        field(225, 181, "jumps", 9);
        field(125, 200, "name", 9);
        field(125, 215, "street", 9);
        field(125, 230, "town", 9);
        field(31, 264, "prepaid", 9);
        field(2, 280, "contact", 9).alignedIn(720, Qt::AlignHCenter);
        field(2, 295, "secretary", 9);
        // Each slip ends with a grey dash-dot-dot rule across its width.
        l.add(LabelItem::line(2, 321, 730, Qt::gray, Qt::DashDotDotLine));
        // The four trial blocks: two side by side at the top right, two
        // below them; each a heading and five class lines.
        const struct {
            double headingLeft, classLeft, headingTop;
            double classTops[kClassLines];
        } blocks[ClassCodes::maxTrials] = {
            {434, 434, 64, {81, 97, 112, 128, 143}},
            {591, 591, 64, {83, 99, 114, 130, 145}},
            {436, 436, 182, {197, 213, 228, 244, 259}},
            {590, 591, 182, {198, 214, 229, 245, 260}},
        };
        // Each block's heading and class lines use the same field names that slipList fills.
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            const auto& block = blocks[trial - 1];
            l.add(LabelItem::field(block.headingLeft, block.headingTop, headingField(trial),
                                   labelFont(8, true)));
            for (int line = 1; line <= kClassLines; ++line)
                l.add(LabelItem::field(block.classLeft, block.classTops[line - 1],
                                       classField(trial, line), labelFont(8)));
        }
        return l;
    }();
    return slip;
}

LabelRun slips(std::shared_ptr<RecordList> list)
{
    // The run takes the list by move and places each slip centred on the stock.
    LabelRun run(stock(), layout(), std::move(list));
    run.setPlacement(LabelPlacement::Centred);
    return run;
}

} // namespace ExhibitorSlips
