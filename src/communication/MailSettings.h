#pragma once

#include "storage/IniFile.h"

#include <QList>
#include <QString>

class Preferences;

// How the connection to the mail server is protected.
enum class MailSecurity {
    None,     // plain SMTP
    StartTls, // plain SMTP upgraded with STARTTLS before anything is sent
    Tls,      // TLS from the first byte (SMTPS)
};

// The club's mail server, kept in gendefs.ini in a section of its own. The
// password is never kept there: see MailPasswords.
struct MailSettings {
    QString server;
    int port = 587;
    MailSecurity security = MailSecurity::StartTls;
    QString userName;      // blank: the server takes mail without a login
    QString senderAddress; // blank: the secretary's e-mail address
    // A PEM file of the certificate authority that signed the server's
    // certificate, for a club server with a certificate of its own; blank:
    // the system's authorities.
    QString certificateFile;
    // How long to wait for the server to connect or to answer a command.
    int timeoutSeconds = 30;

    bool isSet() const { return !server.trimmed().isEmpty(); }
    // The address the messages go out from: the sender address, or the
    // secretary's when that is blank.
    QString fromAddress(const QString& secretaryEmail) const;

    static MailSettings read(const Preferences& preferences);
    // The keys as written, for writing them with other settings in one go.
    QList<IniEntry> iniEntries() const;

    // "none", "starttls", "tls", as stored and as the command line takes them.
    static QString securityText(MailSecurity security);
    static bool parseSecurity(const QString& text, MailSecurity& security);
    // The usual port of each kind: 25, 587, 465.
    static int usualPort(MailSecurity security);
};
