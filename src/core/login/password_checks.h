#pragma once
// The two password checks after login: the secret question's answer on the
// forgotten-password window, and the password that opens the password book.
#include <QString>
#include <optional>

#include "core/util/user_message.h"

namespace brindale {
namespace storage {
class RecordSet;
}

namespace login {

inline const QString kInvalidPasswordCaption = QStringLiteral("Invalid Password!");
inline const QString kEnterPasswordCaption = QStringLiteral("Enter Password");

// "Your Password is: ..." for the right answer (exact, letter case too),
// "Incorrect answer..." for any other; the window closes after either.
UserMessage SecretAnswerMessage(const QString& typed, const QString& correctAnswer, const QString& password);

// Nothing when `typed` is the user's password as the settings record's
// `Password` column holds it; else the refusal.
std::optional<UserMessage> PasswordBookRefusal(const storage::RecordSet& settings, const QString& typed);

}  // namespace login
}  // namespace brindale
