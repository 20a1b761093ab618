#pragma once
// The polite end of a connection whose message was accepted: QUIT is sent
// and the server's answer awaited, for at most a bound, before the
// connection is closed. It runs on its own, so the next message need not
// wait; a program about to exit waits for Finished so its QUIT is not lost.
#include <QObject>
#include <QTimer>

#include "core/mail/smtp_reply_reader.h"

class QTcpSocket;

namespace brindale::mail {

class QuitExchange : public QObject {
  Q_OBJECT

 public:
  // Takes the connected socket over and sends QUIT on it.
  QuitExchange(QTcpSocket* socket, int boundMs, QObject* parent);

 signals:
  // The connection is closed; the exchange deletes itself afterwards.
  void Finished();

 private:
  void OnReadyRead();
  void Close();

  QTcpSocket* socket_;
  SmtpReplyReader replies_;
  QTimer bound_;
  bool closed_ = false;
};

}  // namespace brindale::mail
