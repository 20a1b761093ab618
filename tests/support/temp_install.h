#pragma once
// A throw-away install folder for one test: data/busr.dat made from the
// shipped holiday list, users/ made, removed again at the end. A packaged
// one is marked as a package manager's: its data folder is a throw-away
// $XDG_DATA_HOME/brindale/ of its own.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "core/paths/install_paths.h"

namespace brindale::test {

class TempInstall {
 public:
  enum class Layout { Staged, Packaged };
  explicit TempInstall(Layout layout = Layout::Staged);
  const InstallPaths& paths() const { return paths_; }
  const QString& root() const { return paths_.Root(); }
  // Creates a user the way the new-user window does (password "secret").
  // Returns the path of the user's database.
  QString AddUser(const QString& name, const QString& password = QStringLiteral("secret"),
                  bool requirePassword = false) const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  InstallPaths paths_;
};

// The template's bytes are made once per test program and copied from there.
QString SharedTemplatePath();

}  // namespace brindale::test
