#include "communication/MailPasswords.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QTimer>

namespace
{

const QString kService = QStringLiteral("Ringvale");
// A secret store that has not answered by then is taken for absent.
constexpr int kStoreTimeoutMs = 5000;

QMutex runMutex;
QHash<QString, QString>& runPasswords()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

// Runs a keychain job to its end; false when it failed or did not finish in time.
bool runJob(QKeychain::Job& job, QString& error)
{
    if (!QCoreApplication::instance()) {
        error = QStringLiteral("no application is running");
        return false;
    }
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kStoreTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    if (!finished) {
        error = QStringLiteral("the secret store did not answer");
        return false;
    }
    if (job.error() != QKeychain::NoError) {
        error = job.errorString();
        return false;
    }
    return true;
}

} // namespace

QString MailPasswords::keyOf(const MailSettings& settings)
{
    return QStringLiteral("smtp:%1@%2:%3")
        .arg(settings.userName.trimmed(), settings.server.trimmed())
        .arg(settings.port);
}

std::optional<QString> MailPasswords::find(const MailSettings& settings)
{
    const QString key = keyOf(settings);
    {
        QMutexLocker lock(&runMutex);
        if (auto found = runPasswords().constFind(key); found != runPasswords().constEnd())
            return *found;
    }
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    QString error;
    if (!runJob(job, error))
        return std::nullopt;
    keepForThisRun(settings, job.textData());
    return job.textData();
}

Done MailPasswords::keep(const MailSettings& settings, const QString& password)
{
    keepForThisRun(settings, password);
    QKeychain::WritePasswordJob job(kService);
    job.setKey(keyOf(settings));
    job.setTextData(password);
    QString error;
    if (!runJob(job, error))
        return Done::failure(
            QStringLiteral("The password could not be kept in the secret store (%1). It is kept "
                           "until Ringvale ends and asked for again at the next start.")
                .arg(error));
    return Done::success();
}

void MailPasswords::keepForThisRun(const MailSettings& settings, const QString& password)
{
    QMutexLocker lock(&runMutex);
    runPasswords().insert(keyOf(settings), password);
}
