/*
 * Runs a task on a thread of its own and turns a local event loop, with a modal progress window,
 * until that thread finishes.
 */
#include "ui/BusyWindow.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <memory>
#include <optional>

Done runWhileBusy(QWidget* parent, const QString& text, const std::function<Done()>& task)
{
    std::optional<Done> result;
    // The thread writes the result, and it is read only after the wait below.
    std::unique_ptr<QThread> thread(QThread::create([&] { result = task(); }));

    QProgressDialog busy(text, QString(), 0, 0, parent);
    busy.setWindowModality(Qt::WindowModal);
    busy.setMinimumDuration(300);
    busy.setCancelButton(nullptr);

    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // The loop runs only when the thread has not already finished. A finished signal sent before
    // exec would never quit the loop.
    if (!thread->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The wait makes sure the thread has fully ended before its result is read or the thread is
    // destroyed.
    thread->wait();
    return result ? *result : Done::failure(QStringLiteral("The task ended without a result."));
}
