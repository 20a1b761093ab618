/*
 * Builds the Yes/No/Cancel warning shown before exiting or logging out while other windows are
 * open, with the text and title chosen by which of the two is asked.
 */
#include "core/login/leaving.h"

namespace brindale::login {

UserMessage LeaveQuestion(bool exiting) {
  const QString text =
      exiting ? QStringLiteral(
                    "You still have other windows open, exiting will cause any unsaved changes to be lost, "
                    "do you want to exit?")
              : QStringLiteral(
                    "You still have other windows open, Logging Out will cause any unsaved changes to be "
                    "lost, do you want to Log-Out?");
  return {text,
          UserMessage::Icon::Critical,
          exiting ? QStringLiteral("Exit Program?") : QStringLiteral("Log Out?"),
          UserMessage::Buttons::YesNoCancel,
          {}};
}

}  // namespace brindale::login
