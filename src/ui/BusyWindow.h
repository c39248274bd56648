#pragma once

#include "storage/Result.h"

#include <QString>

#include <functional>

class QWidget;

// Runs a task that waits on the network (sending mail, trying a mail server)
// on a thread of its own while a small window says what is going on, so the
// program keeps painting meanwhile. The task must not touch widgets. Returns
// the task's result once it has ended; the task bounds its own waiting.
Done runWhileBusy(QWidget* parent, const QString& text, const std::function<Done()>& task);
