/*
 * Runs a small loopback HTTP listener that waits for a GET of one secret path and reports it once
 * through Completed. Listen opens the server, and CloseAddress and SurveyAddress build the URLs
 * that carry its port and secret to the browser. Serve answers each request with one response and
 * then closes the connection. The two free functions set the survey flags in the settings table.
 */
#include "core/survey/survey_completion.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include "core/settings/product_site.h"
#include "core/storage/database.h"

namespace brindale::survey {
namespace {

constexpr qsizetype kMaxRequestHead = 8 * 1024;

QString RandomSecret() {
  QString secret;
  // Four random 64-bit numbers written in base 36, each up to 13 characters, so the secret varies
  // in length up to 52 characters.
  for (int i = 0; i < 4; ++i) secret += QString::number(QRandomGenerator::system()->generate64(), 36);
  return secret;
}

QByteArray Answer(const QByteArray& status, const QByteArray& html) {
  return "HTTP/1.1 " + status +
         "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(html.size()) +
         "\r\nConnection: close\r\n\r\n" + html;
}

}  // namespace

SurveyCompletion::SurveyCompletion(QObject* parent) : QObject(parent), secret_(RandomSecret()) {}

SurveyCompletion::~SurveyCompletion() = default;

bool SurveyCompletion::Listen() {
  // A second call opens nothing new and reports whether the first server is still listening.
  if (server_) return server_->isListening();
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  // No port is given, so the system chooses a free one; CloseAddress reads it back.
  return server_->listen(QHostAddress::LocalHost);
}

QUrl SurveyCompletion::CloseAddress() const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1/%2/close").arg(server_ ? server_->serverPort() : 0).arg(secret_));
}

QUrl SurveyCompletion::SurveyAddress(const ProgramSettings& settings) const {
  QUrl page(ProductSitePage(settings, kSurveyPage));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("done"), CloseAddress().toString());
  page.setQuery(query);
  return page;
}

void SurveyCompletion::Serve(QTcpSocket* socket) {
  const QByteArray head = socket->peek(kMaxRequestHead);
  // peek leaves the bytes buffered so a later readyRead sees the whole head; once 8 KiB arrive
  // without a line end, the request is answered anyway.
  if (!head.contains("\r\n") && head.size() < kMaxRequestHead) return;  // the request line is not in yet
  socket->read(socket->bytesAvailable());
  const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
  // Only a three-part GET request line with the exact secret path counts, so an added query string
  // or another method gets 404.
  const bool ours = request.size() == 3 && request[0] == "GET" && request[1] == ("/" + secret_ + "/close").toLatin1();
  if (ours) {
    socket->write(Answer("200 OK",
                         "<html><body><p>Thank you! Your survey is complete; you may close this page."
                         "</p></body></html>"));
  } else {
    socket->write(Answer("404 Not Found", "<html><body><p>Not found.</p></body></html>"));
  }
  socket->disconnectFromHost();
  // completed_ limits Completed to one emission, even when the link is opened again.
  if (ours && !completed_) {
    completed_ = true;
    emit Completed();
  }
}

Status MarkSurveyOffered(storage::Database& db) {
  return db.Execute(QStringLiteral("UPDATE tblUserSettings SET AutoSurvey = 1"));
}

Status MarkSurveyDone(storage::Database& db) {
  return db.Execute(QStringLiteral("UPDATE tblUserSettings SET DoneSurvey = 1"));
}

}  // namespace brindale::survey
