#pragma once

class TViewSlipsForm;
class Tdmod;

// "Send Email" of the on-screen confirmation: the checks, then the compose
// window with the confirmation's text as it stands; the entry's "Email Conf
// Sent" is ticked only when the mail server accepted the message.
void sendConfirmationEmail(Tdmod& data, TViewSlipsForm& window);
