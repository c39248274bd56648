#include "masters/OwnerTasks.h"

#include "storage/DataModule.h"
#include "storage/TableBackup.h"
#include "storage/Transaction.h"

namespace OwnerTasks
{

void removeAllOwners(Tdmod& data)
{
    MessageRequest dogMaster;
    dogMaster.text = QStringLiteral(
        "The Dog Master should also have all records removed.;Would you like to do this now?");
    dogMaster.buttons = QStringLiteral("No Yes");
    dogMaster.kind = MessageKind::Question;
    dogMaster.cautiousAnswer = u'N';
    const bool dogsToo = data.messages().ask(dogMaster) == u'Y';

    // Both backups come before either table is emptied, so a failed one
    // leaves both tables as they were.
    QStringList saved;
    if (dogsToo)
        data.OpenDogs();
    data.OpenOwners();
    for (dbf::Table* table : {dogsToo ? data.Dogs() : nullptr, data.Owners()}) {
        if (!table)
            continue;
        const Result<QString> backup = TableBackup::take(*table);
        if (!backup) {
            data.messages().error(TableBackup::refusedText(backup.message()));
            return;
        }
        saved << TableBackup::savedText(*backup);
    }
    // Both tables are emptied, or neither.
    Transaction transaction(data.root());
    if (dogsToo)
        data.Dogs()->zap();
    data.Owners()->zap();
    transaction.commit();
    data.Owners()->first();
    data.messages().inform(QStringLiteral("All records are removed.;") + saved.join(u';'));
}

} // namespace OwnerTasks
