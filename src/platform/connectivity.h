#pragma once
#include <QString>

namespace brindale::platform {

// The first connection the computer reports as up, or none.
struct ConnectionState {
  bool online = false;
  int flags = 0;  // the interface's flags, for the log
  QString connectionName;
};

class Connectivity {
 public:
  virtual ~Connectivity() = default;
  virtual ConnectionState Connection() const = 0;
};

}  // namespace brindale::platform
