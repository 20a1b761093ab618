#pragma once
#include <memory>

#include "platform/services.h"

namespace brindale::platform {

// The Linux implementations of the services, owned by a program's main
// after its Q(Gui)Application: the sound player holds Qt Multimedia objects,
// which must end before the application and its sample cache do.
class LinuxServices {
 public:
  LinuxServices();
  ~LinuxServices();
  LinuxServices(const LinuxServices&) = delete;
  LinuxServices& operator=(const LinuxServices&) = delete;

  const Services& services() const { return services_; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  Services services_;
};

}  // namespace brindale::platform
