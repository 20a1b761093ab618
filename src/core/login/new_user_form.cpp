/*
 * Turns the accounts' answer to a new-user request into what the window shows. On a refusal,
 * LookOf picks the icon and the box to refocus from the error code; the trimmed name comes back
 * unless an empty box was the refusal.
 */
#include "core/login/new_user_form.h"

namespace brindale::login {
namespace {

using Icon = UserMessage::Icon;

struct RefusalLook {
  Icon icon;
  NewUserField focus;
};

// Any code not listed gets the Critical icon and moves the focus nowhere.
RefusalLook LookOf(int code) {
  switch (code) {
    case kUserNameEmpty:
      return {Icon::Question, NewUserField::Name};
    case kUserPasswordEmpty:
      return {Icon::Information, NewUserField::Password};
    // The box that is empty takes the focus.
    case kUserQuestionEmpty:
      return {Icon::Warning, NewUserField::Question};
    case kUserAnswerEmpty:
      return {Icon::Warning, NewUserField::Answer};
    case kUserNameInvalid:
    case kUserNameTaken:
      return {Icon::Warning, NewUserField::Name};
    case kUserTextTooLong:
      return {Icon::Warning, NewUserField::None};
    default:
      return {Icon::Critical, NewUserField::None};
  }
}

bool IsEmptyBoxRefusal(int code) {
  return code == kUserNameEmpty || code == kUserPasswordEmpty || code == kUserQuestionEmpty || code == kUserAnswerEmpty;
}

}  // namespace

AddUserOutcome AddUser(UserAccounts& accounts, const NewUser& user) {
  AddUserOutcome out;
  const Status made = accounts.CreateUser(user);
  // The trimmed name is handed back on success and on every refusal except an empty box, so the
  // name box shows it only once all four boxes hold text.
  if (made || !IsEmptyBoxRefusal(made.error().code)) out.trimmedName = user.name.trimmed();
  if (made) {
    out.added = true;
    return out;
  }
  const RefusalLook look = LookOf(made.error().code);
  out.message = MessageOfError(made.error(), look.icon, kNewUserCaption);
  out.focus = look.focus;
  return out;
}

}  // namespace brindale::login
