#pragma once
// One main program per desktop user. A lock file decides which process is
// the first (its stale-owner check survives a killed program); the first
// listens on a local socket so a later start can ask it to bring its month
// view to the front.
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

  // True when this process is now the running instance.
  bool TryBecomePrimary();
  // Asks the running instance to show its month view.
  Running AskRunningToShow(int timeoutMs = 3000);
  // The running instance answers with this: true when it has a month view
  // (the marker window) and brought it to the top.
  void SetShowHandler(std::function<bool()> handler) { showHandler_ = std::move(handler); }

  QString ServerName() const { return serverName_; }

 private:
  void Listen();

  QString serverName_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<bool()> showHandler_;
};

}  // namespace brindale
