/*
 * Plays the owner dialog without a window: each run opens an OwnerEditing, then either cancels it
 * once on request or writes the prepared fields into the Owners table and saves.
 */
#include "entry/PreparedOwners.h"

#include "storage/DataModule.h"

OwnerHandOver PreparedOwners::run(bool adding, const QString& typedName)
{
    ++runs_;
    OwnerHandOver handOver{adding, typedName, {}, false};
    OwnerEditing editing(data_, handOver);
    if (!editing.begin())
        return handOver;
    if (cancelNext_) {
        cancelNext_ = false;
        editing.cancel();
        return handOver;
    }
    dbf::Table& owners = *data_.Owners();
    if (adding)
        fields_.insert(whenAdding_);
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        owners.setText(it.key().toStdString(), it.value().toStdString());
    // Fields serve one run; the next writes none unless prepare is called again.
    fields_.clear();
    whenAdding_.clear();
    editing.save();
    return handOver;
}
