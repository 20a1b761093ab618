#pragma once
#include "platform/connectivity.h"

namespace brindale::platform {

// "Online" when a non-loopback interface is up and running with an address.
class LinuxConnectivity final : public Connectivity {
 public:
  ConnectionState Connection() const override;
};

}  // namespace brindale::platform
