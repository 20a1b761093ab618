#include "core/login/password_checks.h"

#include "core/storage/record_set.h"

namespace brindale::login {

using Icon = UserMessage::Icon;

UserMessage SecretAnswerMessage(const QString& typed, const QString& correctAnswer, const QString& password) {
  if (typed != correctAnswer)
    return {QStringLiteral("Incorrect answer..."), Icon::Critical, QStringLiteral("Incorrect..."), {}, {}};
  return {QStringLiteral("Your Password is: ") + password,
          Icon::Information,
          QStringLiteral("Password Unlocked..."),
          {},
          {}};
}

std::optional<UserMessage> PasswordBookRefusal(const storage::RecordSet& settings, const QString& typed) {
  // A settings record without a row, or without the column, opens nothing.
  const bool known = !settings.IsEmpty() && !settings.Eof() && settings.HasField(QStringLiteral("Password"));
  if (known && typed == settings.Field(QStringLiteral("Password")).toString()) return std::nullopt;
  return UserMessage{QStringLiteral("That is not the correct password."),
                     Icon::Critical,
                     QStringLiteral("Invalid Password..."),
                     {},
                     {}};
}

}  // namespace brindale::login
