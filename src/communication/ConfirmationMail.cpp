#include "communication/ConfirmationMail.h"

#include "communication/ExhibitorSlips.h"
#include "communication/MailSettings.h"
#include "storage/DataModule.h"
#include "storage/Preferences.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

QString trailingBlanksDropped(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

Result<MailMessage> ConfirmationMail::compose(Tdmod& data, std::uint32_t entry,
                                              const QStringList& lines)
{
    using RecordValues::text;
    const Preferences& preferences = data.preferences();
    const SecretaryInfo secretary = preferences.secretary();
    const QString secretaryEmail = trailingBlanksDropped(secretary.email);
    if (secretaryEmail == Preferences::kUnknown)
        return Result<MailMessage>::failure(kNoSecretaryEmail);

    const dbf::RecordView record = data.TzDbf1()->record(entry);
    const QString ownerId = text(record, "owner_id");
    data.OpenOwners();
    const auto ownerRecno = data.Owners()->findRecord("ownerid", ownerId.toStdString());
    if (ownerId.isEmpty() || !ownerRecno)
        return Result<MailMessage>::failure(kOwnerNotFound);
    const dbf::RecordView owner = data.Owners()->record(*ownerRecno);
    const QString ownerEmail = text(owner, "email").trimmed();
    if (ownerEmail.isEmpty())
        return Result<MailMessage>::failure(kNoOwnerEmail);

    const QString ownerName = text(record, "first") + u' ' + text(record, "last");
    MailMessage message;
    message.from = {trailingBlanksDropped(secretary.name),
                    MailSettings::read(preferences).fromAddress(secretaryEmail),
                    QStringLiteral("the secretary (Tools, Preferences)")};
    message.to = {ownerName.trimmed(), ownerEmail,
                  QStringLiteral("owner %1 %2").arg(ownerId, ownerName.trimmed())};
    message.subject =
        QStringLiteral("NUR Entry Confirmation - ") + trailingBlanksDropped(preferences.clubName());
    message.bodyLines = lines;
    if (Done checked = message.check(); !checked)
        return Result<MailMessage>::failure(checked.message());
    return message;
}

Result<MailAttachment> ConfirmationMail::slipAttachment(Tdmod& data, std::uint32_t entry)
{
    const dbf::RecordView record = data.TzDbf1()->record(entry);
    const LabelRun slips = ExhibitorSlips::slips(ExhibitorSlips::slipList(
        data, ExhibitorSlips::Selection{ExhibitorSlips::Which::OneDog, entry, true}));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("slip.pdf"));
    if (Done written = slips.write(PrintFormat::Pdf, path); !written)
        return Result<MailAttachment>::failure(written.message());
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::ReadOnly))
        return Result<MailAttachment>::failure(
            QStringLiteral("The slip could not be made: %1").arg(file.errorString()));
    QString reg = RecordValues::text(record, "reg");
    reg.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("_"));
    return MailAttachment{QStringLiteral("Confirmation %1.pdf").arg(reg),
                          QStringLiteral("application/pdf"), file.readAll()};
}

void ConfirmationMail::markSent(dbf::Table& entries, std::uint32_t entry)
{
    if (entries.state() != dbf::Table::State::Browse && entries.recno() == entry) {
        entries.setLogical("emailsent", true);
        return;
    }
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
