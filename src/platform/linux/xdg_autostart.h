#pragma once
#include "platform/autostart.h"

namespace brindale::platform {

// Entries are $XDG_CONFIG_HOME/autostart/<entry>.desktop files.
class XdgAutostart final : public Autostart {
 public:
  XdgAutostart() = default;
  explicit XdgAutostart(QString folder) : folder_(std::move(folder)) {}
  void Add(const QString& entryName, const QString& programPath) override;
  void Remove(const QString& entryName) override;
  QString Entry(const QString& entryName) const override;

 private:
  QString Folder() const;
  QString FileOf(const QString& entryName) const;
  QString folder_;
};

}  // namespace brindale::platform
