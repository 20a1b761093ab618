#pragma once
#include <QString>

namespace brindale::platform {

// Programs started when the user logs on to the desktop.
class Autostart {
 public:
  virtual ~Autostart() = default;
  virtual void Add(const QString& entryName, const QString& programPath) = 0;
  virtual void Remove(const QString& entryName) = 0;
  // The program path of the entry, empty when there is none.
  virtual QString Entry(const QString& entryName) const = 0;
};

}  // namespace brindale::platform
