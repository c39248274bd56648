/*
 * Reads and writes the Email section of the preferences, and maps between security kinds, their
 * stored words and their usual ports. read falls back field by field: an unknown security word
 * becomes StartTls. The port's default depends on the security already read, so security must be
 * parsed before the port.
 */
#include "communication/MailSettings.h"

#include "storage/Preferences.h"

namespace
{

const QString kSection = QStringLiteral("Email");
const PreferenceKey kServer{kSection, QStringLiteral("Server")};
const PreferenceKey kPort{kSection, QStringLiteral("Port")};
const PreferenceKey kSecurity{kSection, QStringLiteral("Security")};
const PreferenceKey kUserName{kSection, QStringLiteral("UserName")};
const PreferenceKey kSender{kSection, QStringLiteral("SenderAddress")};
const PreferenceKey kCertificate{kSection, QStringLiteral("CertificateFile")};
const PreferenceKey kTimeout{kSection, QStringLiteral("TimeoutSeconds")};

} // namespace

QString MailSettings::fromAddress(const QString& secretaryEmail) const
{
    const QString sender = senderAddress.trimmed();
    // A sender address of blanks only counts as unset.
    return sender.isEmpty() ? secretaryEmail.trimmed() : sender;
}

MailSettings MailSettings::read(const Preferences& preferences)
{
    MailSettings settings;
    settings.server = preferences.readText(kServer, QString()).trimmed();
    // On failure parseSecurity leaves security untouched, so the fallback is set explicitly here.
    if (!parseSecurity(preferences.readText(kSecurity, QString()), settings.security))
        settings.security = MailSecurity::StartTls;
    // The port's default follows the security: with "tls" stored and no port, 465 is used.
    const int port = preferences.readInt(kPort, usualPort(settings.security));
    // A stored port such as 0 or 70000 is also replaced by the usual port, which keeps the port
    // within 1 to 65535.
    settings.port = port > 0 && port < 65536 ? port : usualPort(settings.security);
    settings.userName = preferences.readText(kUserName, QString()).trimmed();
    settings.senderAddress = preferences.readText(kSender, QString()).trimmed();
    settings.certificateFile = preferences.readText(kCertificate, QString()).trimmed();
    // A timeout of 0, a negative one or one over 600 seconds is not clamped; the struct's default
    // of 30 stays.
    const int timeout = preferences.readInt(kTimeout, settings.timeoutSeconds);
    if (timeout > 0 && timeout <= 600)
        settings.timeoutSeconds = timeout;
    return settings;
}

QList<IniEntry> MailSettings::iniEntries() const
{
    // The certificate file and the timeout are read but are not among the entries returned here.
    return {kServer.with(server.trimmed()), kPort.with(QString::number(port)),
            kSecurity.with(securityText(security)), kUserName.with(userName.trimmed()),
            kSender.with(senderAddress.trimmed())};
}

QString MailSettings::securityText(MailSecurity security)
{
    switch (security) {
    case MailSecurity::None:
        return QStringLiteral("none");
    case MailSecurity::StartTls:
        return QStringLiteral("starttls");
    case MailSecurity::Tls:
        return QStringLiteral("tls");
    }
    // This is reached only for a value outside the three enumerators, and it gives the same text
    // as StartTls.
    return QStringLiteral("starttls");
}

bool MailSettings::parseSecurity(const QString& text, MailSecurity& security)
{
    for (MailSecurity kind : {MailSecurity::None, MailSecurity::StartTls, MailSecurity::Tls}) {
        // Case and surrounding blanks are ignored, so " TLS " parses as Tls. Empty or unknown text
        // matches nothing and returns false.
        if (text.trimmed().compare(securityText(kind), Qt::CaseInsensitive) == 0) {
            security = kind;
            return true;
        }
    }
    return false;
}

int MailSettings::usualPort(MailSecurity security)
{
    switch (security) {
    case MailSecurity::None:
        return 25;
    case MailSecurity::StartTls:
        return 587;
    case MailSecurity::Tls:
        return 465;
    }
    // As in securityText, a value outside the enumerators gets the StartTls port.
    return 587;
}
