// Sending through a real SMTP server (aiosmtpd, started here on 127.0.0.1),
// and reading what arrived with Python's own e-mail parser.
#include "communication/MailMessage.h"
#include "communication/MailtoLink.h"
#include "communication/MimeWriter.h"
#include "communication/SmtpSender.h"

#include "LocalSmtpServer.h"

#include <QJsonArray>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

using Security = LocalSmtpServer::Options::Security;

// The message most tests start from. Its body has a trailing-blank line, a line of one space, a
// line with inner tabs and a line opening with a dot, so trimming, tab handling and dot handling
// all show up in what arrives. The third field of from and to is a label; a refused message must
// name it (see the spoil cases expecting "owner 12 Jane Smith" and "the secretary").
MailMessage confirmation()
{
    MailMessage message;
    message.from = {"Pat Secretary", "secretary@hills.example", "the secretary"};
    message.to = {"Jane Smith", "jane@example.org", "owner 12 Jane Smith"};
    message.subject = "NUR Entry Confirmation - Hills Obedience Club";
    message.bodyLines = {"Entry Confirmation - Hills Obedience Club   ", " ",
                         "Owner:  Jane Smith\t\tHandler: Bob", ".a line that starts with a dot"};
    return message;
}

// Points the sender at the local server's port with a 10-second timeout. The certificate file is
// given only for protected modes, and the certificate test clears it to see the connection fail.
MailSettings settingsFor(const LocalSmtpServer& server, MailSecurity security,
                         const QString& user = {})
{
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = server.port();
    settings.security = security;
    settings.userName = user;
    settings.timeoutSeconds = 10;
    if (security != MailSecurity::None)
        settings.certificateFile = server.certificateFile();
    return settings;
}

// A port on 127.0.0.1 that nothing listens on: one the system just handed out, closed again.
int closedPort()
{
    // The sockaddr is zeroed by {}, so its port is 0 and bind lets the system choose a free port.
    // getsockname then reads back which port was chosen, and close releases it so nothing is
    // listening there.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    // sin_port is in network byte order and is converted back before being returned as an int.
    return ntohs(address.sin_port);
}

} // namespace

TEST(SmtpSender, DeliversSenderRecipientSubjectAndBodyAsWritten)
{
    LocalSmtpServer server({});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    // Done tests true on success; message() carries the reason when it fails.
    Done sent = SmtpSender(settingsFor(server, MailSecurity::None), {}).send(confirmation());
    ASSERT_TRUE(sent) << sent.message().toStdString();

    // delivered() gives one JSON object per message the server accepted. Each holds the envelope
    // (mail_from, rcpt_tos), the parsed headers and body, and the raw text.
    const QList<QJsonObject> delivered = server.delivered();
    ASSERT_EQ(delivered.size(), 1);
    const QJsonObject& mail = delivered.first();
    EXPECT_EQ(mail["mail_from"].toString(), "secretary@hills.example");
    // The envelope holds only the bare address, while the To header also carries the display name.
    EXPECT_EQ(mail["rcpt_tos"].toArray(), QJsonArray{"jane@example.org"});
    EXPECT_EQ(mail["from"].toString(), "Pat Secretary <secretary@hills.example>");
    EXPECT_EQ(mail["to"].toString(), "Jane Smith <jane@example.org>");
    EXPECT_EQ(mail["subject"].toString(), "NUR Entry Confirmation - Hills Obedience Club");
    // Trailing blanks dropped, tabs kept, every line ended by CR LF on the wire.
    EXPECT_EQ(mail["body"].toString(),
              "Entry Confirmation - Hills Obedience Club\n\nOwner:  Jane Smith\t\tHandler: "
              "Bob\n.a line that starts with a dot\n");
    // The raw text shows the " " line as empty, i.e. two CR LF in a row, since whitespace-only
    // lines lose their blanks too.
    EXPECT_TRUE(mail["raw"].toString().contains("Hills Obedience Club\r\n\r\nOwner:"));
}

TEST(SmtpSender, NamesSubjectAndBodyOutsideAsciiArriveIntact)
{
    LocalSmtpServer server({});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    MailMessage message = confirmation();
    // A comma, double quotes and a non-ASCII letter in one name. The parsed header at 100 comes
    // back quoted, because of the comma, with the inner quotes backslash-escaped.
    message.from.name = "Zoë \"Pat\" O'Neil, Secretary";
    // A name far longer than a header line is normally allowed to run, so its encoded form must be
    // folded onto several lines.
    message.to.name = "Jürgen Müller-Lüdenscheidt von und zu Großenhainichen an der Elster";
    message.subject = "NUR Entry Confirmation - Club Canin de Québec – Obéissance et Rallye "
                      "pour tous les chiens";
    // 120 x's plus é is a 121-character line that must be broken into shorter wire lines. "=3D"
    // checks that a literal equals sign is escaped rather than read as an escape on arrival.
    message.bodyLines = {"Dog Info:    CH Fürst vom Bärenfels", QString(120, u'x') + "é", "=3D"};
    Done sent = SmtpSender(settingsFor(server, MailSecurity::None), {}).send(message);
    ASSERT_TRUE(sent) << sent.message().toStdString();

    const QJsonObject mail = server.delivered().value(0);
    EXPECT_EQ(mail["from"].toString(),
              "\"Zoë \\\"Pat\\\" O'Neil, Secretary\" <secretary@hills.example>");
    EXPECT_EQ(mail["to"].toString(), message.to.name + " <jane@example.org>");
    EXPECT_EQ(mail["subject"].toString(), message.subject);
    // The parser returns LF line ends, and every line, the last included, is followed by one.
    EXPECT_EQ(mail["body"].toString(), message.bodyLines.join('\n') + '\n');
    // Nothing but ASCII on the wire, and no line longer than the rule allows.
    const QString raw = mail["raw"].toString();
    for (const QString& line : raw.split("\r\n")) {
        // 998 is the line length limit of the Internet Message Format, not counting the CR LF.
        EXPECT_LE(line.size(), 998) << line.toStdString();
        for (QChar c : line)
            EXPECT_LT(c.unicode(), 0x80) << line.toStdString();
    }
}

TEST(SmtpSender, AttachmentArrivesWithNameTypeAndBytes)
{
    LocalSmtpServer server({});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    MailMessage message = confirmation();
    QByteArray pdf = "%PDF-1.4\n";
    // The PDF header is followed by 3000 bytes cycling 0..255, so every byte value (NUL, CR and LF
    // among them) appears at least 11 times. The attachment therefore only survives if it is
    // encoded as binary.
    for (int i = 0; i < 3000; ++i)
        pdf += char(i % 256);
    message.attachment = MailAttachment{"Confirmation 1234.pdf", "application/pdf", pdf};
    Done sent = SmtpSender(settingsFor(server, MailSecurity::None), {}).send(message);
    ASSERT_TRUE(sent) << sent.message().toStdString();

    const QJsonObject mail = server.delivered().value(0);
    // The text body must still come through as the first part, alongside the attachment.
    EXPECT_TRUE(mail["body"].toString().startsWith("Entry Confirmation - Hills Obedience Club\n"))
        << mail["raw"].toString().toStdString();
    const QJsonArray attachments = mail["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    const QJsonObject attachment = attachments.first().toObject();
    EXPECT_EQ(attachment["filename"].toString(), "Confirmation 1234.pdf");
    EXPECT_EQ(attachment["content_type"].toString(), "application/pdf");
    // The server reports attachment bytes in base64 inside the JSON; once decoded they must equal
    // pdf byte for byte.
    EXPECT_EQ(QByteArray::fromBase64(attachment["data"].toString().toLatin1()), pdf);
}

TEST(SmtpSender, ProtectedConnectionsWithLogin)
{
    struct Case {
        const char* name;
        Security serverSecurity;
        MailSecurity security;
    };
    for (const Case& c : {Case{"STARTTLS", Security::StartTls, MailSecurity::StartTls},
                          Case{"TLS", Security::Tls, MailSecurity::Tls}}) {
        SCOPED_TRACE(c.name);
        // The second option is the login the server accepts, as user:password, matching user
        // "club" and password "s3cret" used below.
        LocalSmtpServer server({c.serverSecurity, "club:s3cret"});
        ASSERT_TRUE(server.started()) << server.error().toStdString();
        const MailSettings settings = settingsFor(server, c.security, "club");

        // testConnection must succeed with the right login yet leave nothing delivered, as the
        // next check confirms.
        Done tested = SmtpSender(settings, "s3cret").testConnection();
        EXPECT_TRUE(tested) << tested.message().toStdString();
        EXPECT_TRUE(server.delivered().isEmpty());

        Done sent = SmtpSender(settings, "s3cret").send(confirmation());
        ASSERT_TRUE(sent) << sent.message().toStdString();
        const QJsonObject mail = server.delivered().value(0);
        EXPECT_EQ(mail["login"].toString(), "club");
        EXPECT_TRUE(mail["tls"].toBool());

        // With a wrong password, send must fail with a message holding both the plain phrase and
        // the server's 535 reply code. testConnection must fail the same way.
        Done wrong = SmtpSender(settings, "guess").send(confirmation());
        ASSERT_FALSE(wrong);
        EXPECT_TRUE(wrong.message().contains("refused the login")) << wrong.message().toStdString();
        EXPECT_TRUE(wrong.message().contains("535")) << wrong.message().toStdString();
        EXPECT_FALSE(SmtpSender(settings, "guess").testConnection());
        // Only the one good send was delivered across all five attempts in this case.
        EXPECT_EQ(server.delivered().size(), 1);
    }
}

TEST(SmtpSender, CertificateThatDoesNotVerifySendsNothing)
{
    LocalSmtpServer server({Security::StartTls});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    MailSettings settings = settingsFor(server, MailSecurity::StartTls);
    // Without the certificate file the client has nothing to check the local server's certificate
    // against, so the send must fail before any mail goes out. The failure text must name the
    // host.
    settings.certificateFile.clear();
    Done sent = SmtpSender(settings, {}).send(confirmation());
    EXPECT_FALSE(sent);
    EXPECT_TRUE(sent.message().contains("127.0.0.1")) << sent.message().toStdString();
    EXPECT_TRUE(server.delivered().isEmpty());
}

TEST(SmtpSender, RefusedRecipientIsReportedInTheServersWords)
{
    // The third option lists recipient addresses this server refuses.
    LocalSmtpServer server({Security::None, {}, {"jane@example.org"}});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    Done sent = SmtpSender(settingsFor(server, MailSecurity::None), {}).send(confirmation());
    ASSERT_FALSE(sent);
    // The server's full reply line, code and text, must appear word for word in the failure.
    EXPECT_TRUE(sent.message().contains("550 5.1.1 <jane@example.org>: Recipient address "
                                        "rejected: User unknown in local recipient table"))
        << sent.message().toStdString();
    EXPECT_TRUE(server.delivered().isEmpty());
}

TEST(SmtpSender, ServerThatNeverAnswersTimesOut)
{
    // The fourth option set to true makes the server never answer.
    LocalSmtpServer server({Security::None, {}, {}, true});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    MailSettings settings = settingsFor(server, MailSecurity::None);
    // The message at 202 must state this same number of seconds.
    settings.timeoutSeconds = 2;
    Done sent = SmtpSender(settings, {}).send(confirmation());
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.message(),
              QString("The mail server 127.0.0.1:%1 did not answer within 2 seconds.")
                  .arg(server.port()));
}

TEST(SmtpSender, NoServerListeningIsReportedAsSuch)
{
    // No LocalSmtpServer here; settings are built by hand because settingsFor needs a running
    // server.
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = closedPort();
    settings.security = MailSecurity::None;
    Done sent = SmtpSender(settings, {}).send(confirmation());
    ASSERT_FALSE(sent);
    // Only the opening is checked, since the rest of the message depends on the port and the
    // system's error text.
    EXPECT_TRUE(sent.message().startsWith("The message could not be sent through 127.0.0.1:"))
        << sent.message().toStdString();
}

TEST(SmtpSender, DataThatWouldAddAHeaderOrRecipientIsRefused)
{
    struct Case {
        const char* name;
        void (*spoil)(MailMessage&);
        const char* names; // what the refusal must name
    };
    // Each spoil puts CR LF, a bare LF, a lone CR, a comma or angle brackets into a recipient
    // address, a name, the sender address or the subject. Any of these could carry an extra header
    // or recipient if passed through.
    const Case cases[] = {
        {"address with CR LF and Bcc",
         [](MailMessage& m) { m.to.address = "jane@example.org\r\nBcc: all@example.net"; },
         "owner 12 Jane Smith"},
        {"address with a bare line feed",
         [](MailMessage& m) { m.to.address = "jane@example.org\nBcc: all@example.net"; },
         "owner 12 Jane Smith"},
        {"second recipient after a comma",
         [](MailMessage& m) { m.to.address = "jane@example.org, all@example.net"; },
         "owner 12 Jane Smith"},
        {"angle brackets", [](MailMessage& m) { m.to.address = "x> <all@example.net"; },
         "owner 12 Jane Smith"},
        {"name with a line break",
         [](MailMessage& m) { m.to.name = "Jane\r\nBcc: all@example.net"; }, "owner 12 Jane Smith"},
        {"sender address", [](MailMessage& m) { m.from.address = "me@x.org\rCc: all@x.org"; },
         "the secretary"},
        {"subject", [](MailMessage& m) { m.subject = "Hi\r\nBcc: all@example.net"; }, "subject"},
    };
    LocalSmtpServer server({});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    // One server serves all cases, and the check at 254 covers them all together.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailMessage message = confirmation();
        c.spoil(message);
        Done sent = SmtpSender(settingsFor(server, MailSecurity::None), {}).send(message);
        ASSERT_FALSE(sent);
        EXPECT_TRUE(sent.message().contains(c.names)) << sent.message().toStdString();
    }
    EXPECT_TRUE(server.delivered().isEmpty());
}

TEST(MimeWriter, HeadersAndQuotedPrintableFollowTheRules)
{
    // With an empty name the header is only the address in angle brackets; a plain ASCII name goes
    // in unquoted.
    EXPECT_EQ(MimeWriter::addressHeader({"", "a@b.org"}), "<a@b.org>");
    EXPECT_EQ(MimeWriter::addressHeader({"Ann Lee", "a@b.org"}), "Ann Lee <a@b.org>");
    // A comma in the name forces quoting, as it would otherwise split the address list.
    EXPECT_EQ(MimeWriter::addressHeader({"Lee, Ann", "a@b.org"}), "\"Lee, Ann\" <a@b.org>");
    // A non-ASCII name becomes a UTF-8 encoded word, then CR LF and a leading space that fold the
    // address onto its own line.
    EXPECT_EQ(MimeWriter::addressHeader({"Zoë", "a@b.org"}), "=?UTF-8?B?Wm/Dqw==?=\r\n <a@b.org>");
    // "=" becomes =3D, a space before CR LF becomes =20, a line-opening dot becomes =2E and a tab
    // before CR LF becomes =09. The tab inside the line is kept as is.
    EXPECT_EQ(MimeWriter::quotedPrintable("a = b \r\n.x\tend\t\r\n"),
              "a =3D b=20\r\n=2Ex\tend=09\r\n");
}

TEST(MailtoLink, EveryValueIsEncodedSoNoneStartsAnotherField)
{
    MailMessage message = confirmation();
    message.subject = "Entries & results? 100%";
    message.bodyLines = {"a=b&c  ", "Zoë"};
    // Spaces, &, ?, % and = are percent-encoded so none can end the value or start another field.
    // Trailing blanks are dropped from body lines ("a=b&c  " gives a%3Db%26c). Each body line, the
    // last included, ends in an encoded CR LF, and non-ASCII text appears as percent-encoded UTF-8
    // bytes.
    EXPECT_EQ(mailtoLink(message).toEncoded(),
              "mailto:jane@example.org?subject=Entries%20%26%20results%3F%20100%25"
              "&body=a%3Db%26c%0D%0AZo%C3%AB%0D%0A");
}
