/*
 * Answers loopback HTTP requests with one canned reply. The constructor listens on a port the
 * system picks and connects each new socket's readyRead to Serve. Serve waits for the full header
 * block, records the path, and writes the bytes Reply last built, unless Silent was called.
 */
#include "support/page_server.h"

#include <QTcpSocket>

namespace brindale::test {

PageServer::PageServer() {
  listen(QHostAddress::LocalHost);
  connect(this, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = nextPendingConnection()) {
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
    }
  });
}

QString PageServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void PageServer::Reply(int status, const QByteArray& body, const QByteArray& contentType,
                       const QList<QByteArray>& headers) {
  // Calling Reply undoes an earlier Silent.
  silent_ = false;
  reply_ = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n";
  for (const QByteArray& header : headers) reply_ += header + "\r\n";
  reply_ += "\r\n" + body;
}

void PageServer::Serve(QTcpSocket* socket) {
  const QByteArray request = socket->peek(socket->bytesAvailable());
  // Headers can arrive in pieces, and peek leaves them buffered, so a later readyRead sees the
  // whole request.
  if (!request.contains("\r\n\r\n")) return;
  socket->readAll();
  // From "GET /a HTTP/1.1" the second word, "/a", is recorded; a line without spaces records an
  // empty path.
  paths_ << QString::fromLatin1(request.split(' ').value(1));
  if (silent_) return;
  socket->write(reply_);
  socket->disconnectFromHost();
}

}  // namespace brindale::test
