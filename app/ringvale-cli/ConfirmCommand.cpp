/*
 * Prints or sends the e-mail confirmation of one entry. confirmCommand reads its flags and opens
 * the root, for reading when it only prints and for writing when it sends. It then opens the
 * show's entry table through Tdmod and finds an undeleted entry whose reg matches.
 * EntryConfirmation and ConfirmationMail compose the message from that entry. Without --send
 * printMessage writes it to standard output; with --send the settings from sendSettings and a
 * password go to SmtpSender, and only a delivered message is marked sent.
 */
#include "ConfirmCommand.h"

#include "communication/ConfirmationMail.h"
#include "communication/EntryConfirmation.h"
#include "communication/MailPasswords.h"
#include "communication/MailSettings.h"
#include "communication/SmtpSender.h"
#include "entry/MenuGate.h"
#include "storage/DataModule.h"
#include "storage/Preferences.h"
#include "storage/RecordValues.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <iostream>

namespace
{

// The flags of --send override the E-mail preferences for this run only.
MailSettings sendSettings(const Preferences& preferences, std::vector<std::string>& args)
{
    // Starts from the stored E-mail preferences. Each flag given overrides one field of this copy,
    // and the preferences themselves are not written.
    MailSettings settings = MailSettings::read(preferences);
    if (const auto security = takeOption(args, "--security")) {
        if (!MailSettings::parseSecurity(QString::fromStdString(*security), settings.security))
            throw UsageError("confirm: --security is none, starttls or tls");
        // Choosing a security mode resets the port to that mode's usual one. --smtp, read
        // afterwards, replaces the port again when it is given.
        settings.port = MailSettings::usualPort(settings.security);
    }
    if (const auto smtp = takeOption(args, "--smtp")) {
        const QString text = QString::fromStdString(*smtp);
        // The last colon splits the host from the port, so "host:2525" gives "host" and 2525. No
        // colon, or one at the very start, is refused here; an empty or out-of-range port fails in
        // wholeNumber.
        const qsizetype colon = text.lastIndexOf(u':');
        if (colon <= 0)
            throw UsageError("confirm: --smtp is HOST:PORT");
        settings.server = text.left(colon);
        settings.port = wholeNumber("--smtp", text.mid(colon + 1).toStdString(), 1, 65535);
    }
    if (const auto user = takeOption(args, "--user"))
        settings.userName = QString::fromStdString(*user);
    if (const auto from = takeOption(args, "--from"))
        settings.senderAddress = QString::fromStdString(*from);
    return settings;
}

void printMessage(const MailMessage& message)
{
    // A party prints as "Name <address>", or as "<address>" alone when the name is empty.
    const auto party = [](const MailAddress& p) {
        return (p.name.isEmpty() ? QString() : p.name + u' ') + u'<' + p.address + u'>';
    };
    QString text = QStringLiteral("From: ") + party(message.from) + u'\n';
    text += QStringLiteral("To: ") + party(message.to) + u'\n';
    text += QStringLiteral("Subject: ") + message.subject + QStringLiteral("\n\n");
    for (const QString& line : MailMessage::linesOf(message.bodyText()))
        text += line + u'\n';
    std::cout << text.toStdString();
}

} // namespace

int confirmCommand(CliContext& context)
{
    const auto show = takeOption(context.args, "--show");
    const auto reg = takeOption(context.args, "--reg");
    const bool send = takeFlag(context.args, "--send");
    if (!show || !reg)
        throw UsageError("confirm: --show N and --reg REG are required");
    const int number = wholeNumber("--show", *show, 1, DataRoot::kHighestShowNumber);
    std::optional<MailSettings> settings;
    {
        const Preferences preferences(context.dataRoot);
        if (send)
            settings = sendSettings(preferences, context.args);
    }
    // Checked after sendSettings has taken its flags. Without --send those flags are still left
    // over, so the hint about --send is added to the message.
    if (!context.args.empty())
        throw UsageError("confirm: unexpected argument " + context.args.front() +
                         (send ? "" : " (the mail server's flags go with --send)"));

    // Sending ticks a field in the entry table, so it needs the write lock and the transaction;
    // printing only reads.
    if (send ? !context.takeRootForWriting() : !context.openRootForReading())
        return 1;
    Tdmod data(context.dataRoot, context.messages, Tdmod::StartUp::OnDemand);
    const Preferences& preferences = data.preferences();
    // Both the club name and the secretary must be filled in before a confirmation can be
    // composed.
    if (preferences.clubName() == Preferences::kUnknown ||
        preferences.secretary().name == Preferences::kUnknown) {
        std::cerr << MenuGate::kNeedsClubInfo.toStdString() << '\n';
        return 1;
    }
    const QString file = data.root().showEntryFile(number);
    if (file.isEmpty())
        throw dbf::Error("confirm: show " + std::to_string(number) + " has no entry table");
    if (!data.OpenShowFile(file))
        return 1;
    // The registration is trimmed on both sides of the comparison, and the first of the matching
    // records is used.
    const QString wanted = QString::fromStdString(*reg).trimmed();
    const auto entries = data.TzDbf1()->recordsInOrder({}, [&](const dbf::RecordView& entry) {
        return !entry.deleted() && RecordValues::text(entry, "reg").trimmed() == wanted;
    });
    // An empty --reg value is refused, even though entries with a blank reg would match it.
    if (entries.empty() || wanted.isEmpty()) {
        std::cerr << "confirm: show " << number << " has no entry with registration # "
                  << wanted.toStdString() << '\n';
        return 1;
    }
    const std::uint32_t entry = entries.front();
    const EntryConfirmation confirmation(data, entry);
    const Result<MailMessage> message =
        ConfirmationMail::compose(data, entry, confirmation.lines());
    if (!message) {
        std::cerr << message.message().toStdString() << '\n';
        return 1;
    }
    if (!send) {
        printMessage(*message);
        return 0;
    }

    MailMessage outgoing = *message;
    // The flags' sender address stands for the preferences' one.
    outgoing.from.address = settings->fromAddress(preferences.secretary().email);
    // The environment variable wins over the secret store. The store is asked only when a user
    // name is set, so with neither the password stays empty.
    QString password = qEnvironmentVariable("RINGVALE_SMTP_PASSWORD");
    if (password.isEmpty() && !settings->userName.isEmpty()) {
        const auto stored = MailPasswords::find(*settings);
        if (!stored) {
            std::cerr << "confirm: no password for " << settings->userName.toStdString() << " on "
                      << settings->server.toStdString()
                      << ": keep it in the secret store (Tools, Preferences, E-mail) or set "
                         "RINGVALE_SMTP_PASSWORD\n";
            return 1;
        }
        password = *stored;
    }
    const Done sent = SmtpSender(*settings, password).send(outgoing);
    if (!sent) {
        std::cerr << sent.message().toStdString() << '\n';
        return 1;
    }
    // Marked only after a successful send. A send that fails returns 1 before this point, leaving
    // the entry as it was.
    ConfirmationMail::markSent(*data.TzDbf1(), entry);
    std::cout << "sent to " << outgoing.to.address.toStdString() << '\n';
    return 0;
}
