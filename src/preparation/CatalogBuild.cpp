/*
 * Rebuilds the current show's catalog table from the entry table, making one catalog row for each
 * live entry and each obedience or rally class it is entered in for at least one trial. Each row
 * copies the entry's fields and, when the registration number is found, the dog's own record. It
 * also carries the class's name, sort key and group, one flag per trial, and the class's link code
 * if it has one. Rows are queued and appended in one write inside a transaction, and the number of
 * rows made is returned.
 */
#include "preparation/CatalogBuild.h"

#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/Transaction.h"

#include "dbf/Table.h"

#include <algorithm>

namespace
{

using ClassCodes::ClassCode;
using ClassCodes::Section;

// The link code each link class carries into its rows.
const char* linkField(const ClassCode& cls)
{
    // Classes with no link code field get none. Every other link class not named here falls to
    // "rctmcode", while ONTM, for instance, yields "teamcode".
    return cls.linkCodeField.isEmpty() ? nullptr
           : cls.key == u"ONBR"        ? "bracecode"
           : cls.key == u"ONTM"        ? "teamcode"
           : cls.key == u"RNPR"        ? "pairscode"
           : cls.key == u"RNTM"        ? "rtmcode"
                                       : "rctmcode";
}

// What the rows of one class share, looked up once per build.
struct ClassFields {
    QString name, sortKey, catGroup;
};

} // namespace

int BuildCatalogTable(Tdmod& data)
{
    // Emptied and filled again as one: never left empty or half filled.
    Transaction transaction(data.root());
    data.OpenCatalog(data.currentShowNumber());
    data.OpenDogs();
    dbf::Table& catalog = *data.Catalog();
    const dbf::Table& entries = *data.TzDbf1();
    const dbf::Table& dogs = *data.Dogs();
    catalog.zap();

    const auto showDates = data.showDatesRecord();
    // No show-dates record means one trial. A stored count of 0 still gives 1, and one above
    // ClassCodes::maxTrials is cut to it, so every trial index below stays inside the arrays.
    const int trials =
        showDates ? std::clamp(int(showDates->number("num_trials")), 1, ClassCodes::maxTrials) : 1;
    // The class's name, sort key and group come from the trial-1 flag's name,
    // with the lookups' messages for a key the class table does not know.
    std::array<std::optional<ClassFields>, ClassCodes::classes.size()> classes;
    const auto fieldsOf = [&](const ClassCode& cls) -> const ClassFields& {
        // The cache slot is the class's position in ClassCodes::classes, so cls must be an element
        // of that array. Each class is looked up only the first time a row needs it.
        auto& known = classes[std::size_t(&cls - ClassCodes::classes.data())];
        if (!known) {
            const QString flag = ClassCodes::entryFlagName(cls.key, 1);
            known = ClassFields{data.ClassNameForField(flag), data.SortKeyForField(flag),
                                data.CatGroupForKey(cls.key.toString())};
        }
        return *known;
    };

    int rows = 0;
    for (std::uint32_t recno : entries.recordsInOrder(entries.order())) {
        const dbf::RecordView entry = entries.record(recno);
        if (entry.deleted())
            continue;
        // The dog is found by the entry's registration number trimmed and uppercased, so " ab12 "
        // seeks "AB12". With no match the dog's fields are left blank.
        const auto dogRecno = dogs.seekRecord(
            "regnum", RecordValues::text(entry, "reg").trimmed().toUpper().toStdString());
        const std::optional<dbf::RecordView> dog =
            dogRecno ? std::optional(dogs.record(*dogRecno)) : std::nullopt;
        const QString titledName = data.DogTitledName(recno);

        for (Section section : {Section::Obedience, Section::Rally}) {
            for (const ClassCode& cls : ClassCodes::classesOf(section)) {
                // Only trials up to the show's count are read; an entry with no flag set in any of
                // them gives this class no row.
                std::array<bool, ClassCodes::maxTrials> in{};
                bool any = false;
                for (int trial = 1; trial <= trials; ++trial) {
                    in[trial - 1] =
                        entry.logical(ClassCodes::entryFlagName(cls.key, trial).toStdString());
                    any = any || in[trial - 1];
                }
                if (!any)
                    continue;
                const ClassFields& fields = fieldsOf(cls);
                // Clearing the buffer first keeps a row whose dog is not found from carrying over
                // the previous row's sex, sire, dam or birth date.
                catalog.blankBuffer();
                catalog.setNumber("shownum", data.currentShowNumber());
                for (const char* copied :
                     {"reg", "breed", "first", "last", "handler", "owner_id", "reg_ctry"})
                    catalog.setText(copied, entry.raw(copied));
                catalog.setText("armband", entry.raw("arm"));
                catalog.setText("dogname", titledName.toStdString());
                if (dog) {
                    for (const char* copied : {"sex", "sire", "dam", "breeder", "owner2"})
                        catalog.setText(copied, dog->raw(copied));
                    catalog.setDate("bdate", dog->date("bdate"));
                }
                catalog.setText("section", ClassCodes::sectionName(section).toStdString());
                catalog.setText(
                    "jmp_ht", entry.raw(section == Section::Obedience ? "ob_jmpht" : "rallyjmpht"));
                catalog.setText("db_key", cls.key.toString().toStdString());
                catalog.setText("class", fields.name.toStdString());
                catalog.setText("srtkey", fields.sortKey.toStdString());
                catalog.setText("catgroup", fields.catGroup.toStdString());
                for (int trial = 1; trial <= trials; ++trial)
                    catalog.setLogical("trial" + std::to_string(trial), in[trial - 1]);
                if (const char* link = linkField(cls))
                    catalog.setText(link, entry.raw(link));
                // Queued rows are only written by appendQueued after the loop, so the count below
                // matches what is appended.
                catalog.queueRecord();
                ++rows;
            }
        }
    }
    // Every row in one write, flushed.
    catalog.appendQueued();
    transaction.commit();
    return rows;
}
