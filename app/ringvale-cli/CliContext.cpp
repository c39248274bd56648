/*
 * CliContext's hold on the data root: the exclusive lock for commands that write, a shared lock
 * for commands that only read, and the transaction a writing command runs inside.
 * openRootForReading and takeRootForWriting are the two ways in, each called before a command
 * touches tables. endTransaction or undoTransaction then closes what takeRootForWriting opened.
 * The lock and the transaction sit in the context's optional members, so both last past the call
 * that made them. The argument helpers below take options out of args and check numbers and dates
 * for every command.
 */
#include "CliContext.h"

#include "storage/DataRoot.h"
#include "storage/RootRecovery.h"

#include <QDir>
#include <QFileInfo>

#include <QRegularExpression>

#include <algorithm>

bool CliContext::lockRoot()
{
    Result<DataRootLock> taken = DataRootLock::take(dataRoot);
    if (!taken) {
        messages.error(taken.message());
        return false;
    }
    // Moved into the member so the lock is still held after this call returns.
    lock.emplace(std::move(taken.value()));
    return true;
}

bool CliContext::openRootForReading()
{
    // Returns true with no lock taken at all.
    if (!QFileInfo(dataRoot).isDir())
        return true;
    const DataRoot root(dataRoot);
    // On failure it shows the lock's own message and returns nullopt, which both callers turn into
    // false.
    const auto takeShared = [this]() -> std::optional<DataRootLock> {
        Result<DataRootLock> shared = DataRootLock::take(dataRoot, DataRootLock::Use::Reading);
        if (!shared) {
            messages.error(shared.message());
            return std::nullopt;
        }
        return std::move(shared.value());
    };
    // Alone on the root for a moment, to finish or undo what was cut short.
    const auto putRight = [&] {
        const Result<DataRootLock> exclusive = DataRootLock::take(dataRoot);
        if (!exclusive) {
            messages.error(QStringLiteral("A task on the data folder %1 did not finish, and "
                                          "another Ringvale is using the folder, so it cannot be "
                                          "put right now. Nothing was read: try again once that "
                                          "Ringvale has closed.")
                               .arg(QDir::toNativeSeparators(dataRoot)));
            return false;
        }
        for (const QString& file : RootRecovery::run(root))
            messages.inform(QStringLiteral("%1: put back as it was before a task that did not "
                                           "finish")
                                .arg(file));
        return true;
    };
    std::optional<DataRootLock> shared = takeShared();
    if (!shared)
        return false;
    // Under the shared lock no writer can start, so what is seen now holds.
    if (RootRecovery::needed(root)) {
        // The shared lock is released before putRight asks for the exclusive one, and taken again
        // after it. Between the two, this process holds no lock on the root.
        shared.reset();
        // Either failure has already shown its message, whether putRight's refusal or the shared
        // lock's own.
        if (!putRight() || !(shared = takeShared()))
            return false;
        // A writer that came and died between the two locks is not read either.
        if (RootRecovery::needed(root)) {
            messages.error(QStringLiteral("The data folder %1 could not be opened for reading.")
                               .arg(QDir::toNativeSeparators(dataRoot)));
            return false;
        }
    }
    // The shared lock ends up in the member and is held until the context drops it.
    lock = std::move(shared);
    return true;
}

bool CliContext::takeRootForWriting()
{
    if (!lockRoot())
        return false;
    QStringList damaged;
    const DataRoot root(dataRoot);
    // Faults that layOut finds are collected in damaged and shown only as information; they do not
    // stop the command.
    root.layOut(&damaged);
    for (const QString& fault : damaged)
        messages.inform(fault);
    // The transaction starts only after the lock and the layout, so nothing it records happens
    // outside the lock.
    transaction.emplace(root);
    return true;
}

bool CliContext::endTransaction()
{
    if (!transaction)
        return true;
    const bool underWay = transaction->underWay();
    // Any error shown during the command, even one the command went on from, rolls the whole
    // transaction back.
    const bool kept = !messages.errorShown();
    if (kept)
        transaction->commit();
    else
        transaction->rollback();
    transaction.reset();
    // False only when something under way was actually undone. A command that showed an error but
    // had changed nothing still ends with true.
    return kept || !underWay;
}

std::string CliContext::undoTransaction()
{
    if (!transaction || !transaction->underWay()) {
        transaction.reset();
        return {};
    }
    std::string words = " Nothing was changed.";
    // A rollback that throws is not passed on. Its text goes into the words instead, so the caller
    // still reports the error that stopped the command.
    try {
        transaction->rollback();
    } catch (const std::exception& e) {
        words = std::string(" What was changed will be put back at the next opening of the data "
                            "folder (") +
                e.what() + ").";
    }
    transaction.reset();
    return words;
}

// Only the first occurrence is taken, and the value is taken as it stands, even when it looks like
// another flag. For args {"--show","3","x"} and the flag "--show", it returns "3" and leaves
// {"x"}.
std::optional<std::string> takeOption(std::vector<std::string>& args, const std::string& flag)
{
    const auto it = std::find(args.begin(), args.end(), flag);
    if (it == args.end())
        return std::nullopt;
    // A flag given as the last word has no value.
    if (it + 1 == args.end())
        throw UsageError(flag + " needs a value");
    std::string value = *(it + 1);
    args.erase(it, it + 2);
    return value;
}

bool takeFlag(std::vector<std::string>& args, const std::string& flag)
{
    const auto it = std::find(args.begin(), args.end(), flag);
    if (it == args.end())
        return false;
    args.erase(it);
    return true;
}

int wholeNumber(const std::string& option, const std::string& text, int lowest, int highest)
{
    // At most nine digits keeps toInt inside the int range: the largest accepted text, 999999999,
    // fits. The range check then needs no overflow case.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString given = QString::fromStdString(text);
    const bool isNumber = digits.match(given).hasMatch();
    const int value = isNumber ? given.toInt() : 0;
    if (!isNumber || value < lowest || value > highest)
        throw UsageError(option + ": " + text + " is not a whole number from " +
                         std::to_string(lowest) + " to " + std::to_string(highest));
    return value;
}

QDate calendarDate(const std::string& option, const std::string& text)
{
    // The pattern fixes the form at four, two and two digits. fromString then rejects dates that
    // do not exist, such as 2026-02-30, and an invalid QDate turns into the UsageError.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString given = QString::fromStdString(text);
    const QDate date = shape.match(given).hasMatch()
                           ? QDate::fromString(given, QStringLiteral("yyyy-MM-dd"))
                           : QDate();
    if (!date.isValid())
        throw UsageError(option + ": " + text + " is not a calendar date YYYY-MM-DD");
    return date;
}
