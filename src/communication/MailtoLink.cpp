#include "communication/MailtoLink.h"

QUrl mailtoLink(const MailMessage& message)
{
    // Every reserved character of the values is percent-encoded, so "&" or
    // "?" in a subject cannot start another field of the link.
    const QByteArray link = "mailto:" + QUrl::toPercentEncoding(message.to.address, "@") +
                            "?subject=" + QUrl::toPercentEncoding(message.subject) +
                            "&body=" + QUrl::toPercentEncoding(message.bodyText());
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}
