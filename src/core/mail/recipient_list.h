#pragma once
// Who a message goes to: the addresses of To, CC and BCC, in that order.
#include <QString>
#include <QStringList>

namespace brindale::mail {

// True for text shaped like "x@y.z": at least one character, "@", at least
// one character, ".", at least one character.
bool LooksLikeMailAddress(const QString& text);

// Each list is split at ","; the parts are not trimmed. "Name <addr>" gives
// addr (a "<" with no ">" after it gives nothing); parts that do not look
// like an address are dropped without a word.
QStringList BuildRecipientList(const QString& toEmails, const QString& ccEmails, const QString& bccEmails);

}  // namespace brindale::mail
