/*
 * Builds the text pieces that the printed slip and the on-screen confirmation share, each by
 * trimming stored values and joining them with the fixed spacing of its form. Letterhead::read
 * trims every club and secretary value once, so the line builders can join them as they come. The
 * other functions keep no state and can be called in any order.
 */
#include "communication/ConfirmationTexts.h"

#include "storage/RecordValues.h"

#include <QLocale>

namespace ConfirmationTexts
{

// Drops only blanks from the end, not tabs and not leading blanks: "Smith  " gives "Smith", while
// " Smith" stays as it is. An all-blank text gives an empty string.
QString dropTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

Letterhead Letterhead::read(const Preferences& preferences)
{
    SecretaryInfo secretary = preferences.secretary();
    // Trims the copy's fields in place through pointers to them; a SecretaryInfo field left out of
    // this list keeps its trailing blanks.
    for (QString* value : {&secretary.name, &secretary.address, &secretary.city, &secretary.state,
                           &secretary.zip, &secretary.phone, &secretary.email})
        *value = dropTrailingBlanks(*value);
    return {dropTrailingBlanks(preferences.clubName()), secretary,
            dropTrailingBlanks(preferences.slipCommentLine())};
}

QString jumpHeights(const QString& obedienceHeight, const QString& rallyHeight,
                    bool showHasObedience)
{
    const QString obedience = dropTrailingBlanks(obedienceHeight);
    const QString rally = dropTrailingBlanks(rallyHeight);
    // A rally height counts only if it has some character other than white space. The obedience
    // height is shown even when blank, so "High Jump Ht: " can stand alone.
    const bool hasRally = !rally.trimmed().isEmpty();
    if (showHasObedience)
        return hasRally ? "High Jump: " + obedience + "  Rally Jump Ht: " + rally
                        : "High Jump Ht: " + obedience;
    return hasRally ? "Rally Jump Ht: " + rally : QString();
}

QString trialHeading(int trial, const QDate& date, Form form)
{
    // The weekday in English whatever the desktop's language: the rest of
    // the confirmation is English too.
    const QString weekday = QLocale(QLocale::English).dayName(date.dayOfWeek()).left(3);
    const QString dateText = RecordValues::dateText(RecordValues::toDate(date));
    // Only the screen form gets the leading blank. Trial 2 on a Saturday gives " Trial #2  Sat "
    // and the date on screen, and the same without the first blank on the slip.
    return (form == Form::Screen ? QStringLiteral(" ") : QString()) + "Trial #" +
           QString::number(trial) + "  " + weekday + u' ' + dateText;
}

QString contactLine(const QString& commentLine, Form form)
{
    const QString line = dropTrailingBlanks(commentLine);
    // A comment line that was never set reads as Preferences::kUnknown and falls back to the
    // form's default request.
    if (line != Preferences::kUnknown)
        return line;
    return form == Form::Slip ? kSlipContactLine : kScreenContactLine;
}

QString secretaryLine(const SecretaryInfo& s, Form form)
{
    // Both forms join the same seven fields but in a different order, and the slip uses three
    // blanks between parts where the screen uses four.
    if (form == Form::Slip)
        return s.name + "   " + s.email + "   " + s.phone + "   " + s.address + ",  " + s.city +
               ", " + s.state + "  " + s.zip;
    return s.name + "    " + s.address + "  " + s.city + ", " + s.state + "  " + s.zip + "    " +
           s.phone + "    " + s.email;
}

} // namespace ConfirmationTexts
