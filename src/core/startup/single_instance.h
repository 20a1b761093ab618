#pragma once
// One main program per desktop user. A lock file decides which process is
// the first (its stale-owner check survives a killed program). Every copy
// that runs on listens on a local socket of its own, so a later start can
// ask each of them to bring its month view to the front: the first copy may
// sit at its login window while a second one shows the month view.
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace brindale {

class SingleInstance {
 public:
  enum class Running { None, ShownMonthView, NoMonthView };

  // `name` tells programs apart ("brindale"); the desktop user is added.
  explicit SingleInstance(const QString& name);
  ~SingleInstance();

  // True when this process is now the running instance; it then listens.
  bool TryBecomePrimary();
  // Lets later starts find this copy although another one holds the lock.
  void Listen();
  // Asks every other running copy to show its month view.
  Running AskRunningToShow(int timeoutMs = 3000);
  // A running copy answers with this: true when it has a month view (the
  // marker window) and brought it to the top.
  void SetShowHandler(std::function<bool()> handler) { showHandler_ = std::move(handler); }

 private:
  Running AskOne(const QString& socketPath, int timeoutMs);

  QString name_;
  QString socketFolder_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<bool()> showHandler_;
};

}  // namespace brindale
