#pragma once
#include "platform/services.h"

namespace brindale::platform {
// The Linux implementations, made on first use; needs a Q(Gui)Application.
Services& LinuxServices();
}  // namespace brindale::platform
