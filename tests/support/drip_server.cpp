/*
 * Runs a TCP server on a thread of its own that writes its text one byte per turn to each
 * connected client, then repeats, closes or resets as After says. The constructor blocks on a
 * promise until the thread is listening, so Port() is valid on return; the destructor sets stop_
 * and joins, which takes up to about one pause per client.
 */
#include "support/drip_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <sys/socket.h>
#include <vector>

namespace brindale::test {

DripServer::DripServer(QByteArray text, int pauseMs, After after)
    : text_(std::move(text)), pauseMs_(std::max(pauseMs, 1)), after_(after) {
  std::promise<quint16> listening;
  std::future<quint16> port = listening.get_future();
  thread_ = std::thread([this, promise = std::move(listening)]() mutable { Serve(promise); });
  port_ = port.get();
}

DripServer::~DripServer() {
  stop_ = true;
  thread_.join();
}

namespace {

// Closing a socket that lingers for no time resets its connection.
void Reset(QTcpSocket& socket) {
  // l_onoff 1 with l_linger 0 makes the close send RST instead of an orderly FIN.
  const linger now{1, 0};
  ::setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
  socket.abort();
}

}  // namespace

// Blocking socket calls on this thread: it has no event loop of its own.
void DripServer::Serve(std::promise<quint16>& listening) {
  QTcpServer server;  // owns the client sockets
  server.listen(QHostAddress::LocalHost, 0);
  // Port 0 lets the system choose; a failed listen reports port 0.
  listening.set_value(server.serverPort());
  struct Client {
    QTcpSocket* socket;
    qsizetype sent;
  };
  std::vector<Client> clients;
  while (!stop_) {
    if (server.waitForNewConnection(pauseMs_))
      while (QTcpSocket* socket = server.nextPendingConnection()) clients.push_back({socket, 0});
    for (Client& client : clients) {
      // Clients that have gone are skipped but stay in the vector until the server ends.
      if (client.socket->state() != QAbstractSocket::ConnectedState) continue;
      // sent counts bytes written; in kRepeat it grows past the text's size and the modulo wraps
      // it, so "ab" goes out as a, b, a, b and so on.
      if (after_ != After::kRepeat && client.sent == text_.size()) {
        if (after_ == After::kReset) Reset(*client.socket);
        client.socket->disconnectFromHost();
        continue;
      }
      client.socket->write(text_.mid(client.sent++ % text_.size(), 1));
      client.socket->waitForBytesWritten(pauseMs_);
    }
  }
}

}  // namespace brindale::test
