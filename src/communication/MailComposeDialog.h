#pragma once

#include "communication/MailMessage.h"
#include "communication/MailSettings.h"
#include "storage/Result.h"

#include <QDialog>

#include <functional>

class Messages;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Shows a composed message for a last look before it goes out: sender and
// recipient as composed, subject and text editable. "Send" delivers it
// through the club's mail server (E-mail preferences) and closes the window
// with Accepted only when the server accepted it; a refusal is shown in the
// server's words and the window stays open. "Open in Mail Program" hands the
// same message to the desktop's mail program (a mailto: link), which leaves
// whether it is sent to the user: the window closes as not sent.
//
//     MailComposeDialog dialog(message, MailSettings::read(preferences), messages, this);
//     dialog.offerAttachment("Attach the confirmation slip as PDF", makeSlipPdf);
//     if (dialog.exec() == QDialog::Accepted) ... the server accepted it
class MailComposeDialog : public QDialog
{
    Q_OBJECT
public:
    MailComposeDialog(const MailMessage& message, const MailSettings& settings, Messages& messages,
                      QWidget* parent = nullptr);
    ~MailComposeDialog() override;

    // Adds a check box with this caption; when it is ticked at "Send",
    // `make` gives the attachment (or the message why there is none, which
    // stops the send).
    void offerAttachment(const QString& caption, std::function<Result<MailAttachment>()> make);

    // The message as the window holds it now, edits included, no attachment.
    MailMessage message() const;
    // True once the server accepted the message.
    bool sent() const { return sent_; }

private:
    void send();
    void openInMailProgram();
    std::optional<QString> password();

    MailMessage composed_;
    MailSettings settings_;
    Messages& messages_;
    std::function<Result<MailAttachment>()> makeAttachment_;
    bool sent_ = false;
    // No secret store knew the password: the window asks for it.
    bool askPassword_ = false;

    QLineEdit* subject_ = nullptr;
    QPlainTextEdit* body_ = nullptr;
    QCheckBox* attach_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* sendButton_ = nullptr;
};
