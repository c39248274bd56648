/*
 * Sends the confirmation shown in the window: ConfirmationMail composes a message from the
 * window's current lines, MailComposeDialog lets the user review and send it, and the entry is
 * marked sent only when the dialog is accepted.
 */
#include "communication/ViewSlipsFormCommands.h"

#include "communication/ConfirmationMail.h"
#include "communication/MailComposeDialog.h"
#include "communication/MailSettings.h"
#include "communication/ViewSlipsForm.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"

void sendConfirmationEmail(Tdmod& data, TViewSlipsForm& window)
{
    Messages& messages = data.messages();
    const std::uint32_t entry = window.entryRecno();
    const Result<MailMessage> message =
        ConfirmationMail::compose(data, entry, window.currentLines());
    // When composing fails, the reason is shown and no dialog opens.
    if (!message) {
        messages.inform(message.message());
        return;
    }
    MailComposeDialog dialog(*message, MailSettings::read(data.preferences()), messages, &window);
    // The PDF is made only if the user asks for it; capturing data by reference is valid because
    // the dialog runs within this call.
    dialog.offerAttachment(QStringLiteral("Attach the confirmation slip as PDF"), [&data, entry] {
        return ConfirmationMail::slipAttachment(data, entry);
    });
    if (dialog.exec() == QDialog::Accepted)
        ConfirmationMail::markSent(*data.TzDbf1(), entry);
}
