/*
 * Autostart as XDG desktop-entry files; the default constructor uses the user's config autostart
 * folder, and the other one takes any folder, with an empty one meaning the default.
 */
#pragma once
#include "platform/autostart.h"

namespace brindale::platform {

// Entries are $XDG_CONFIG_HOME/autostart/<entry>.desktop files.
class XdgAutostart final : public Autostart {
 public:
  XdgAutostart() = default;
  explicit XdgAutostart(QString folder) : folder_(std::move(folder)) {}
  bool Add(const QString& entryName, const QString& programPath) override;
  bool Remove(const QString& entryName) override;
  QString LastError() const override { return lastError_; }
  QString Entry(const QString& entryName) const override;

 private:
  QString Folder() const;
  QString FileOf(const QString& entryName) const;
  bool Fail(const QString& why);
  QString folder_;
  QString lastError_;
};

}  // namespace brindale::platform
