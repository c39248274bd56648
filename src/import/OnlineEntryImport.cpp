#include "import/OnlineEntryImport.h"

#include "entry/EntryEditor.h"
#include "entry/PreparedOwners.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/SessionSettings.h"
#include "storage/Transaction.h"

#include "dbf/Error.h"

using OnlineEntryRules::compareKey;
using RecordValues::text;

namespace OnlineEntryImport
{

namespace
{

// The entry's own boxes a row fills when it gives them; the rest keep what
// the dog master brought in.
constexpr const char* kEntryBoxes[] = {
    "dog",   "titles_pre", "titles_end", "breed",     "reg_ctry", "handler", "junior_id",
    "notes", "bracecode",  "teamcode",   "pairscode", "rtmcode",  "rctmcode"};
// The owner dialog's boxes a row fills when it gives them.
constexpr const char* kOwnerBoxes[] = {"address", "city",  "state", "zip",
                                       "country", "phone", "cell",  "email"};

[[noreturn]] void refuse(const OnlineEntry& row, const QString& why)
{
    throw dbf::Error(QStringLiteral("Line %1: %2").arg(row.line).arg(why).toStdString());
}

class Keying
{
public:
    explicit Keying(Tdmod& data)
        : data_(data), armbands_{data.preferences().armbandCreation(),
                                 data.preferences().armbandDigits()},
          owners_(data), editor_(data, armbands_, owners_)
    {
        editor_.showOpened();
    }

    void key(const OnlineEntry& row)
    {
        row_ = &row;
        dbf::Table& entry = *data_.TzDbf1();
        editor_.add();
        set("reg", value("reg"));
        editor_.leaveRegistration();
        for (const char* box : kEntryBoxes) {
            if (!value(box).isEmpty())
                set(box, value(box));
        }
        if (!row.obedienceHeight.isEmpty())
            set("ob_jmpht", row.obedienceHeight);
        if (!row.rallyHeight.isEmpty())
            set("rallyjmpht", row.rallyHeight);
        if (row.worker)
            entry.setLogical("worker", *row.worker);
        if (row.prepaidCatalog)
            entry.setLogical("prepaidcat", *row.prepaidCatalog);
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            for (const QString& cls : row.classes[trial - 1])
                entry.setLogical(ClassCodes::entryFlagName(cls, trial).toStdString(), true);
        }
        DogDetails& dog = editor_.dog();
        if (!row.sex.isEmpty())
            dog.sex = row.sex;
        if (row.birthdate)
            dog.birthdate = row.birthdate;
        for (auto [field, box] : {std::pair{"breeder", &dog.breeder}, std::pair{"sire", &dog.sire},
                                  std::pair{"dam", &dog.dam}, std::pair{"owner2", &dog.owners2}}) {
            if (!value(field).isEmpty())
                *box = value(field);
        }
        editor_.dogDetailsTouched();
        chooseOwner();
        if (!editor_.save().completed)
            refuse(row, QStringLiteral("the entry could not be completed"));
    }

private:
    QString value(const char* field) const { return row_->values.value(field); }
    void set(const char* field, const QString& text)
    {
        data_.TzDbf1()->setText(field, text.toStdString());
    }

    // The owner the row names (else the returning dog's): by the dog's owner
    // ID when that owner has the name, else as entering an owner box finds
    // or makes one, the owner dialog taking the row's address.
    void chooseOwner()
    {
        dbf::Table& entry = *data_.TzDbf1();
        const QString knownFirst = text(entry, "first"), knownLast = text(entry, "last");
        const bool named = !value("first").isEmpty() || !value("last").isEmpty();
        const QString first = named ? value("first") : knownFirst;
        const QString last = named ? value("last") : knownLast;
        const QString ownerId = text(entry, "owner_id").trimmed();
        const dbf::Table& owners = *data_.Owners();
        const auto byId =
            ownerId.isEmpty() ? std::nullopt : owners.findRecord("ownerid", ownerId.toStdString());
        const bool sameOwner = byId && compareKey(first) == compareKey(knownFirst) &&
                               compareKey(last) == compareKey(knownLast);

        QHash<QString, QString> address;
        for (const char* box : kOwnerBoxes) {
            if (!value(box).isEmpty())
                address.insert(QString::fromLatin1(box), value(box));
        }
        if (sameOwner) {
            const dbf::RecordView owner = owners.record(*byId);
            bool changed = false;
            for (auto it = address.cbegin(); it != address.cend(); ++it)
                changed = changed || text(owner, it.key().toStdString()).trimmed() != it.value();
            if (!changed)
                return;
        } else {
            set("owner_id", {});
            set("first", first);
            set("last", last);
        }
        owners_.prepare(address, {{"first", first}, {"last", last}});
        editor_.enterOwnerField();
        if (text(entry, "owner_id").trimmed().isEmpty())
            refuse(*row_, QStringLiteral("no owner could be made for %1")
                              .arg(OnlineEntryRules::ownerName(first, last)));
    }

    Tdmod& data_;
    ArmbandSettings armbands_;
    PreparedOwners owners_;
    EntryEditor editor_;
    const OnlineEntry* row_ = nullptr;
};

// Owner IDs counted on over the run (see Tdmod::beginOwnerNumbering): the
// import gives dogs only the IDs of owners that exist or that it made.
struct OwnerNumberingRun {
    explicit OwnerNumberingRun(Tdmod& data) : data(data) { data.beginOwnerNumbering(); }
    ~OwnerNumberingRun() { data.endOwnerNumbering(); }
    OwnerNumberingRun(const OwnerNumberingRun&) = delete;
    OwnerNumberingRun& operator=(const OwnerNumberingRun&) = delete;
    Tdmod& data;
};

// The tables back as they were; the show's link codes read again.
void putBack(Tdmod& data, Transaction& transaction)
{
    // The tables are read afresh; what was counted no longer holds.
    data.endOwnerNumbering();
    // A write that failed leaves its table in editing, changed or not.
    for (dbf::Table* table : {data.TzDbf1(), data.Owners(), data.Dogs()}) {
        if (table && table->state() != dbf::Table::State::Browse)
            table->cancel();
    }
    transaction.rollback();
    data.RefreshMaxLinkCodes();
}

} // namespace

Result<Ending> run(Tdmod& data, const OnlineEntryPlan& plan, const Progress& progress)
{
    if (!data.TzDbf1())
        return Result<Ending>::failure(QStringLiteral("No show is open."));
    if (data.TzDbf1()->state() != dbf::Table::State::Browse)
        return Result<Ending>::failure(
            QStringLiteral("Save or cancel the entry being edited first."));
    if (plan.entries().isEmpty())
        return Ending::Imported;
    data.OpenDogs();
    data.OpenOwners();
    std::optional<Transaction> transaction;
    try {
        transaction.emplace(data.root());
    } catch (const std::exception& e) {
        return Result<Ending>::failure(
            QStringLiteral("Nothing was imported: %1").arg(QString::fromStdString(e.what())));
    }

    // `why` is empty when the secretary cancelled.
    const auto undo = [&](const QString& why) -> Result<Ending> {
        try {
            putBack(data, *transaction);
        } catch (const std::exception& e) {
            return Result<Ending>::failure(
                QStringLiteral("%1 The tables could not be put back as they were (%2); they "
                               "will be at the next start of Ringvale.")
                    .arg(why.isEmpty() ? QStringLiteral("The import was cancelled.") : why,
                         QString::fromStdString(e.what())));
        }
        return why.isEmpty() ? Result<Ending>(Ending::Cancelled) : Result<Ending>::failure(why);
    };
    try {
        const OwnerNumberingRun numbering(data);
        Keying keying(data);
        const int total = int(plan.entries().size());
        for (int i = 0; i < total; ++i) {
            if (progress.cancelled && progress.cancelled())
                return undo({});
            keying.key(plan.entries()[i]);
            if (progress.saved)
                progress.saved(i + 1, total);
        }
        // Until the transaction is done the import is not: one that cannot
        // finish is undone now, as it would be at the next start.
        transaction->commit();
    } catch (const std::exception& e) {
        return undo(
            QStringLiteral("Nothing was imported: %1").arg(QString::fromStdString(e.what())));
    }
    data.TzDbf1()->first();
    return Ending::Imported;
}

} // namespace OnlineEntryImport
