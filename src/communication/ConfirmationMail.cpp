/*
 * Builds the confirmation e-mail for one show entry and records that it was sent. compose checks
 * the secretary's address, then the entry's owner, then the owner's address, and fails with a
 * distinct message at the first one missing. It then fills sender, recipient, subject and body and
 * lets the message check itself. markSent sets the entry's emailsent flag.
 */
#include "communication/ConfirmationMail.h"

#include "communication/MailSettings.h"
#include "storage/DataModule.h"
#include "storage/Preferences.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

namespace
{

// Only trailing spaces are dropped; leading blanks and other whitespace stay.
QString trailingBlanksDropped(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

Result<MailMessage> ConfirmationMail::compose(Tdmod& data, const Preferences& preferences,
                                              std::uint32_t entry, const QString& confirmationText)
{
    using RecordValues::text;
    const SecretaryInfo secretary = preferences.secretary();
    const QString secretaryEmail = trailingBlanksDropped(secretary.email);
    // Compared after the trailing blanks are dropped, so a padded unknown marker still counts as
    // no address.
    if (secretaryEmail == Preferences::kUnknown)
        return Result<MailMessage>::failure(kNoSecretaryEmail);

    const dbf::RecordView record = data.Show()->record(entry);
    const QString ownerId = text(record, "owner_id");
    data.OpenOwners();
    const auto ownerRecno = data.Owners()->findRecord("ownerid", ownerId.toStdString());
    // An empty owner id fails even if the lookup found a record.
    if (ownerId.isEmpty() || !ownerRecno)
        return Result<MailMessage>::failure(kOwnerNotFound);
    const dbf::RecordView owner = data.Owners()->record(*ownerRecno);
    const QString ownerEmail = text(owner, "email").trimmed();
    if (ownerEmail.isEmpty())
        return Result<MailMessage>::failure(kNoOwnerEmail);

    // For example "Ann" and "Lee" give "Ann Lee"; it is trimmed below because blank fields leave
    // stray spaces.
    const QString ownerName = text(record, "first") + u' ' + text(record, "last");
    MailMessage message;
    // The third part of each address names where it came from.
    message.from = {trailingBlanksDropped(secretary.name),
                    MailSettings::read(preferences).fromAddress(secretaryEmail),
                    QStringLiteral("the secretary (Tools, Preferences)")};
    message.to = {ownerName.trimmed(), ownerEmail,
                  QStringLiteral("owner %1 %2").arg(ownerId, ownerName.trimmed())};
    message.subject =
        QStringLiteral("NUR Entry Confirmation - ") + trailingBlanksDropped(preferences.clubName());
    message.bodyLines = MailMessage::linesOf(confirmationText);
    if (Done checked = message.check(); !checked)
        return Result<MailMessage>::failure(checked.message());
    return message;
}

void ConfirmationMail::markSent(dbf::Table& entries, std::uint32_t entry)
{
    // While this very record is being edited, the flag goes into the edit buffer only and is saved
    // when the caller posts the edit.
    if (entries.state() != dbf::Table::State::Browse && entries.recno() == entry) {
        entries.setLogical("emailsent", true);
        return;
    }
    // Otherwise the record is written and flushed at once. The caller's record position is
    // restored afterwards, on failure as well, before the exception goes on.
    const std::uint32_t stoodOn = entries.recno();
    entries.go(entry);
    try {
        entries.setLogical("emailsent", true);
        entries.writeRecord();
        entries.flush();
    } catch (...) {
        entries.go(stoodOn);
        throw;
    }
    entries.go(stoodOn);
}
