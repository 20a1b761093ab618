#pragma once
// Daily copies taken off the calling thread, so no window waits for them:
// one round at a time, each database on a connection of its own. A round
// still running is waited for when this goes, so no copy is cut short by
// the program ending.
#include <QDate>
#include <QStringList>
#include <future>

namespace brindale {

class BackgroundBackups {
 public:
  BackgroundBackups() = default;
  BackgroundBackups(const BackgroundBackups&) = delete;
  BackgroundBackups& operator=(const BackgroundBackups&) = delete;
  ~BackgroundBackups() { Wait(); }

  // Starts a round over `databases` for `today` unless one is running;
  // false when one was.
  bool Start(QStringList databases, const QDate& today);
  bool Running() const;
  void Wait();

 private:
  std::future<void> round_;
};

}  // namespace brindale
