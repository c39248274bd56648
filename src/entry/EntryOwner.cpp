#include "entry/EntryOwner.h"

#include "entry/OwnerDialog.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include "dbf/Codepage437.h"

using RecordValues::text;

namespace
{

// The start of the owners' name key (upper(last + first)) for a last name:
// upper-cased as the tag upper-cases, blank-padded to the field. A blank name,
// or one the table cannot store, gives the empty key of every owner, whose
// names are then compared one by one.
std::string lastNameKey(const dbf::Table& owners, const QString& last)
{
    auto bytes = dbf::cp437::fromUtf8(last.trimmed().toStdString());
    if (!bytes || bytes->empty())
        return {};
    for (char& c : *bytes)
        c = static_cast<char>(dbf::cp437::upper(static_cast<unsigned char>(c)));
    bytes->resize(owners.fields()[owners.fieldIndex("last")].width, ' ');
    return dbf::cp437::toUtf8(*bytes);
}

} // namespace

EntryOwner::EntryOwner(Tdmod& data, OwnerDialog& dialog) : data_(data), dialog_(dialog) {}

void EntryOwner::positionOn(const QString& ownerId)
{
    data_.OpenOwners();
    dbf::Table& owners = *data_.Owners();
    hidden_ = false;
    const auto found = ownerId.trimmed().isEmpty()
                           ? std::nullopt
                           : owners.findRecord("ownerid", ownerId.toStdString());
    recno_ = found.value_or(0);
    ownerId_ = found ? ownerId : QString();
    if (found)
        owners.go(*found);
}

EntryOwner::Display EntryOwner::display() const
{
    if (!found() || hidden_)
        return {};
    const dbf::RecordView owner = data_.Owners()->record(recno_);
    return {text(owner, "first"), text(owner, "last"), text(owner, "address"), text(owner, "city"),
            text(owner, "state"), text(owner, "zip"),  text(owner, "country"), text(owner, "phone"),
            text(owner, "cell"),  text(owner, "email")};
}

const OwnerPickList& EntryOwner::pickList()
{
    if (!pickList_) {
        data_.OpenOwners();
        pickList_.emplace(*data_.Owners());
    }
    return *pickList_;
}

std::optional<EntryOwner::Chosen> EntryOwner::chosenById(const QString& ownerId)
{
    positionOn(ownerId);
    if (!found())
        return std::nullopt;
    const Display shown = display();
    return Chosen{shown.first, shown.last, ownerId};
}

std::optional<EntryOwner::Chosen> EntryOwner::runDialog(bool adding, const QString& typedName)
{
    const OwnerHandOver handedBack = dialog_.run(adding, typedName);
    if (!handedBack.saved)
        return std::nullopt;
    pickList_.reset(); // a new or renamed owner changes the list
    return chosenById(handedBack.ownerId);
}

std::optional<EntryOwner::Chosen> EntryOwner::pick(const QString& typed)
{
    if (const auto item = pickList().match(typed))
        return chosenById(item->ownerIdText());
    QString name = typed;
    while (name.endsWith(u' '))
        name.chop(1);
    return runDialog(true, name);
}

std::optional<EntryOwner::Chosen> EntryOwner::edit(const QString& ownerId, const QString& first,
                                                   const QString& last)
{
    positionOn(ownerId);
    if (!found()) {
        // An entry whose owner ID names nobody: the owner of that name, if
        // any, the first in record order. The name tag narrows the search to
        // the owners of that last name, so a large owners table costs no
        // more than a small one.
        const QString wantedLast = last.trimmed().toUpper();
        const QString wantedFirst = first.trimmed().toUpper();
        const dbf::Table& owners = *data_.Owners();
        for (std::uint32_t r : owners.recordsWithKey("name", lastNameKey(owners, last))) {
            const dbf::RecordView owner = owners.record(r);
            if (text(owner, "last").trimmed().toUpper() == wantedLast &&
                text(owner, "first").trimmed().toUpper() == wantedFirst) {
                positionOn(text(owner, "owner_id"));
                break;
            }
        }
    }
    return runDialog(!found(), last.trimmed() + QStringLiteral(", ") + first.trimmed());
}

void EntryOwner::rename(const QString& first, const QString& last)
{
    if (!found())
        return;
    dbf::Table& owners = *data_.Owners();
    owners.go(recno_);
    owners.edit();
    owners.setText("first", first.toStdString());
    owners.setText("last", last.toStdString());
    owners.post();
    pickList_.reset();
}
