#pragma once
// A peer that sends its text to every client one byte at a time, a pause
// between bytes: over and over (a server never silent and never done), or
// once and then closing (a reply that must reach a child process) or
// resetting the connection (a server or proxy that drops it). It runs on a
// thread of its own, so it keeps serving while the test blocks on a child
// process.
#include <QByteArray>
#include <atomic>
#include <future>
#include <thread>

namespace brindale::test {

class DripServer {
 public:
  enum class After { kRepeat, kClose, kReset };

  DripServer(QByteArray text, int pauseMs, After after = After::kRepeat);  // listening on return
  ~DripServer();
  DripServer(const DripServer&) = delete;
  DripServer& operator=(const DripServer&) = delete;

  quint16 Port() const { return port_; }

 private:
  void Serve(std::promise<quint16>& listening);

  const QByteArray text_;
  const int pauseMs_;
  const After after_;
  std::atomic<bool> stop_{false};
  quint16 port_ = 0;
  std::thread thread_;
};

}  // namespace brindale::test
