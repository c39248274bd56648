#pragma once

#include "communication/MailMessage.h"

#include <QUrl>

// The message as a mailto: link for the desktop's mail program: recipient,
// subject and body (lines ended by CR LF). A link cannot carry an attachment.
QUrl mailtoLink(const MailMessage& message);
