// The e-mail confirmation of an entry: the checks before it may go, and
// `ringvale-cli confirm` printing it and sending it through a local mail
// server (aiosmtpd), with "Email Conf Sent" ticked only when it was accepted.
#include "CliRun.h"
#include "DataRootFixture.h"
#include "LocalSmtpServer.h"

#include "communication/ConfirmationMail.h"
#include "communication/EntryConfirmation.h"

#include "dbf/Table.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace
{

class ConfirmationMailTest : public ::testing::Test
{
protected:
    ConfirmationMailTest()
    {
        // The show dates record has to exist before the entry table is made, since a show without
        // one is refused when opened. The last argument is the number of show days.
        fixture.addShowDates(1, QDate(2027, 4, 10), 1);
        // This also opens the new entry table, which addEntry then appends to through TzDbf1.
        data().CreateShowEntryTable(1, "04/10/2027");
        // The club name has trailing spaces so that the subject check in the first test shows
        // compose trims them.
        EXPECT_TRUE(
            data().preferences().writeMany({PreferenceKeys::clubName.with("Riverbend Dog Club  "),
                                            PreferenceKeys::secretaryName.with("Ann Lee"),
                                            PreferenceKeys::email.with("ann@example.com")}));
        addOwner("00001", "mary@example.org");
        addOwner("00002", "");
        // This address holds a CR LF and a second header line, so compose has to refuse this owner
        // instead of building a message from it.
        addOwner("00003", "x@example.org\r\nBcc: all@example.net");
        // The four appends give record numbers 1 to 4 in this order, and the tests refer to
        // entries 2, 3 and 4 by those numbers.
        mary = addEntry("NUR123", "00001", "Mary", "Smith");
        addEntry("NUR200", "00002", "Bob", "Jones");
        // Owner 00009 is never added, so this entry gives the "Owner ID not found" case.
        addEntry("NUR300", "00009", "Nobody", "Known");
        addEntry("NUR400", "00003", "Eve", "Sly");
    }
    Tdmod& data() { return fixture.data(); }

    // The owners table is opened on each call and each owner is posted at once, so every owner is
    // on file before the entries that name it.
    void addOwner(const char* id, const char* email)
    {
        data().OpenOwners();
        dbf::Table& owners = *data().Owners();
        owners.append();
        owners.setText("owner_id", id);
        owners.setText("email", email);
        owners.post();
    }
    // The record number is read after post, so the caller gets the number the new entry holds on
    // file.
    std::uint32_t addEntry(const char* reg, const char* owner, const char* first, const char* last)
    {
        dbf::Table& entries = *data().TzDbf1();
        entries.append();
        entries.setText("reg", reg);
        entries.setText("owner_id", owner);
        entries.setText("first", first);
        entries.setText("last", last);
        entries.setText("dog", "Ash");
        entries.post();
        return entries.recno();
    }
    // "Email Conf Sent" as the file holds it, read by a fresh data module.
    bool emailSent(std::uint32_t entry)
    {
        // The fixture is stopped so the open data module lets go of the files, and the flag is
        // then read through a new one. The fixture is left stopped on return.
        fixture.stop();
        Tdmod& fresh = fixture.start();
        EXPECT_TRUE(fresh.OpenShowFile(fresh.root().showEntryFile(1)));
        const bool sent = fresh.TzDbf1()->record(entry).logical("emailsent");
        fixture.stop();
        return sent;
    }
    // Every CLI call gets the data root and "confirm --show 1" in front, so each test passes only
    // the entry and the send options.
    QStringList cli(const QStringList& arguments) const
    {
        return QStringList{"--data-dir", fixture.root(), "confirm", "--show", "1"} + arguments;
    }

    DataRootFixture fixture;
    std::uint32_t mary = 0;
};

} // namespace

TEST_F(ConfirmationMailTest, ChecksStopTheSendWithTheirMessages)
{
    // The body lines are trimmed of trailing spaces and each one ends with CR LF, so {"Hello  ",
    // "x"} becomes "Hello\r\nx\r\n".
    const Result<MailMessage> good = ConfirmationMail::compose(data(), mary, {"Hello  ", "x"});
    ASSERT_TRUE(good) << good.message().toStdString();
    EXPECT_EQ(good->from.name, "Ann Lee");
    EXPECT_EQ(good->from.address, "ann@example.com");
    EXPECT_EQ(good->to.address, "mary@example.org");
    EXPECT_EQ(good->subject, "NUR Entry Confirmation - Riverbend Dog Club");
    EXPECT_EQ(good->bodyText(), "Hello\r\nx\r\n");

    // Entries 2, 3 and 4 are, in order, an owner with no address, an unknown owner ID and the
    // address with a line break. The last refusal names the owner ID and the owner's name.
    const struct {
        std::uint32_t entry;
        const char* message;
    } cases[] = {
        {2, "There is NO Owner Email Address for this record - aborting"},
        {3, "Owner ID not found"},
        {4, "owner 00003 Eve Sly"},
    };
    for (const auto& c : cases) {
        const Result<MailMessage> refused = ConfirmationMail::compose(data(), c.entry, {"x"});
        ASSERT_FALSE(refused) << c.message;
        EXPECT_TRUE(refused.message().contains(c.message)) << refused.message().toStdString();
    }

    // When the secretary address is set to the text "Unknown", compose treats it as not filled in
    // and refuses with the Task\Defaults message.
    ASSERT_TRUE(data().preferences().writeMany({PreferenceKeys::email.with("Unknown")}));
    const Result<MailMessage> noSecretary = ConfirmationMail::compose(data(), mary, {"x"});
    ASSERT_FALSE(noSecretary);
    EXPECT_EQ(noSecretary.message(),
              "You need to fill-in your information under Task\\Defaults before you can send");
}

TEST_F(ConfirmationMailTest, MarkSentTicksTheEntryOnFileAndLeavesTheCursor)
{
    dbf::Table& entries = *data().TzDbf1();
    // The cursor is put on another record first, so the test shows markSent ticks the entry it is
    // given and then puts the cursor back.
    entries.go(3);
    ConfirmationMail::markSent(entries, mary);
    EXPECT_EQ(entries.recno(), 3u);
    EXPECT_TRUE(emailSent(mary));
}

TEST_F(ConfirmationMailTest, CliPrintsTheMessageHeadersFirst)
{
    const std::uint32_t entry = mary;
    // The confirmation lines are built before the fixture stops, so the CLI process opens the root
    // on its own.
    const QStringList lines = EntryConfirmation(data(), entry).lines();
    fixture.stop();
    const CliRun run = runCli(cli({"--reg", "NUR123"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString expectedStart = "From: Ann Lee <ann@example.com>\nTo: Mary Smith "
                                  "<mary@example.org>\nSubject: NUR Entry Confirmation - "
                                  "Riverbend Dog Club\n\nEntry Confirmation - Riverbend Dog Club\n";
    EXPECT_TRUE(run.out.startsWith(expectedStart)) << run.out.toStdString();
    // The output has four lines before the confirmation (From, To, Subject and a blank line) and
    // then one line per confirmation line.
    EXPECT_EQ(run.out.count('\n'), 4 + lines.size());
    // Without --send nothing is ticked.
    EXPECT_FALSE(emailSent(entry));
}

TEST_F(ConfirmationMailTest, CliSendDeliversThroughTheServerAndTicksEmailSent)
{
    // No TLS, and the server accepts only the login "club" with its password.
    LocalSmtpServer server({LocalSmtpServer::Options::Security::None, "club:s3cret"});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    const QStringList lines = EntryConfirmation(data(), mary).lines();
    fixture.stop();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The password reaches the CLI through the environment, not through its arguments.
    environment.insert("RINGVALE_SMTP_PASSWORD", "s3cret");
    const CliRun run = runProgram(
        RINGVALE_CLI,
        cli({"--reg", "NUR123", "--send", "--smtp", QString("127.0.0.1:%1").arg(server.port()),
             "--security", "none", "--user", "club", "--from", "entries@riverbend.example"}),
        environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "sent to mary@example.org\n");

    const QJsonObject mail = server.delivered().value(0);
    // --from replaces the sender address, but the display name stays the secretary's.
    EXPECT_EQ(mail["from"].toString(), "Ann Lee <entries@riverbend.example>");
    EXPECT_EQ(mail["rcpt_tos"].toArray(), QJsonArray{"mary@example.org"});
    EXPECT_EQ(mail["to"].toString(), "Mary Smith <mary@example.org>");
    EXPECT_EQ(mail["subject"].toString(), "NUR Entry Confirmation - Riverbend Dog Club");
    QStringList trimmed;
    // The delivered body has each line's trailing spaces removed, and the lines are joined with
    // '\n' and end with one.
    for (const QString& line : lines)
        trimmed << QString(line).remove(QRegularExpression(" +$"));
    EXPECT_EQ(mail["body"].toString(), trimmed.join('\n') + '\n');
    EXPECT_EQ(mail["login"].toString(), "club");
    EXPECT_TRUE(emailSent(mary));
}

TEST_F(ConfirmationMailTest, CliRefusalsLeaveEmailSentUnticked)
{
    // The third option lists an address the server rejects, and its 550 reply is expected to show
    // up in the CLI's error output.
    LocalSmtpServer server({LocalSmtpServer::Options::Security::None, {}, {"mary@example.org"}});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    fixture.stop();
    const QString smtp = QString("127.0.0.1:%1").arg(server.port());

    const CliRun refused =
        runCli(cli({"--reg", "NUR123", "--send", "--smtp", smtp, "--security", "none"}));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("550 5.1.1 <mary@example.org>: Recipient address rejected"))
        << refused.err.toStdString();
    // A rejected send prints nothing on stdout, so "sent to" appears only for accepted mail.
    EXPECT_TRUE(refused.out.isEmpty());

    // Entry 4 is refused by compose's checks, so the server is never given a message for it.
    const CliRun injected =
        runCli(cli({"--reg", "NUR400", "--send", "--smtp", smtp, "--security", "none"}));
    EXPECT_EQ(injected.exitCode, 1);
    EXPECT_TRUE(injected.err.contains("owner 00003 Eve Sly")) << injected.err.toStdString();

    // Neither refusal ticks "Email Conf Sent" on file.
    EXPECT_TRUE(server.delivered().isEmpty());
    EXPECT_FALSE(emailSent(mary));
    EXPECT_FALSE(emailSent(4));
}
