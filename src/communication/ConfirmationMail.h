#pragma once

#include "communication/MailMessage.h"
#include "storage/Result.h"

#include <QString>

#include <cstdint>

class Tdmod;
class Preferences;
namespace dbf
{
class Table;
}

// The e-mail that carries an entry's confirmation to its owner: from the
// secretary (through the E-mail preferences' sender address when one is set),
// to the e-mail address of the owner the entry names, with the subject
// "NUR Entry Confirmation - " and the club's name, the confirmation's text as
// the body.
namespace ConfirmationMail
{

inline const QString kNoSecretaryEmail =
    QStringLiteral("You need to fill-in your information under Task\\Defaults before you can send");
inline const QString kOwnerNotFound = QStringLiteral("Owner ID not found");
inline const QString kNoOwnerEmail =
    QStringLiteral("There is NO Owner Email Address for this record - aborting");

// The checks before a confirmation may go, in this order: the secretary's
// e-mail address is set, the entry's owner ID is in the owners table, that
// owner has an e-mail address, and no address or name would add a header or
// a recipient. A failure is the message that says which; reads only.
Result<MailMessage> compose(Tdmod& data, const Preferences& preferences, std::uint32_t entry,
                            const QString& confirmationText);

// Ticks the entry's "Email Conf Sent" on file once its confirmation was
// accepted by the mail server. The table's cursor is left on the record it
// stood on; an entry being edited gets the tick in the edit, which its save
// writes.
void markSent(dbf::Table& entries, std::uint32_t entry);

} // namespace ConfirmationMail
