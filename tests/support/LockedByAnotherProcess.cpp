#include "LockedByAnotherProcess.h"

#include <csignal>
#include <unistd.h>

LockedByAnotherProcess::LockedByAnotherProcess(const QStringList& files)
{
    // flock -n FILE1 flock -n FILE2 ... sh -c 'echo locked; exec sleep 600'
    QStringList arguments;
    for (const QString& file : files)
        arguments << QStringLiteral("-n") << file << QStringLiteral("flock");
    arguments.removeLast();
    arguments << QStringLiteral("sh") << QStringLiteral("-c")
              << QStringLiteral("echo locked; exec sleep 600");
    // Each flock(1) runs the next as its child: a group of their own lets the
    // destructor end the whole chain, not only the first, so no sleeping
    // holder outlives the test with its locks.
    process_.setChildProcessModifier([] { ::setpgid(0, 0); });
    process_.start(QStringLiteral("flock"), arguments);
    holding_ =
        process_.waitForReadyRead(10000) && process_.readAllStandardOutput().startsWith("locked");
}

LockedByAnotherProcess::~LockedByAnotherProcess()
{
    if (const qint64 pid = process_.processId(); pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
    process_.waitForFinished(5000);
}
