#pragma once
// HTTP for WebDAV: one request at a time, each ended by a server silent for
// the time-out or not done within ten of them (one that answers a byte now
// and then), redirects followed only
// on the same server, Basic authentication sent with every request. Any
// HTTP status comes back as a response; failing to get one is an error.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/util/result.h"

class QNetworkAccessManager;

namespace brindale::sync {

struct DavResponse {
  int status = 0;
  QByteArray body;
  QHash<QByteArray, QByteArray> headers;  // names in lower case
  QUrl url;                               // where it came from, after redirects
  QByteArray Header(const char* name) const { return headers.value(QByteArray(name)); }
};

// The code of the error for a connection the server (or a proxy) closed
// before its answer came: what was sent may or may not have been taken.
inline constexpr int kConnectionClosed = -1;

using DavHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

// Takes an answer's body piece by piece as it arrives; refusing a piece
// ends the request with that error.
using BodySink = std::function<Status(const QByteArray& piece)>;

class DavClient {
 public:
  DavClient(QString userName, QString password, int timeoutMs);
  ~DavClient();
  DavClient(const DavClient&) = delete;
  DavClient& operator=(const DavClient&) = delete;

  // `timeoutMs` 0: the client's own; a request the server needs long to
  // work through may be given more. With a `sink`, the body of a
  // successful answer (2xx) goes there as it arrives, not into the response.
  Result<DavResponse> Send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                           const DavHeaders& headers = {}, int timeoutMs = 0, const BodySink& sink = {});
  int requestCount() const { return requests_; }

 private:
  Result<DavResponse> SendOnce(const QByteArray& method, const QUrl& url, const QByteArray& body,
                               const DavHeaders& headers, int timeoutMs, const BodySink& sink);

  QString userName_;
  QString password_;
  int timeoutMs_;
  int requests_ = 0;
  std::unique_ptr<QNetworkAccessManager> network_;
};

// The password goes in every request; over plain HTTP anyone on the way
// reads it, so only a server on this computer may be reached without TLS.
Status CheckServerAddress(const QUrl& url);

// "HOST" or "HOST:PORT" for messages.
QString ServerName(const QUrl& url);

// The error for a response that is none of the statuses a step expects.
Error UnexpectedStatus(const DavResponse& response, const QString& step);

}  // namespace brindale::sync
