#pragma once

#include "CliContext.h"

// `confirm --show N --reg REG [--send [--smtp HOST:PORT] [--security
// none|starttls|tls] [--user NAME] [--from ADDRESS]]`: prints the e-mail
// confirmation of the dog's entry, headers first; with --send delivers it
// through the mail server and ticks the entry's "Email Conf Sent".
int confirmCommand(CliContext& context);
