#pragma once
// The rules of the new-user window: its texts and limits, and what "Add
// User" answers. The checks are the accounts' own, so the window refuses
// exactly what the command line refuses.
#include <QString>
#include <optional>

#include "core/accounts/user_accounts.h"
#include "core/util/user_message.h"

namespace brindale::login {

inline const QString kNewUserCaption = QStringLiteral("Create New User");
inline constexpr int kMaxUserName = 25;
inline constexpr int kMaxPassword = 25;
inline constexpr int kMaxQuestion = 50;
inline constexpr int kMaxAnswer = 50;

// The box a refusal sends the focus back to.
enum class NewUserField { None, Name, Password, Question, Answer };

struct AddUserOutcome {
  bool added = false;
  std::optional<UserMessage> message;  // set when not added
  NewUserField focus = NewUserField::None;
  // The name box shows the name trimmed once the four boxes are filled.
  std::optional<QString> trimmedName;
};

// Checks the entries in the window's order and makes the user.
AddUserOutcome AddUser(UserAccounts& accounts, const NewUser& user);

}  // namespace brindale::login
