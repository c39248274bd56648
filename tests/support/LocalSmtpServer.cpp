/*
 * Runs a Python mail server script as a child process for tests, inside a private temporary
 * folder, and reads back what it stored. The constructor builds the command line from Options,
 * first creating a self-signed certificate with openssl when security is requested. It then waits
 * for the child to print "READY <port>" as its first line; when that fails, port_ stays 0 and
 * error_ holds the reason. delivered() reads the JSON files the server wrote to the out subfolder,
 * ordered by the number before the first dot. The destructor closes the child's stdin and kills it
 * if it has not exited within 3 seconds.
 */
#include "LocalSmtpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace
{

// Writes key.pem and cert.pem into folder with openssl req: a two-day self-signed certificate for
// localhost and 127.0.0.1. On a 30 s timeout or a nonzero exit, error gets openssl's stderr and
// false is returned.
bool makeCertificate(const QString& folder, QString& error)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                   "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                   "-keyout", QDir(folder).filePath("key.pem"), "-out",
                   QDir(folder).filePath("cert.pem")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        error = QStringLiteral("openssl: ") + QString::fromUtf8(openssl.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

LocalSmtpServer::LocalSmtpServer(const Options& options)
{
    const QString folder = dir_.path();
    QDir(folder).mkpath(QStringLiteral("out"));
    QStringList arguments{QStringLiteral(RINGVALE_SMTP_SERVER), QStringLiteral("--out"),
                          QDir(folder).filePath(QStringLiteral("out"))};
    if (options.security != Options::Security::None) {
        // On certificate failure the constructor returns before any process exists, so process_
        // stays null and port_ stays 0, which is why the destructor checks process_ before using
        // it.
        if (!makeCertificate(folder, error_))
            return;
        arguments << (options.security == Options::Security::Tls ? QStringLiteral("--tls")
                                                                 : QStringLiteral("--starttls"))
                  << certificateFile() << QDir(folder).filePath(QStringLiteral("key.pem"));
    }
    if (!options.login.isEmpty())
        arguments << QStringLiteral("--login") << options.login;
    for (const QString& address : options.refused)
        arguments << QStringLiteral("--refuse") << address;
    if (options.silent)
        arguments << QStringLiteral("--silent");

    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->start(QStringLiteral("/usr/bin/python3"), arguments);
    QByteArray line;
    // Reads stdout until a newline arrives or 20 s pass with no new output; a line such as "READY
    // 12345\n" gives port 12345.
    while (!line.contains('\n') && process_->waitForReadyRead(20000))
        line += process_->readAllStandardOutput();
    if (line.startsWith("READY "))
        port_ = line.mid(6).trimmed().toInt();
    if (port_ <= 0)
        error_ = QStringLiteral("the test mail server did not start: ") +
                 QString::fromUtf8(process_->readAllStandardError());
}

LocalSmtpServer::~LocalSmtpServer()
{
    if (process_ && process_->state() != QProcess::NotRunning) {
        // Closing stdin and waiting lets the child end by itself; kill is only the fallback after
        // 3 s.
        process_->closeWriteChannel();
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(3000);
        }
    }
}

QString LocalSmtpServer::certificateFile() const
{
    return QDir(dir_.path()).filePath(QStringLiteral("cert.pem"));
}

QList<QJsonObject> LocalSmtpServer::delivered() const
{
    QDir out(QDir(dir_.path()).filePath(QStringLiteral("out")));
    QStringList names = out.entryList({QStringLiteral("*.json")}, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Compares the integer before the first dot, so "10.json" sorts after "2.json", the
        // reverse of a plain string sort.
        return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt();
    });
    QList<QJsonObject> messages;
    for (const QString& name : names) {
        QFile file(out.filePath(name));
        // Files that cannot be opened are skipped, and text that is not a JSON object yields an
        // empty object.
        if (file.open(QIODevice::ReadOnly))
            messages << QJsonDocument::fromJson(file.readAll()).object();
    }
    return messages;
}
