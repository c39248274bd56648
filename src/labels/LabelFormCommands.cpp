/*
 * Opens the entry address labels in the shared label sheet window. The list is read once, and its
 * row count gives the sheet texts. The window is handed a callback that builds a run from that
 * same list at whatever start the user picks.
 */
#include "labels/LabelFormCommands.h"

#include "labels/AddressLabels.h"
#include "storage/DataModule.h"
#include "ui/LabelSheetWindow.h"

void openEntryAddressLabelsWindow(Tdmod& data, QWidget* parent)
{
    const auto list = EntryAddressLabels::labelList(data);
    LabelSheetWindow window(data.messages(), QStringLiteral("Address Mailing Labels"),
                            EntryAddressLabels::stock(),
                            EntryAddressLabels::sheetTexts(list->rowCount()), parent);
    window.setIntroText(EntryAddressLabels::kIntro);
    window.setLabels(
        [list](LabelPosition start) { return EntryAddressLabels::labels(list, start); });
    window.setDoneMessage(EntryAddressLabels::kDone);
    window.setAbortedMessage(QStringLiteral("Printing aborted"));
    window.exec();
}
