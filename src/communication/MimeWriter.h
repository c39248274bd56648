#pragma once

#include "communication/MailMessage.h"

#include <QByteArray>
#include <QDateTime>

// Writes a message as it goes over the wire: RFC 5322 headers (Date, From,
// To, Subject, Message-ID, MIME-Version), names and subjects outside ASCII as
// UTF-8 encoded words, the body as UTF-8 text (quoted-printable when it is
// not plain short ASCII), an attachment as base64 in a multipart/mixed
// message, every line ended by CR LF. The message should have passed check().
class MimeWriter
{
public:
    static QByteArray write(const MailMessage& message,
                            const QDateTime& date = QDateTime::currentDateTime());

    // "Name <address>", the name quoted or encoded as it needs.
    static QByteArray addressHeader(const MailAddress& party);
    // A header value that may hold any text: as it is when it is printable
    // ASCII, else as UTF-8 encoded words folded onto continuation lines.
    static QByteArray headerText(const QString& text);
    static QByteArray quotedPrintable(const QByteArray& utf8Lines);
};
