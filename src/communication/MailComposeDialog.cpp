/*
 * Shows a composed message for a last look, with sender and recipient read-only and subject and
 * text editable, and then either sends it through the configured SMTP server or hands it to the
 * desktop mail program. Both buttons run under runGuarded with the shared Messages, and both
 * rebuild the outgoing message from the widgets through message() and check it before doing
 * anything else. Send gets a password (from the secret store, or from a box shown only when the
 * store gave none), builds the optional attachment, sends while a busy window shows, and keeps a
 * typed password for the run only after the server accepted. Success sets sent_ and calls
 * accept(), while the mail program path ends in reject().
 */
#include "communication/MailComposeDialog.h"

#include "communication/MailPasswords.h"
#include "communication/MailtoLink.h"
#include "communication/MimeWriter.h"
#include "communication/SmtpSender.h"
#include "storage/CommandGuard.h"
#include "storage/Messages.h"
#include "ui/BusyWindow.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// For the From and To values, which the window shows but never lets the user change; the object
// name lets each line be found by name.
QLineEdit* readOnlyLine(const QString& text, const char* name)
{
    auto* line = new QLineEdit(text);
    line->setReadOnly(true);
    line->setObjectName(QString::fromLatin1(name));
    return line;
}

} // namespace

MailComposeDialog::MailComposeDialog(const MailMessage& message, const MailSettings& settings,
                                     Messages& messages, QWidget* parent)
    : QDialog(parent), composed_(message), settings_(settings), messages_(messages)
{
    setWindowTitle(QStringLiteral("Send Email"));

    subject_ = new QLineEdit(message.subject);
    subject_->setObjectName(QStringLiteral("subject"));
    // The lines are joined with newlines, and with no wrapping and a fixed-width font the text
    // keeps the line breaks and column alignment it was composed with.
    body_ = new QPlainTextEdit(message.bodyLines.join(QChar(u'\n')));
    body_->setObjectName(QStringLiteral("body"));
    body_->setLineWrapMode(QPlainTextEdit::NoWrap);
    body_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Stays hidden until offerAttachment gives it a caption; until then makeAttachment_ is empty
    // and send() ignores the box.
    attach_ = new QCheckBox;
    attach_->setVisible(false);
    // Parented to the dialog so it is deleted with it even when it is never added to the form.
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("From:"), readOnlyLine(QStringLiteral("%1 <%2>").arg(
                                                           message.from.name, message.from.address),
                                                       "from"));
    form->addRow(
        QStringLiteral("To:"),
        readOnlyLine(QStringLiteral("%1 <%2>").arg(message.to.name, message.to.address), "to"));
    form->addRow(QStringLiteral("Subject:"), subject_);

    // A password matters only when a user name and the server settings are both set, and the box
    // is asked for only when MailPasswords::find gives nothing at this point.
    const bool needsPassword = !settings_.userName.trimmed().isEmpty() && settings_.isSet();
    askPassword_ = needsPassword && !MailPasswords::find(settings_);
    if (askPassword_) {
        // No secret store answered and none was given this run: asked here, once.
        auto* passwordNote =
            new QLabel(QStringLiteral("Password for %1 on %2 (kept until Ringvale ends)")
                           .arg(settings_.userName.trimmed(), settings_.server.trimmed()));
        form->addRow(passwordNote);
        form->addRow(QStringLiteral("Password:"), password_);
    } else {
        password_->setVisible(false);
    }

    // The note under the text names the server, port and security in capitals, or says how to send
    // without a server.
    QString via = settings_.isSet()
                      ? QStringLiteral("Sent through %1:%2 (%3).")
                            .arg(settings_.server.trimmed())
                            .arg(settings_.port)
                            .arg(MailSettings::securityText(settings_.security).toUpper())
                      : QStringLiteral("No mail server is set (Tools, Preferences, E-mail): "
                                       "use Open in Mail Program.");

    sendButton_ = new QPushButton(QStringLiteral("&Send"));
    sendButton_->setDefault(true);
    // Without server settings only Send is disabled; Open in Mail Program still works.
    sendButton_->setEnabled(settings_.isSet());
    auto* mailProgram = new QPushButton(QStringLiteral("Open in &Mail Program"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    connect(sendButton_, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { send(); }); });
    connect(mailProgram, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { openInMailProgram(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(attach_);
    buttons->addStretch();
    buttons->addWidget(sendButton_);
    buttons->addWidget(mailProgram);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(body_, 1);
    layout->addWidget(new QLabel(via));
    layout->addLayout(buttons);
    resize(760, 560);
}

MailComposeDialog::~MailComposeDialog() = default;

// A later call replaces the earlier generator and caption; the box shows unticked, so nothing is
// attached unless the user ticks it.
void MailComposeDialog::offerAttachment(const QString& caption,
                                        std::function<Result<MailAttachment>()> make)
{
    makeAttachment_ = std::move(make);
    attach_->setText(caption);
    attach_->setVisible(true);
}

MailMessage MailComposeDialog::message() const
{
    // Starting from composed_ keeps the sender, recipient and any other composed fields. The
    // attachment is cleared so that only send() adds one, and only when the box is ticked.
    MailMessage message = composed_;
    message.subject = subject_->text();
    message.bodyLines = MailMessage::linesOf(body_->toPlainText());
    message.attachment.reset();
    return message;
}

// Gives an empty string when there is no user name, the stored password when the window did not
// ask for one and the store knows it, otherwise the typed text. An empty box gives nullopt after
// telling the user and putting the focus there, which stops the send.
std::optional<QString> MailComposeDialog::password()
{
    if (settings_.userName.trimmed().isEmpty())
        return QString();
    if (!askPassword_) {
        if (auto known = MailPasswords::find(settings_))
            return known;
    }
    if (password_->text().isEmpty()) {
        messages_.inform(QStringLiteral("Enter the password for %1 on %2 first.")
                             .arg(settings_.userName.trimmed(), settings_.server.trimmed()));
        password_->setFocus();
        return std::nullopt;
    }
    return password_->text();
}

void MailComposeDialog::send()
{
    // The checks run in order message, password, attachment, so an attachment is only built once
    // the send can go ahead.
    MailMessage outgoing = message();
    if (Done checked = outgoing.check(); !checked) {
        messages_.inform(checked.message());
        return;
    }
    const std::optional<QString> secret = password();
    if (!secret)
        return;
    if (makeAttachment_ && attach_->isChecked()) {
        Result<MailAttachment> attachment = makeAttachment_();
        if (!attachment) {
            messages_.error(attachment.message());
            return;
        }
        outgoing.attachment = attachment.value();
    }
    // The worker lambda takes copies of the settings, password and message and does not capture
    // this.
    const MailSettings settings = settings_;
    const Done sent = runWhileBusy(
        this, QStringLiteral("Sending to %1 ...").arg(outgoing.to.address),
        [settings, secret, outgoing] { return SmtpSender(settings, *secret).send(outgoing); });
    if (!sent) {
        messages_.error(sent.message());
        return;
    }
    // Only a typed password that the server accepted is kept, so a wrong one is asked for again
    // next time.
    if (askPassword_)
        MailPasswords::keepForThisRun(settings_, *secret);
    sent_ = true;
    accept();
}

void MailComposeDialog::openInMailProgram()
{
    const MailMessage outgoing = message();
    if (Done checked = outgoing.check(); !checked) {
        messages_.inform(checked.message());
        return;
    }
    // A mailto link carries only text, so the user is told to attach the file in the mail program.
    if (makeAttachment_ && attach_->isChecked())
        messages_.inform(QStringLiteral(
            "The mail program gets the text only: attach the file there if it is wanted."));
    if (!QDesktopServices::openUrl(mailtoLink(outgoing))) {
        messages_.error(QStringLiteral("No mail program took the message."));
        return;
    }
    // The window closes as not sent: exec returns Rejected and sent_ stays false.
    reject();
}
