#include "communication/MailPasswords.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <memory>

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

// How a keychain job ended, kept apart from the job itself.
struct JobEnd {
    bool finished = false;
    bool failed = false;
    QString error;
    QString text; // what a read job found
};

// Starts a keychain job and waits for its end, at most kStoreTimeoutMs. The
// job deletes itself when it ends, also when the wait has given up on it: a
// secret store that asks the user to create or unlock it answers late, and a
// job destroyed while the store still works for it crashed the program.
std::shared_ptr<const JobEnd> runJob(QKeychain::Job* job)
{
    auto end = std::make_shared<JobEnd>();
    if (!QCoreApplication::instance()) {
        delete job;
        end->failed = true;
        end->error = QStringLiteral("no application is running");
        return end;
    }
    job->setAutoDelete(true);
    QEventLoop loop;
    const QPointer<QEventLoop> waiting(&loop);
    QObject::connect(job, &QKeychain::Job::finished, job, [end, waiting](QKeychain::Job* done) {
        end->finished = true;
        end->failed = done->error() != QKeychain::NoError;
        end->error = done->errorString();
        if (const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            end->text = read->textData();
        if (waiting)
            waiting->quit();
    });
    QTimer::singleShot(kStoreTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!end->finished)
        loop.exec();
    if (!end->finished) {
        auto late = std::make_shared<JobEnd>();
        late->failed = true;
        late->error = QStringLiteral("the secret store did not answer");
        return late;
    }
    return end;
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
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    const std::shared_ptr<const JobEnd> end = runJob(job);
    if (end->failed)
        return std::nullopt;
    keepForThisRun(settings, end->text);
    return end->text;
}

Done MailPasswords::keep(const MailSettings& settings, const QString& password)
{
    keepForThisRun(settings, password);
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(keyOf(settings));
    job->setTextData(password);
    const std::shared_ptr<const JobEnd> end = runJob(job);
    if (end->failed)
        return Done::failure(
            QStringLiteral("The password could not be kept in the secret store (%1). It is kept "
                           "until Ringvale ends and asked for again at the next start.")
                .arg(end->error));
    return Done::success();
}

void MailPasswords::keepForThisRun(const MailSettings& settings, const QString& password)
{
    QMutexLocker lock(&runMutex);
    runPasswords().insert(keyOf(settings), password);
}
