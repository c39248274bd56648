#pragma once

#include "communication/MailMessage.h"
#include "communication/MailSettings.h"
#include "storage/Result.h"

#include <QDateTime>

// Delivers messages to the club's mail server over SMTP (libcurl). Every
// failure comes back as a message ready to show: the server's own words when
// it refused something, else what went wrong on the way (no connection, a
// certificate that does not verify, no answer within the timeout). Each call
// blocks until the server has answered or the timeout has passed; windows run
// it away from the event loop (runWhileWaiting).
class SmtpSender
{
public:
    SmtpSender(MailSettings settings, QString password);

    // Success only when the server accepted the message for delivery.
    Done send(const MailMessage& message, const QDateTime& date = QDateTime::currentDateTime());
    // Connects, greets, protects the connection and logs in as a send would,
    // then leaves without sending anything.
    Done testConnection();

private:
    MailSettings settings_;
    QString password_;
};
