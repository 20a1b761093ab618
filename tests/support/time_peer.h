#pragma once
// Time servers for the tests, all on 127.0.0.1 and all the test's own.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <optional>

#include "support/peer_process.h"
#include "support/peer_support.h"

namespace brindale::test {

// The real peer: xinetd's internal RFC 868 time service, run in the
// foreground from a config file of our own on a free loopback port.
class XinetdTimeServer {
 public:
  XinetdTimeServer();             // started and listening, unless Failure() says why not
  ~XinetdTimeServer() = default;  // stopped and reaped
  XinetdTimeServer(const XinetdTimeServer&) = delete;
  XinetdTimeServer& operator=(const XinetdTimeServer&) = delete;

  bool Running() const { return failure_.isEmpty(); }
  QString Failure() const { return failure_; }
  quint16 Port() const { return process_.Port(); }

 private:
  QStringList Arguments(quint16 port) const;

  QTemporaryDir dir_;
  PeerProcess process_;
  QString failure_;
};

// Replies a real server never sends, served from the test's own event loop:
// fixed bytes then close (empty: close at once), or, with no reply,
// nothing at all while the connection is held open.
class OddTimeServer : public QObject {
 public:
  explicit OddTimeServer(std::optional<QByteArray> reply);
  quint16 Port() const { return server_.serverPort(); }
  int Connections() const { return connections_; }

 private:
  void Answer();

  QTcpServer server_;
  std::optional<QByteArray> reply_;
  int connections_ = 0;
};

}  // namespace brindale::test
