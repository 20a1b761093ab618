/*
 * Connects to a browser's DevTools endpoint in two stages: an HTTP GET of /json/version gives the
 * WebSocket address, and a QWebSocket then carries commands and events. Send numbers each command
 * and parks its handler in waiting_ under that id. Read matches answers to handlers by id and
 * passes on every message without an id as Event. Close tears down whichever stage is live and
 * calls every parked handler with an error. Open always calls Close first, so a link holds at most
 * one lookup or one socket at a time.
 */
#include "controls/navwatch/devtools_link.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>

namespace brindale::navwatch {
namespace {
// A browser on this machine answers at once; one that does not is as good
// as absent, and the monitor tries again later.
constexpr int kLookupTimeoutMs = 3000;
// The version document is a few hundred bytes.
constexpr qint64 kLookupLimit = 64 * 1024;
}  // namespace

DevToolsLink::DevToolsLink(QObject* parent) : QObject(parent), http_(std::make_unique<QNetworkAccessManager>()) {}

// The reply and the socket stop reaching this link's slots and lambdas once destruction starts, so
// none of them runs against members that are being torn down.
DevToolsLink::~DevToolsLink() {
  if (socket_) socket_->disconnect(this);
  if (lookup_) lookup_->disconnect(this);
}

// True only after the WebSocket handshake has completed; during the lookup or while connecting,
// Send refuses commands.
bool DevToolsLink::IsOpen() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

void DevToolsLink::Open(const QString& address) {
  // A second Open drops the earlier lookup or socket and fails its waiting handlers before
  // starting again.
  Close();
  QNetworkRequest request(QUrl(QStringLiteral("http://%1/json/version").arg(address)));
  request.setTransferTimeout(kLookupTimeoutMs);
  // A redirect is not followed to another address; only the reply from the address asked for is
  // parsed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  lookup_ = http_->get(request);
  QNetworkReply* reply = lookup_;
  // Once more than kLookupLimit bytes have arrived (for example 70000 > 65536), the reply is
  // aborted; it then finishes with an error, and Failed follows.
  connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
    if (received > kLookupLimit) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    reply->deleteLater();
    // A reply that is no longer the current lookup is ignored, apart from its deletion above.
    if (lookup_ != reply) return;
    lookup_ = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
      emit Failed(reply->errorString());
      return;
    }
    // A body that is not a JSON object gives an empty object, so the URL below is empty and
    // invalid and the lookup fails.
    const QJsonObject version = QJsonDocument::fromJson(reply->readAll()).object();
    const QUrl socketUrl(version.value(QStringLiteral("webSocketDebuggerUrl")).toString());
    if (!socketUrl.isValid() || socketUrl.scheme() != QStringLiteral("ws")) {
      emit Failed(QStringLiteral("no DevTools endpoint"));
      return;
    }
    Connect(socketUrl);
  });
}

void DevToolsLink::Connect(const QUrl& socketUrl) {
  socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  // Targets' answers can be long (a page's whole title and address list).
  socket_->setMaxAllowedIncomingMessageSize(64 * 1024 * 1024);
  connect(socket_, &QWebSocket::connected, this, &DevToolsLink::Opened);
  connect(socket_, &QWebSocket::textMessageReceived, this, &DevToolsLink::Read);
  // A disconnect goes through Drop, so waiting handlers get their error before Failed is raised.
  connect(socket_, &QWebSocket::disconnected, this,
          [this] { Drop(QStringLiteral("the browser closed the connection")); });
  socket_->open(socketUrl);
}

void DevToolsLink::Close() {
  if (lookup_) {
    QNetworkReply* reply = std::exchange(lookup_, nullptr);
    // Signals are cut before the abort, so the abort's own finished or disconnected signal does
    // not raise Failed or reach Read.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
  if (socket_) {
    QWebSocket* socket = std::exchange(socket_, nullptr);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
  // The table is emptied before the handlers run, so a handler that calls Close or Send finds no
  // stale entries and is not called twice.
  const auto waiting = std::exchange(waiting_, {});
  for (const ReplyHandler& handler : waiting)
    if (handler) handler({{}, QStringLiteral("the connection was closed")});
}

void DevToolsLink::Drop(const QString& reason) {
  Close();
  emit Failed(reason);
}

void DevToolsLink::Send(const QString& method, const QJsonObject& params, const QString& sessionId,
                        ReplyHandler handler) {
  // The handler runs before Send returns, with "not connected".
  if (!IsOpen()) {
    if (handler) handler({{}, QStringLiteral("not connected")});
    return;
  }
  // Ids keep rising across reconnects, because Close does not reset nextId_.
  const qint64 id = nextId_++;
  QJsonObject message{
      {QStringLiteral("id"), id}, {QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
  // Without a session id the command goes to the browser itself; with one, it goes to that
  // attached target's session.
  if (!sessionId.isEmpty()) message.insert(QStringLiteral("sessionId"), sessionId);
  waiting_.insert(id, std::move(handler));
  socket_->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void DevToolsLink::Read(const QString& text) {
  const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
  const QString sessionId = message.value(QStringLiteral("sessionId")).toString();
  if (message.contains(QStringLiteral("id"))) {
    // take removes the entry, so each handler runs at most once. An unknown id, or a command sent
    // without a handler, yields an empty function, and the answer is dropped.
    const ReplyHandler handler = waiting_.take(message.value(QStringLiteral("id")).toInteger());
    if (!handler) return;
    const QJsonObject error = message.value(QStringLiteral("error")).toObject();
    handler({message.value(QStringLiteral("result")).toObject(),
             error.isEmpty() ? QString() : error.value(QStringLiteral("message")).toString(QStringLiteral("error"))});
    return;
  }
  const QString method = message.value(QStringLiteral("method")).toString();
  // A message with neither id nor method, including text that is not JSON, is dropped.
  if (!method.isEmpty()) emit Event(method, message.value(QStringLiteral("params")).toObject(), sessionId);
}

}  // namespace brindale::navwatch
