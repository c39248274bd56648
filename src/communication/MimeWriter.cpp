/*
 * Writes a full mail message from a MailMessage, with every line ended by CR LF. Headers use
 * encoded words for non-ASCII text. The text body goes as 7bit when it is ASCII with short lines,
 * and as quoted-printable otherwise. With an attachment, a multipart/mixed wrapper holds the text
 * part and the attachment in base64. write is the entry point and builds on headerText,
 * addressHeader and quotedPrintable.
 */
#include "communication/MimeWriter.h"

#include <QLocale>
#include <QUuid>

namespace
{

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool isPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        // Only 0x20 to 0x7E pass, so tabs and line breaks force encoding too.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Encoded words may be at most 75 characters and a line should stay within
// 78: 39 bytes of UTF-8 give 52 of base64, which leaves room for "=?UTF-8?B?",
// "?=" and the header's name. A character is never split between two words.
QList<QByteArray> encodedWords(const QString& text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character, so its four UTF-8 bytes stay in one word; a
        // high surrogate at the very end is taken alone.
        qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        i += length - 1;
        // A word is closed before the next character would take it past 39 bytes. For example,
        // twenty two-byte characters give 19 in the first word (38 bytes), then 1 in the next.
        if (chunk.size() + bytes.size() > 39) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return words;
}

QByteArray rfc5322Date(const QDateTime& date)
{
    // The offset is in seconds: -18000 gives 300 minutes and the zone "-0500".
    const int offset = date.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? u'-' : u'+')
                             .arg(minutes / 60, 2, 10, QChar(u'0'))
                             .arg(minutes % 60, 2, 10, QChar(u'0'));
    // The C locale keeps the day and month names in English, whatever the user's locale.
    return (QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + zone)
        .toLatin1();
}

QByteArray domainOf(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    // With no "@" in the sender's address, the Message-ID domain falls back to localhost.
    return at < 0 ? QByteArrayLiteral("localhost") : address.mid(at + 1).toLatin1();
}

bool isPlainBody(const QByteArray& utf8)
{
    qsizetype lineLength = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80)
            return false;
        // Counts bytes since the last LF, including a CR, so 76 characters followed by CR LF
        // already exceed the limit.
        lineLength = c == '\n' ? 0 : lineLength + 1;
        if (lineLength > 76)
            return false;
    }
    return true;
}

QByteArray base64Lines(const QByteArray& data)
{
    // Base64 is cut into 76-character lines, each ending in CR LF, the last one included.
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + kCrLf;
    return out;
}

QByteArray attachmentFileNameParameter(const QString& fileName)
{
    // The plain quoted form is used only when nothing needs escaping; otherwise the RFC 2231
    // extended form is used.
    if (isPrintableAscii(fileName) && !fileName.contains(u'"') && !fileName.contains(u'\\'))
        return "filename=\"" + fileName.toLatin1() + "\"";
    // RFC 2231: the name in UTF-8, percent-encoded.
    return "filename*=UTF-8''" + fileName.toUtf8().toPercentEncoding();
}

} // namespace

QByteArray MimeWriter::headerText(const QString& text)
{
    if (isPrintableAscii(text))
        return text.toLatin1();
    // Each encoded word after the first goes on a folded continuation line that starts with a
    // blank.
    return encodedWords(text).join(kCrLf + ' ');
}

QByteArray MimeWriter::addressHeader(const MailAddress& party)
{
    const QByteArray address = '<' + party.address.toLatin1() + '>';
    const QString name = party.name.trimmed();
    if (name.isEmpty())
        return address;
    // A name is one encoded word, however long: readers put a blank between
    // the adjacent encoded words of a name, where the subject's are joined.
    if (!isPrintableAscii(name))
        return "=?UTF-8?B?" + name.toUtf8().toBase64() + "?=" + kCrLf + ' ' + address;
    bool plain = true;
    // Any character other than a letter, digit, blank or the listed characters forces the quoted
    // form; "Lee, Ann" is quoted because of its comma.
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != u' ' &&
            !QStringLiteral("!#$%&'*+-/=?^_`{|}~").contains(c))
            plain = false;
    }
    if (plain)
        return name.toLatin1() + ' ' + address;
    QByteArray quoted = name.toLatin1();
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + "\" " + address;
}

QByteArray MimeWriter::quotedPrintable(const QByteArray& utf8Lines)
{
    QByteArray out;
    // Input lines may end in LF or CR LF; the output joins them with CR LF and adds none after the
    // last.
    const QList<QByteArray> lines = utf8Lines.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        if (line.endsWith('\r'))
            line.chop(1);
        QByteArray encoded;
        int column = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line.at(i));
            const bool last = i + 1 == line.size();
            QByteArray piece;
            // A blank at the line's end, "=", and a "." opening a line are
            // encoded; the last so that no relay takes the line for the end of data.
            if ((byte >= 33 && byte <= 126 && byte != '=' && !(byte == '.' && column == 0)) ||
                ((byte == ' ' || byte == '\t') && !last))
                piece = QByteArray(1, char(byte));
            else
                piece = '=' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
            // A soft break "=" CR LF goes in before a piece would pass column 75, which leaves the
            // "=" within 76; an encoded triplet is never split.
            if (column + piece.size() > 75) {
                encoded += "=" + kCrLf;
                column = 0;
            }
            encoded += piece;
            column += int(piece.size());
        }
        out += encoded;
        if (n + 1 < lines.size())
            out += kCrLf;
    }
    return out;
}

QByteArray MimeWriter::write(const MailMessage& message, const QDateTime& date)
{
    QByteArray out;
    out += "Date: " + rfc5322Date(date) + kCrLf;
    out += "From: " + addressHeader(message.from) + kCrLf;
    out += "To: " + addressHeader(message.to) + kCrLf;
    out += "Subject: " + headerText(message.subject) + kCrLf;
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
           domainOf(message.from.address) + '>' + kCrLf;
    out += "MIME-Version: 1.0" + kCrLf;

    const QByteArray body = message.bodyText().toUtf8();
    QByteArray textPart;
    // The 7bit label holds because isPlainBody found no byte of 0x80 or above and no line longer
    // than 76.
    if (isPlainBody(body)) {
        textPart += "Content-Type: text/plain; charset=UTF-8" + kCrLf;
        textPart += "Content-Transfer-Encoding: 7bit" + kCrLf + kCrLf + body;
    } else {
        textPart += "Content-Type: text/plain; charset=UTF-8" + kCrLf;
        textPart += "Content-Transfer-Encoding: quoted-printable" + kCrLf + kCrLf;
        textPart += quotedPrintable(body);
    }

    if (!message.attachment) {
        out += textPart;
        return out;
    }
    const QByteArray boundary =
        "=_ringvale_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    const MailAttachment& attachment = *message.attachment;
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + kCrLf + kCrLf;
    out += "--" + boundary + kCrLf + textPart;
    // The boundary line must start on a line of its own, so a CR LF is added when the text part
    // does not end with one.
    if (!textPart.endsWith(kCrLf))
        out += kCrLf;
    out += "--" + boundary + kCrLf;
    out += "Content-Type: " +
           (attachment.mimeType.isEmpty() ? QByteArrayLiteral("application/octet-stream")
                                          : attachment.mimeType.toLatin1()) +
           kCrLf;
    out += "Content-Transfer-Encoding: base64" + kCrLf;
    out += "Content-Disposition: attachment; " + attachmentFileNameParameter(attachment.fileName) +
           kCrLf + kCrLf;
    out += base64Lines(attachment.data);
    // The delimiter ending in "--" closes the multipart body.
    out += "--" + boundary + "--" + kCrLf;
    return out;
}
