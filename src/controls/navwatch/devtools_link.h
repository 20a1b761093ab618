#pragma once
// One connection to a Chromium-family browser's DevTools endpoint: finds
// the browser's WebSocket through http://ADDRESS/json/version, then sends
// commands and hands on the answers and events. Sessions of attached
// targets share the connection ("flatten"), told apart by their session id.
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QWebSocket;

namespace brindale::navwatch {

// The answer to one command: its result, or the browser's error text.
struct DevToolsReply {
  QJsonObject result;
  QString error;
  bool ok() const { return error.isEmpty(); }
};

class DevToolsLink : public QObject {
  Q_OBJECT

 public:
  using ReplyHandler = std::function<void(const DevToolsReply&)>;

  explicit DevToolsLink(QObject* parent = nullptr);
  ~DevToolsLink() override;

  // Looks for the browser at `address` ("host:port") and connects. Ends in
  // Opened() or Failed(), never both.
  void Open(const QString& address);
  void Close();
  bool IsOpen() const;

  // Sends a command to the browser, or to an attached target's session.
  // Every handler is called once: with the answer, or with an error when
  // the connection ends first.
  void Send(const QString& method, const QJsonObject& params = {}, const QString& sessionId = {},
            ReplyHandler handler = {});

 signals:
  void Opened();
  // The browser could not be reached, or the connection ended.
  void Failed(const QString& reason);
  void Event(const QString& method, const QJsonObject& params, const QString& sessionId);

 private:
  void Connect(const QUrl& socketUrl);
  void Read(const QString& text);
  void Drop(const QString& reason);

  std::unique_ptr<QNetworkAccessManager> http_;
  QNetworkReply* lookup_ = nullptr;
  QWebSocket* socket_ = nullptr;
  qint64 nextId_ = 1;
  QHash<qint64, ReplyHandler> waiting_;
};

}  // namespace brindale::navwatch
