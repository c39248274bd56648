/*
 * Shows one entry's results text in the shared editable listing window and adds a "Send Email"
 * button. That button builds a mail from the text as the editor holds it at the moment of the
 * click, then hands the mail to the compose dialog.
 */
#include "trialday/ViewResultsForm1.h"

#include "communication/MailComposeDialog.h"
#include "communication/MailSettings.h"
#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "trialday/ResultsView.h"

#include <QPushButton>
#include <QTextEdit>

// The results text is read once, when the window is made; any later edits exist only in the
// editor.
TViewResultsForm1::TViewResultsForm1(Tdmod& data, std::uint32_t entry, QWidget* parent)
    : TextListingWindow(data.messages(), ResultsView::listing(ResultsView::textFor(data, entry)),
                        parent),
      data_(data), entry_(entry), sendEmail_(addButton(QStringLiteral("Send Email")))
{
    // The click goes through runGuarded with the data's messages, and the bool that sendEmail
    // returns is not used on this path.
    connect(sendEmail_, &QPushButton::clicked, this,
            [this] { runGuarded(data_.messages(), [this] { sendEmail(); }); });
}

bool TViewResultsForm1::sendEmail()
{
    // The text is read from the editor, so the mail carries the secretary's edits rather than the
    // text as it was first built.
    const Result<MailMessage> message =
        ResultsView::mailFor(data_, entry_, editor()->toPlainText());
    // When no mail can be built, the reason is shown, no dialog opens and the result is false.
    if (!message) {
        data_.messages().inform(message.message());
        return false;
    }
    MailComposeDialog dialog(*message, MailSettings::read(data_.preferences()), data_.messages(),
                             this);
    return dialog.exec() == QDialog::Accepted;
}

void openViewResultsWindow(Tdmod& data, std::uint32_t entry, QWidget* parent)
{
    // The window is modal: exec returns only when it is closed, and the form is destroyed on
    // return.
    TViewResultsForm1 form(data, entry, parent);
    form.exec();
}
