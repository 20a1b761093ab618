#pragma once
// Navwatch: watches every page of a Chromium-family browser through its
// DevTools endpoint and tells the host what happens to them. A page that
// another page opens (a popup) is held before it loads until the host
// answers: allowed, it goes on; blocked, it is closed without ever showing
// anything. Pages the user opens are never held. While the browser is not
// there the monitor looks for it again, less and less often.
//
// A new popup waits at its start while the host decides. Allowed, it goes
// on at once. Blocked, or when the host needs its address first, it runs
// as far as its first document request, which is held: the opener's
// window.open() waits until the new page runs, and a page closed before
// that call returns leaves its opener unable to open windows again. The
// held request tells the popup's address and loads nothing.
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "core/windbreak/reconnect_delay.h"

namespace brindale::navwatch {

class DevToolsLink;

struct BrowserPage {
  QString id;
  QString url;
  QString title;
  QString openerId;  // empty: the user opened it
};

// A page opened by another page, held until the host answers.
struct PopupRequest {
  QString popupId;
  QString url;         // the address it would load: empty in NewWindow, and when none came in time
  BrowserPage opener;  // as last seen; empty fields when it was unknown
};

class BrowserMonitor : public QObject {
  Q_OBJECT

 public:
  explicit BrowserMonitor(QString address, QObject* parent = nullptr);
  ~BrowserMonitor() override;

  // Watching starts and stops with Enabled; false when made.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // Drops the connection and looks for the browser again at once.
  void Refresh();
  bool Connected() const;
  const QString& Address() const { return address_; }
  // Tests shorten the waits between looks for the browser.
  void SetReconnectDelay(windbreak::ReconnectDelay delay) { delay_ = delay; }

  // The open top-level pages, in the order they appeared.
  std::vector<BrowserPage> Browsers() const;

  // The host's answer to NewWindow or PopupAddressKnown.
  void Allow(const QString& popupId);
  void Block(const QString& popupId);
  // The host's answer to NewWindow when it needs the popup's address and
  // the opener as it is now: PopupAddressKnown follows.
  void NeedAddress(const QString& popupId);

 signals:
  void ConnectionChanged(bool connected);
  // A page asks for a new window. The popup waits until Allow, Block or NeedAddress.
  void NewWindow(const navwatch::PopupRequest& request);
  void PopupAddressKnown(const navwatch::PopupRequest& request);
  // The browser has done what the host answered.
  void PopupSettled(const QString& popupId, bool allowed);
  void BrowserCreated(const navwatch::BrowserPage& page);
  void BrowserDestroyed(const navwatch::BrowserPage& page);
  void NavigateComplete(const navwatch::BrowserPage& page, const QString& url);
  void TitleChange(const navwatch::BrowserPage& page, const QString& title);

 private:
  struct HeldPopup {
    QString sessionId;
    bool started = false;  // running up to its first request
    bool closeWhenSafe = false;
    QString pausedRequestId;  // the held request, once it arrived
    QString url;              // its address, once known
    bool addressKnown = false;
    bool openerFresh = false;  // the opener as it is now has come in
    bool told = false;         // PopupAddressKnown was raised
  };

  void Connect();
  void LinkOpened();
  void LinkFailed();
  void OnEvent(const QString& method, const QJsonObject& params, const QString& sessionId);
  void TargetSeen(const QJsonObject& info, bool created);
  void TargetGone(const QString& targetId);
  void Attached(const QJsonObject& params);
  void RequestPaused(const QJsonObject& params, const QString& sessionId);
  void StartToFirstRequest(const QString& popupId);
  void AddressKnown(const QString& popupId, const QString& url);
  void TellHostWhenReady(const QString& popupId);
  void Close(QString popupId);
  // Lets a page the user opened go on.
  void Release(const QString& sessionId);
  void ForgetPages();

  QString address_;
  bool enabled_ = false;
  bool watching_ = false;  // new pages are held until released
  std::unique_ptr<DevToolsLink> link_;
  QTimer retry_;
  windbreak::ReconnectDelay delay_;
  // Every target the browser told of, by id (pages, frames, workers), and
  // the order pages appeared in.
  QHash<QString, BrowserPage> targets_;
  QStringList pageOrder_;
  QHash<QString, HeldPopup> held_;
};

}  // namespace brindale::navwatch
