/*
 * Ends one connection after its message. The constructor takes the socket over, sends QUIT and
 * starts a single-shot bound. Whichever comes first (a complete reply, a disconnect, a socket
 * error or the bound running out) closes the connection once and schedules deletion.
 */
#include "core/mail/quit_exchange.h"

#include <QTcpSocket>

namespace brindale::mail {

QuitExchange::QuitExchange(QTcpSocket* socket, int boundMs, QObject* parent) : QObject(parent), socket_(socket) {
  socket_->setParent(this);
  connect(socket_, &QTcpSocket::readyRead, this, &QuitExchange::OnReadyRead);
  connect(socket_, &QTcpSocket::disconnected, this, &QuitExchange::Close);
  connect(socket_, &QTcpSocket::errorOccurred, this, &QuitExchange::Close);
  bound_.setSingleShot(true);
  connect(&bound_, &QTimer::timeout, this, &QuitExchange::Close);
  bound_.start(boundMs);
  socket_->write("QUIT\r\n");
}

void QuitExchange::OnReadyRead() {
  replies_.Append(socket_->readAll());
  if (replies_.TakeReply()) Close();
}

void QuitExchange::Close() {
  // Several triggers can fire for one connection; only the first acts, so Finished is emitted
  // once.
  if (closed_) return;
  closed_ = true;
  bound_.stop();
  socket_->disconnect(this);
  socket_->abort();
  emit Finished();
  deleteLater();
}

}  // namespace brindale::mail
