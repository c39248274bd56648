/*
 * Qt Test cases for the mail compose dialog, each sending one fixed entry-confirmation message
 * through a local SMTP server started for that test. Dialogs are built from confirmation() and
 * settingsFor(server), and ScriptedMessages records what the dialog would show the user. The
 * server's delivered() list returns each accepted mail as a JSON object with subject, body,
 * attachments and login. The tests compare that object with what the dialog held or was typed into
 * it.
 */
#include "communication/MailComposeDialog.h"
#include "communication/MailPasswords.h"

#include "LocalSmtpServer.h"
#include "ScriptedMessages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace
{

// Searches all descendants for a button whose text matches exactly, mnemonic ampersand included.
// qFatal ends the whole run when none matches, so callers never get null back.
QAbstractButton* button(const QWidget* dialog, const QString& text)
{
    for (QAbstractButton* candidate : dialog->findChildren<QAbstractButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    qFatal("no button \"%s\"", qPrintable(text));
}

MailMessage confirmation()
{
    MailMessage message;
    message.from = {"Pat Secretary", "secretary@hills.example", "the secretary"};
    message.to = {"Jane Smith", "jane@example.org", "owner 12 Jane Smith"};
    message.subject = "NUR Entry Confirmation - Hills Obedience Club";
    message.bodyLines = {"Entry Confirmation - Hills Obedience Club", " ", "Owner:  Jane Smith"};
    return message;
}

// The connection goes to the loopback server's port with no encryption, matching the server's
// Security::None. An empty user means no login is attempted.
MailSettings settingsFor(const LocalSmtpServer& server, const QString& user = {})
{
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = server.port();
    settings.security = MailSecurity::None;
    settings.userName = user;
    settings.timeoutSeconds = 10;
    return settings;
}

} // namespace

class TestMailComposeDialog : public QObject
{
    Q_OBJECT

private slots:
    void sendDeliversTheEditedMessageAndAccepts()
    {
        // Empty options start a server that accepts every recipient without a login.
        LocalSmtpServer server({});
        QVERIFY2(server.started(), qPrintable(server.error()));
        ScriptedMessages messages;
        MailComposeDialog dialog(confirmation(), settingsFor(server), messages);
        QCOMPARE(dialog.findChild<QLineEdit*>("to")->text(),
                 QStringLiteral("Jane Smith <jane@example.org>"));
        auto* body = dialog.findChild<QPlainTextEdit*>("body");
        // Moving to the end makes the typed text follow the last body line.
        body->moveCursor(QTextCursor::End);
        QTest::keyClicks(body, "  and Bob");
        button(&dialog, "&Send")->click();

        // No captured message means the send raised no error.
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        QVERIFY(dialog.sent());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QJsonObject mail = server.delivered().value(0);
        QCOMPARE(mail["subject"].toString(),
                 QStringLiteral("NUR Entry Confirmation - Hills Obedience Club"));
        // The single-space body line arrives as an empty line, and the typed words follow "Jane
        // Smith" on the last line.
        QCOMPARE(mail["body"].toString(),
                 QStringLiteral("Entry Confirmation - Hills Obedience Club\n\nOwner:  Jane "
                                "Smith  and Bob\n"));
        QVERIFY(mail["attachments"].toArray().isEmpty());
    }

    void refusalIsShownInTheServersWordsAndTheWindowStays()
    {
        LocalSmtpServer server(
            {LocalSmtpServer::Options::Security::None, {}, {"jane@example.org"}});
        QVERIFY2(server.started(), qPrintable(server.error()));
        ScriptedMessages messages;
        MailComposeDialog dialog(confirmation(), settingsFor(server), messages);
        // The dialog is shown first so it can be checked to still be open after the failed send.
        dialog.show();
        button(&dialog, "&Send")->click();
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests.first().kind, MessageKind::Error);
        QVERIFY2(messages.texts.first().contains("550 5.1.1 <jane@example.org>: Recipient address "
                                                 "rejected"),
                 qPrintable(messages.texts.first()));
        QVERIFY(!dialog.sent());
        QVERIFY(dialog.isVisible());
    }

    void tickedAttachmentGoesWithTheMessage()
    {
        LocalSmtpServer server({});
        QVERIFY2(server.started(), qPrintable(server.error()));
        ScriptedMessages messages;
        MailComposeDialog dialog(confirmation(), settingsFor(server), messages);
        int made = 0;
        // The factory is called only when the box is ticked at send time. made counts its calls,
        // and exactly one is expected.
        dialog.offerAttachment("Attach the confirmation slip as PDF", [&made] {
            ++made;
            return Result<MailAttachment>(
                MailAttachment{"slip.pdf", "application/pdf", QByteArray("%PDF-1.4 slip")});
        });
        button(&dialog, "Attach the confirmation slip as PDF")->click();
        button(&dialog, "&Send")->click();
        QVERIFY(dialog.sent());
        QCOMPARE(made, 1);
        const QJsonArray attachments = server.delivered().value(0)["attachments"].toArray();
        QCOMPARE(attachments.size(), 1);
        QCOMPARE(attachments.first().toObject()["filename"].toString(), QStringLiteral("slip.pdf"));
    }

    void passwordIsAskedOncePerRunWhenNoStoreKnowsIt()
    {
        // This server requires the login club with password s3cret.
        LocalSmtpServer server({LocalSmtpServer::Options::Security::None, "club:s3cret"});
        QVERIFY2(server.started(), qPrintable(server.error()));
        const MailSettings settings = settingsFor(server, "club");
        // If a secret store already knows this password, the dialog would not prompt, so the test
        // cannot run.
        if (MailPasswords::find(settings))
            QSKIP("a secret store already holds a password for this test's server");
        ScriptedMessages messages;
        {
            MailComposeDialog first(confirmation(), settings, messages);
            auto* password = first.findChild<QLineEdit*>("password");
            QVERIFY(password->isVisibleTo(&first));
            // Sending without a password refuses with a prompt and does not send.
            button(&first, "&Send")->click();
            QCOMPARE(messages.texts,
                     QStringList{"Enter the password for club on 127.0.0.1 first."});
            QVERIFY(!first.sent());
            QTest::keyClicks(password, "s3cret");
            button(&first, "&Send")->click();
            QVERIFY(first.sent());
        }
        // The password typed into the first dialog is kept for the rest of the run, so the second
        // dialog hides the field and sends straight away.
        MailComposeDialog second(confirmation(), settings, messages);
        QVERIFY(!second.findChild<QLineEdit*>("password")->isVisibleTo(&second));
        button(&second, "&Send")->click();
        QVERIFY(second.sent());
        QCOMPARE(server.delivered().size(), 2);
        QCOMPARE(server.delivered().last()["login"].toString(), QStringLiteral("club"));
    }

    void withoutAServerOnlyTheMailProgramIsOffered()
    {
        ScriptedMessages messages;
        // Default settings name no server. Only the hand-off to a mail program stays available.
        MailComposeDialog dialog(confirmation(), MailSettings{}, messages);
        QVERIFY(!button(&dialog, "&Send")->isEnabled());
        QVERIFY(button(&dialog, "Open in &Mail Program")->isEnabled());
    }
};

QTEST_MAIN(TestMailComposeDialog)
#include "tst_mailcomposedialog.moc"
