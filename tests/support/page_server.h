#pragma once
// A loopback web server for one test: every request gets the reply the
// test set (status, headers, body), or no answer at all. It runs on the
// test's own event loop, so the client must not block.
#include <QByteArray>
#include <QStringList>
#include <QTcpServer>

namespace brindale::test {

class PageServer final : public QTcpServer {
 public:
  PageServer();
  quint16 Port() const { return serverPort(); }
  QString Url(const QString& path = {}) const;

  // The reply to every request from now on; `silent` never answers.
  void Reply(int status, const QByteArray& body, const QByteArray& contentType = "text/html",
             const QList<QByteArray>& headers = {});
  void Silent() { silent_ = true; }
  // The paths asked for, in order.
  const QStringList& Paths() const { return paths_; }

 private:
  void Serve(QTcpSocket* socket);

  QByteArray reply_;
  bool silent_ = false;
  QStringList paths_;
};

}  // namespace brindale::test
