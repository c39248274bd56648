#pragma once

#include "storage/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// One party of a message. `owner` says whose address it is ("the secretary",
// "owner 12 Jane Smith") so that a refusal can name the record to mend.
struct MailAddress {
    QString name;
    QString address;
    QString owner;

    // Refuses an address that could not stand in a header as it is: empty,
    // not of the form local@domain, or holding a line break, a control
    // character, a blank, a comma or angle brackets (any of which could add a
    // header or a recipient). A name may hold anything but control characters.
    Done check() const;
};

// A file sent with the message, e.g. the confirmation slip as a PDF.
struct MailAttachment {
    QString fileName; // as the recipient sees it
    QString mimeType; // "application/pdf"
    QByteArray data;
};

// A message as it is composed and sent: one sender, one recipient, a subject,
// the body as lines (each sent with its trailing blanks dropped and ended by
// CR LF), and at most one attachment.
struct MailMessage {
    MailAddress from;
    MailAddress to;
    QString subject;
    QStringList bodyLines;
    std::optional<MailAttachment> attachment;

    // Both addresses checked, and a subject without line breaks or other
    // control characters.
    Done check() const;
    // The body as sent: every line with its trailing blanks dropped and ended by CR LF.
    QString bodyText() const;
    // The lines of an edited text, whatever its line ends.
    static QStringList linesOf(const QString& text);
};
