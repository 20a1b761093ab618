#pragma once
// For callers with nothing else to do meanwhile (a command line, Tocsin's
// delivery loop): send one message and let events run until the control
// has reported on it.
#include "core/mail/mail_message.h"

namespace brindale::mail {

class PostriderMail;

// True when the server accepted the message, false when it failed. Returns
// once the control has also finished saying goodbye on its connections, so
// the caller may exit at once.
bool SendAndWait(PostriderMail& mail, const MailMessage& message);

}  // namespace brindale::mail
