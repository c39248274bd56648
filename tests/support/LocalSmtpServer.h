#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The tests' own mail server: tests/support/smtp_server.py (aiosmtpd) on
// 127.0.0.1 at a free port, started by the test and stopped with the object.
// Each delivered message comes back as read by Python's e-mail parser.
class LocalSmtpServer
{
public:
    struct Options {
        enum class Security { None, StartTls, Tls } security = Security::None;
        QString login;       // "user:password": AUTH required
        QStringList refused; // recipients refused with a 550 reply
        bool silent = false; // accepts connections, never answers
    };

    explicit LocalSmtpServer(const Options& options);
    ~LocalSmtpServer();
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

    // False (with the reason in error()) when the server did not come up.
    bool started() const { return port_ > 0; }
    QString error() const { return error_; }
    int port() const { return port_; }
    // The self-signed certificate the server shows (TLS and STARTTLS).
    QString certificateFile() const;

    // Every delivered message in order: mail_from, rcpt_tos, from, to,
    // subject, headers, body, attachments (filename, content_type, data in
    // base64), raw, login, tls.
    QList<QJsonObject> delivered() const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString error_;
};
