#pragma once
#include <QString>

namespace brindale::platform {

// Programs started when the user logs on to the desktop.
class Autostart {
 public:
  virtual ~Autostart() = default;
  // False when the entry could not be written or removed; LastError() then
  // tells why. Removing an entry that is not there succeeds.
  virtual bool Add(const QString& entryName, const QString& programPath) = 0;
  virtual bool Remove(const QString& entryName) = 0;
  virtual QString LastError() const = 0;
  // The program path of the entry, empty when there is none.
  virtual QString Entry(const QString& entryName) const = 0;
};

}  // namespace brindale::platform
