#pragma once
// What a companion program (the alarm clock, the popup stopper) checks
// before it starts: the main program must have run, since it leaves the
// install folder in its settings, and no update may be in progress. Each
// companion names itself in the messages.
#include <QString>
#include <optional>

#include "core/util/user_message.h"

namespace brindale {

class ProgramSettings;

// The install folder the main program left, or the message that ends the
// companion when it never ran: `neverRanText`, an OK box without icon or title.
struct CompanionInstall {
  QString folder;
  std::optional<UserMessage> refusal;
};
CompanionInstall FindCompanionInstall(const ProgramSettings& mainSettings, const QString& neverRanText);

// While the update marker is there: `text`, titled "Update in Progress",
// with the critical icon.
std::optional<UserMessage> RefuseDuringUpdate(const QString& installFolder, const QString& text);

}  // namespace brindale
