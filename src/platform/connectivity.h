#pragma once
#include <QString>

namespace brindale::platform {

class Connectivity {
 public:
  virtual ~Connectivity() = default;
  // True when the computer reports a connection; flags and name describe it.
  virtual bool IsOnline(int* flags, QString* connectionName) const = 0;
};

}  // namespace brindale::platform
