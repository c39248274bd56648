#pragma once

#include "communication/MailMessage.h"
#include "print/RichListing.h"
#include "storage/Result.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class Tdmod;

// "View Results for Current Dog": a confirmation-style text for one entry
// that lists every class it is entered in with its score, run time and
// placing, for the secretary to edit, print, save or e-mail to the owner.
namespace ResultsView
{

inline const QString kCaption = QStringLiteral("View Results for Current Dog");
inline const QString kDefaultClosing =
    QStringLiteral("Any Errors?  Please CONTACT the Show Secretary as soon as possible.");
inline const QString kNoSecretaryEmail =
    QStringLiteral("You need to fill-in your information under Task\\Defaults before you can send");
inline const QString kNoOwner = QStringLiteral("Owner ID not found");
inline const QString kNoOwnerEmail =
    QStringLiteral("There is NO Owner Email Address for this record - aborting");

// The text of the entry at record `recno` of the open show: the heading,
// then the lines. Results are read without moving the results table.
struct Text {
    QString heading;
    QStringList lines;
};
Text textFor(Tdmod& data, std::uint32_t recno);

// One class line: "(Ob) Novice A  195 (Q)  Placed: 1" or "(R) Rally
// Novice A  Runtime: 1:35  98 (Q)  " ; "Not Scored" when no result exists.
struct ClassResult {
    bool found = false;
    QString score, nq, place, runtime;
};
QString classLine(bool rally, const QString& className, const ClassResult& result);

// The heading in 10-point bold, the lines in 8-point Arial with their tab
// stops.
RichListing listing(const Text& text);

// The e-mail "Send Email" hands to the mail path, as the e-mail
// confirmation goes: from the secretary (through the E-mail preferences'
// sender address when one is set) to the owner's address, subject "NUR
// Entry Confirmation - " + club, the body every line of the text as it
// stands, trimmed. Refused, with the message, when the secretary has no
// e-mail, the owner is not found or has none, or an address is unusable.
// Reads only: the results stay as they are.
Result<MailMessage> mailFor(Tdmod& data, std::uint32_t recno, const QString& shownText);

} // namespace ResultsView
