/*
 * Sends one WebDAV request at a time over a QNetworkAccessManager, blocking in a local event loop
 * until the reply finishes or a stop reason ends it. Send loops over SendOnce to follow redirects
 * that stay on the same scheme, host and port. SendOnce adds Basic authentication and the caller's
 * headers, watches silence, a whole-answer deadline, answer size and thread interruption, and
 * streams a 2xx body to an optional sink. Connection failures become errors with a readable cause,
 * while any HTTP status comes back as a DavResponse.
 */
#include "core/sync/dav_client.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace brindale::sync {
namespace {

// Send follows at most this many redirects: a sixth redirect in a row is an error, so one call
// makes at most six requests.
constexpr int kMaxRedirects = 5;
// With a 30 s time-out, the whole answer must be in within 300 s.
constexpr int kWholeAnswerTimeOuts = 10;
// How often, in ms, SendOnce checks whether its thread was asked to stop.
constexpr int kStopWatchMs = 100;
// Far above any calendar a person keeps; a server sending more is not one.
constexpr qint64 kMaxResponseBytes = qint64(256) << 20;
// An answer going to a sink is read no further ahead of it than this, and
// handed on in pieces of at most this: however long the answer, only a
// little of it is held at once.
constexpr qint64 kSinkBufferBytes = 64 * 1024;

// Status 0, when no HTTP answer came, counts as not succeeded.
bool Succeeded(const QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return status >= 200 && status < 300;
}

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool SameServer(const QUrl& a, const QUrl& b) {
  return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(a.scheme() == QStringLiteral("https") ? 443 : 80) ==
             b.port(b.scheme() == QStringLiteral("https") ? 443 : 80);
}

constexpr char kClosedText[] =
    "the connection was closed by the server (or a proxy on the way) before its answer came";

// Qt's own text for a connection the server reset is "Unknown error"; the
// user is told what happened instead.
const struct {
  QNetworkReply::NetworkError error;
  const char* text;
} kConnectionFaults[] = {
    {QNetworkReply::ConnectionRefusedError, "the connection was refused (nothing answers at that address and port)"},
    {QNetworkReply::RemoteHostClosedError, kClosedText},
    {QNetworkReply::UnknownNetworkError, kClosedText},  // a reset
    {QNetworkReply::NoError, kClosedText},              // closed without a word
    {QNetworkReply::HostNotFoundError, "no computer of that name was found"},
    {QNetworkReply::TimeoutError, "the connection timed out"},
    {QNetworkReply::TemporaryNetworkFailureError, "this computer's network is down"},
    {QNetworkReply::NetworkSessionFailedError, "this computer's network is down"},
};

// A table entry matching Qt's error replaces Qt's text, and an error not in the table keeps it.
// Only the closed-connection text gets kConnectionClosed; every other fault gets code 1.
Error ConnectionFault(const QNetworkReply& reply, const QUrl& url) {
  QString what = reply.errorString();
  for (const auto& fault : kConnectionFaults)
    if (fault.error == reply.error()) what = QString::fromLatin1(fault.text);
  const int code = what == QLatin1String(kClosedText) ? kConnectionClosed : 1;
  return MakeError(code, QStringLiteral("Cannot reach the server %1: %2.").arg(ServerName(url), what));
}

}  // namespace

QString ServerName(const QUrl& url) {
  return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

Status CheckServerAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != QStringLiteral("https") && url.scheme() != QStringLiteral("http")))
    return MakeError(1, QStringLiteral("\"%1\" is no server address (https://HOST/...).").arg(url.toString()));
  if (url.scheme() == QStringLiteral("http")) {
    const QHostAddress address(url.host());
    const bool local = url.host() == QStringLiteral("localhost") || (!address.isNull() && address.isLoopback());
    if (!local)
      return MakeError(1, QStringLiteral("The server %1 is reached without encryption (http), which would show the "
                                         "password to anyone on the way. Use its https address.")
                              .arg(ServerName(url)));
  }
  return Status::Ok();
}

// The error's code is the HTTP status itself; a 401 is reported as refused credentials.
Error UnexpectedStatus(const DavResponse& response, const QString& step) {
  if (response.status == 401)
    return MakeError(
        response.status,
        QStringLiteral("The server %1 refused the user name or password (%2).").arg(ServerName(response.url), step));
  return MakeError(
      response.status,
      QStringLiteral("The server %1 answered %2 to %3.").arg(ServerName(response.url)).arg(response.status).arg(step));
}

DavClient::DavClient(QString userName, QString password, int timeoutMs)
    : userName_(std::move(userName)),
      password_(std::move(password)),
      timeoutMs_(timeoutMs),
      network_(std::make_unique<QNetworkAccessManager>()) {}

DavClient::~DavClient() = default;

// Each hop resolves Location against the current target, so a relative path stays on that server;
// an error or a non-redirect status ends the loop.
Result<DavResponse> DavClient::Send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                    const DavHeaders& headers, int timeoutMs, const BodySink& sink) {
  QUrl target = url;
  for (int hop = 0;; ++hop) {
    // A timeoutMs of 0 or less uses the client's own.
    auto response = SendOnce(method, target, body, headers, timeoutMs > 0 ? timeoutMs : timeoutMs_, sink);
    if (!response || !IsRedirect(response->status)) return response;
    const QUrl next = target.resolved(QUrl(QString::fromUtf8(response->Header("location"))));
    if (!SameServer(target, next))
      return MakeError(response->status, QStringLiteral("The server %1 sent the request on to another server (%2). "
                                                        "Brindale sends the password to no other server; enter "
                                                        "that server's address if it is the right one.")
                                             .arg(ServerName(target), next.toString(QUrl::RemoveUserInfo)));
    if (hop == kMaxRedirects)
      return MakeError(response->status,
                       QStringLiteral("The server %1 redirected the request too often.").arg(ServerName(target)));
    target = next;
  }
}

Result<DavResponse> DavClient::SendOnce(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                        const DavHeaders& headers, int timeoutMs, const BodySink& sink) {
  // Counts every attempt, redirect hops included.
  ++requests_;
  QNetworkRequest request(url);
  // Redirects are manual so that Send decides where the credentials go; the cache is bypassed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Brindale/2.5"));
  if (!userName_.isEmpty())
    request.setRawHeader("Authorization", "Basic " + (userName_ + u':' + password_).toUtf8().toBase64());
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  QNetworkReply* reply = network_->sendCustomRequest(request, method, body);
  QEventLoop loop;
  // Silence longer than the time-out ends the request, and so does an answer
  // that trickles in for ten of them.
  QTimer silence;
  QTimer deadline;
  silence.setSingleShot(true);
  deadline.setSingleShot(true);
  enum class Stop { None, Silent, Slow, TooLong, Stopped, Refused } stop = Stop::None;
  // Only the first reason is kept and the reply is aborted once; later timers or limits find stop
  // already set and do nothing.
  const auto end = [&](Stop why) {
    if (stop != Stop::None) return;
    stop = why;
    reply->abort();
  };
  Status taken;  // what the sink said of the pieces so far
  // Drains the reply into the sink in pieces of at most kSinkBufferBytes, only for a 2xx status;
  // the first refusal stops the request with Refused and leaves its error in taken.
  const auto pass = [&] {
    if (!sink || !Succeeded(*reply)) return;
    while (stop == Stop::None && reply->bytesAvailable() > 0)
      if (taken = sink(reply->read(kSinkBufferBytes)); !taken) end(Stop::Refused);
  };
  // Only with a sink is Qt's read buffer capped; without one, the whole body accumulates up to
  // kMaxResponseBytes.
  if (sink) reply->setReadBufferSize(kSinkBufferBytes);
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    pass();
    silence.start();  // the time the sink took is not the server's silence
  });
  QObject::connect(&silence, &QTimer::timeout, &loop, [&] { end(Stop::Silent); });
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { end(Stop::Slow); });
  QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&] { silence.start(); });
  // received counts the bytes so far, so a body over 256 MiB is cut off while it is still
  // arriving.
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
    silence.start();
    if (received > kMaxResponseBytes) end(Stop::TooLong);
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A sync on a thread of its own ends its request when asked to stop (its window closed).
  QTimer stopWatch;
  // Polled on a timer because an interruption request emits no signal.
  QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&] {
    if (QThread::currentThread()->isInterruptionRequested()) end(Stop::Stopped);
  });
  stopWatch.start(kStopWatchMs);
  silence.start(timeoutMs);
  deadline.start(kWholeAnswerTimeOuts * timeoutMs);
  // Skipped for a reply already finished, whose finished signal would not come again.
  if (!reply->isFinished()) loop.exec();
  // Takes ownership, so the reply is deleted on every return below.
  std::unique_ptr<QNetworkReply> owned(reply);
  const QString seconds = QString::number(timeoutMs / 1000.0);
  // Stop reasons are checked before the reply's own state, since abort also sets an error on the
  // reply.
  if (stop == Stop::Silent)
    return MakeError(
        1, QStringLiteral("The server %1 did not answer within the time-out of %2 s.").arg(ServerName(url), seconds));
  if (stop == Stop::Slow)
    return MakeError(1, QStringLiteral("The server %1 answers too slowly: its answer was not whole after %2 s.")
                            .arg(ServerName(url), QString::number(kWholeAnswerTimeOuts * timeoutMs / 1000.0)));
  if (stop == Stop::Stopped) return MakeError(1, QStringLiteral("The sync was stopped."));
  if (stop == Stop::Refused) return taken.error();
  const bool tooLong = stop == Stop::TooLong;
  if (tooLong) return MakeError(1, QStringLiteral("The server %1 sent far too much.").arg(ServerName(url)));
  DavResponse response;
  response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Errors below the proxy's are the connection's: the answer is not whole.
  const bool broken =
      reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ProxyConnectionRefusedError;
  // Status 0 means no HTTP answer came; ProtocolFailure also counts as a broken connection. An
  // HTTP error status such as 404 sets a Qt error above the proxy range, so it comes back as a
  // response.
  if (response.status == 0 || broken || reply->error() == QNetworkReply::ProtocolFailure)
    return ConnectionFault(*reply, url);
  pass();  // what came with the end
  if (!taken) return taken.error();
  // With a sink, only a non-2xx body is read here, so error bodies still reach the caller.
  if (!sink || !Succeeded(*reply)) response.body = reply->readAll();
  response.url = url;
  // Names are lowered so that Header() lookups ignore case.
  for (const auto& [name, value] : reply->rawHeaderPairs()) response.headers.insert(name.toLower(), value);
  return response;
}

}  // namespace brindale::sync
