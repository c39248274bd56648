/*
 * Checks a message's parties, subject and attachment name before sending, and converts body text
 * to and from lines. The message check stops at the first refusal, sender before recipient, so
 * only one fault is reported at a time. bodyText and linesOf go in opposite directions between an
 * edited text and the CR LF body.
 */
#include "communication/MailMessage.h"

#include <QRegularExpression>

namespace
{

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        // This catches codes below 0x20 (so tab, CR and LF too), DEL, any other Unicode control
        // such as 0x80 to 0x9F, and the Unicode line and paragraph separators.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

QString whose(const MailAddress& party)
{
    // A blank owner falls back to a generic phrase, so the refusal still reads as a sentence.
    return party.owner.isEmpty() ? QStringLiteral("an address") : party.owner;
}

QString trailingBlanksDropped(const QString& line)
{
    qsizetype end = line.size();
    // This walks back from the end: for "Hi \t" the end stops at 2 and "Hi" is returned. An
    // all-blank line becomes empty.
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

} // namespace

Done MailAddress::check() const
{
    if (hasControlCharacter(address) || hasControlCharacter(name))
        return Done::failure(
            QStringLiteral("The name or e-mail address of %1 holds a line break or another control "
                           "character; it cannot be sent to. Correct it and try again.")
                .arg(whose(*this)));
    // A conservative form: no blanks, quotes, commas, semicolons or brackets,
    // so the address can neither end its header nor name a second recipient.
    static const QRegularExpression form(QStringLiteral(
        "^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    // The untrimmed address is matched, so a leading or trailing blank is refused. An empty
    // address is refused too, because each side of the @ needs at least one character ("a@b"
    // passes, "a@-b" does not).
    if (!form.match(address).hasMatch())
        return Done::failure(
            QStringLiteral("The e-mail address of %1 is not a valid address: \"%2\"")
                .arg(whose(*this), address));
    return Done::success();
}

Done MailMessage::check() const
{
    if (Done done = from.check(); !done)
        return done;
    if (Done done = to.check(); !done)
        return done;
    if (hasControlCharacter(subject))
        return Done::failure(
            QStringLiteral("The subject holds a line break or another control character."));
    if (attachment && hasControlCharacter(attachment->fileName))
        return Done::failure(
            QStringLiteral("The attachment's file name holds a control character."));
    return Done::success();
}

QString MailMessage::bodyText() const
{
    QString text;
    for (const QString& line : bodyLines)
        text += trailingBlanksDropped(line) + QStringLiteral("\r\n");
    return text;
}

QStringList MailMessage::linesOf(const QString& text)
{
    QString unified = text;
    // CR LF must become LF before a lone CR does, or each CR LF would yield an extra empty line.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QChar(u'\r'), QChar(u'\n'));
    unified.replace(QChar::ParagraphSeparator, QChar(u'\n'));
    unified.replace(QChar::LineSeparator, QChar(u'\n'));
    QStringList lines = unified.split(QChar(u'\n'));
    // A final line end does not start another line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
