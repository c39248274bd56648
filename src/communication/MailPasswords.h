#pragma once

#include "communication/MailSettings.h"
#include "storage/Result.h"

#include <QString>

#include <optional>

// The mail server's password, kept in the platform's secret store (through
// QtKeychain) under the server and the user name, never in gendefs.ini.
// Where no secret store answers, a password given during this run is kept
// in memory until the program ends, so it is asked for once per run.
class MailPasswords
{
public:
    // The password of this run, else the stored one; nothing when neither is known.
    static std::optional<QString> find(const MailSettings& settings);
    // Keeps the password for this run and in the secret store. A store that
    // does not answer is a failure whose message says so; the password is
    // still kept for this run.
    static Done keep(const MailSettings& settings, const QString& password);
    // Keeps the password for this run only.
    static void keepForThisRun(const MailSettings& settings, const QString& password);

    // The name the password is stored under: "smtp:USER@SERVER:PORT".
    static QString keyOf(const MailSettings& settings);
};
