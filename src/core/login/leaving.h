#pragma once
// Log out and exit: the question asked while other windows are still open.
#include "core/util/user_message.h"

namespace brindale::login {

// Yes/No/Cancel with the stop icon; any answer but Yes leaves everything as
// it was.
UserMessage LeaveQuestion(bool exiting);

}  // namespace brindale::login
