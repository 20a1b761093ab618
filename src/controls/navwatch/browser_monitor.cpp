#include "controls/navwatch/browser_monitor.h"

#include <QJsonArray>
#include <QJsonObject>

#include "controls/navwatch/devtools_link.h"

namespace brindale::navwatch {
namespace {
const QString kPage = QStringLiteral("page");
// How long a popup may take to show its address before it is decided
// without one.
constexpr int kAddressWaitMs = 2000;

QString Field(const QJsonObject& object, const char* name) { return object.value(QLatin1String(name)).toString(); }

BrowserPage PageOf(const QJsonObject& info) {
  return {Field(info, "targetId"), Field(info, "url"), Field(info, "title"), Field(info, "openerId")};
}

QJsonObject Session(const QString& sessionId) { return {{QStringLiteral("sessionId"), sessionId}}; }
}  // namespace

BrowserMonitor::BrowserMonitor(QString address, QObject* parent)
    : QObject(parent), address_(std::move(address)), link_(std::make_unique<DevToolsLink>()) {
  retry_.setSingleShot(true);
  connect(&retry_, &QTimer::timeout, this, &BrowserMonitor::Connect);
  connect(link_.get(), &DevToolsLink::Opened, this, &BrowserMonitor::LinkOpened);
  connect(link_.get(), &DevToolsLink::Failed, this, &BrowserMonitor::LinkFailed);
  connect(link_.get(), &DevToolsLink::Event, this, &BrowserMonitor::OnEvent);
}

BrowserMonitor::~BrowserMonitor() { link_->disconnect(this); }

bool BrowserMonitor::Connected() const { return watching_; }

void BrowserMonitor::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    delay_.Reset();
    Connect();
    return;
  }
  retry_.stop();
  link_->Close();  // the browser lets every page it still holds go on
  LinkFailed();
}

void BrowserMonitor::Refresh() {
  if (!enabled_) return;
  link_->Close();
  LinkFailed();
  retry_.stop();
  delay_.Reset();
  Connect();
}

void BrowserMonitor::Connect() { link_->Open(address_); }

void BrowserMonitor::LinkOpened() {
  link_->Send(QStringLiteral("Target.setDiscoverTargets"), {{QStringLiteral("discover"), true}});
  // Only pages are held: workers and frames are no windows.
  const QJsonArray pagesOnly{QJsonObject{{QStringLiteral("type"), kPage}}};
  link_->Send(QStringLiteral("Target.setAutoAttach"),
              {{QStringLiteral("autoAttach"), true},
               {QStringLiteral("waitForDebuggerOnStart"), true},
               {QStringLiteral("flatten"), true},
               {QStringLiteral("filter"), pagesOnly}},
              {}, [this](const DevToolsReply& reply) {
                if (!reply.ok()) return;  // the link failed, or the browser cannot hold pages
                delay_.Reset();
                watching_ = true;
                emit ConnectionChanged(true);
              });
}

void BrowserMonitor::LinkFailed() {
  const bool wasWatching = std::exchange(watching_, false);
  held_.clear();
  ForgetPages();
  if (wasWatching) emit ConnectionChanged(false);
  if (enabled_ && !retry_.isActive()) retry_.start(delay_.NextMs());
}

void BrowserMonitor::ForgetPages() {
  targets_.clear();
  pageOrder_.clear();
}

std::vector<BrowserPage> BrowserMonitor::Browsers() const {
  std::vector<BrowserPage> pages;
  pages.reserve(pageOrder_.size());
  for (const QString& id : pageOrder_) pages.push_back(targets_.value(id));
  return pages;
}

void BrowserMonitor::OnEvent(const QString& method, const QJsonObject& params, const QString& sessionId) {
  if (method == QLatin1String("Target.targetCreated")) {
    TargetSeen(params.value(QStringLiteral("targetInfo")).toObject(), true);
  } else if (method == QLatin1String("Target.targetInfoChanged")) {
    TargetSeen(params.value(QStringLiteral("targetInfo")).toObject(), false);
  } else if (method == QLatin1String("Target.targetDestroyed")) {
    TargetGone(Field(params, "targetId"));
  } else if (method == QLatin1String("Target.attachedToTarget") && sessionId.isEmpty()) {
    Attached(params);
  } else if (method == QLatin1String("Target.detachedFromTarget")) {
    held_.remove(Field(params, "targetId"));
  } else if (method == QLatin1String("Fetch.requestPaused")) {
    RequestPaused(params, sessionId);
  }
}

void BrowserMonitor::TargetSeen(const QJsonObject& info, bool created) {
  const BrowserPage now = PageOf(info);
  if (now.id.isEmpty()) return;
  const bool known = targets_.contains(now.id);
  const BrowserPage before = targets_.value(now.id);
  targets_.insert(now.id, now);
  const bool isPage = Field(info, "type") == kPage;
  if (!known) {
    if (!isPage) return;
    pageOrder_.append(now.id);
    emit BrowserCreated(now);
  } else if (isPage && !created) {
    if (now.url != before.url && !now.url.isEmpty()) emit NavigateComplete(now, now.url);
    if (now.title != before.title) emit TitleChange(now, now.title);
  }
  // A popup that needs no request to load (about:blank) is known by its address.
  if (held_.contains(now.id) && !now.url.isEmpty()) AddressKnown(now.id, now.url);
}

void BrowserMonitor::TargetGone(const QString& targetId) {
  held_.remove(targetId);
  const BrowserPage page = targets_.take(targetId);
  if (pageOrder_.removeAll(targetId) > 0) emit BrowserDestroyed(page);
}

void BrowserMonitor::Attached(const QJsonObject& params) {
  const QString sessionId = Field(params, "sessionId");
  const QJsonObject info = params.value(QStringLiteral("targetInfo")).toObject();
  const BrowserPage page = PageOf(info);
  if (!params.value(QStringLiteral("waitingForDebugger")).toBool()) {
    // A page that was open before we came: nothing to hold.
    link_->Send(QStringLiteral("Target.detachFromTarget"), Session(sessionId));
    return;
  }
  if (page.openerId.isEmpty() || Field(info, "type") != kPage) {
    Release(sessionId);
    return;
  }
  HeldPopup popup;
  popup.sessionId = sessionId;
  held_.insert(page.id, popup);
  emit NewWindow(PopupRequest{page.id, {}, targets_.value(page.openerId)});
}

void BrowserMonitor::Release(const QString& sessionId) {
  // Leaving the page before the answer came would lose the answer.
  link_->Send(QStringLiteral("Runtime.runIfWaitingForDebugger"), {}, sessionId,
              [this, sessionId](const DevToolsReply&) {
                link_->Send(QStringLiteral("Target.detachFromTarget"), Session(sessionId));
              });
}

void BrowserMonitor::Allow(const QString& popupId) {
  const auto it = held_.find(popupId);
  if (it == held_.end()) return;
  const HeldPopup popup = *it;
  held_.erase(it);
  // Leaving the page before the answer came would lose the answer; leaving
  // it also ends the holding of its requests.
  auto leave = [this, popupId, sessionId = popup.sessionId](const DevToolsReply& reply) {
    link_->Send(QStringLiteral("Target.detachFromTarget"), Session(sessionId));
    if (reply.ok()) emit PopupSettled(popupId, true);
  };
  if (!popup.started)
    link_->Send(QStringLiteral("Runtime.runIfWaitingForDebugger"), {}, popup.sessionId, leave);
  else if (!popup.pausedRequestId.isEmpty())
    link_->Send(QStringLiteral("Fetch.continueRequest"), {{QStringLiteral("requestId"), popup.pausedRequestId}},
                popup.sessionId, leave);
  else
    link_->Send(QStringLiteral("Fetch.disable"), {}, popup.sessionId, leave);
}

void BrowserMonitor::Block(const QString& popupId) {
  const auto it = held_.find(popupId);
  if (it == held_.end()) return;
  if (it->addressKnown) {
    Close(popupId);
    return;
  }
  it->closeWhenSafe = true;
  StartToFirstRequest(popupId);
}

void BrowserMonitor::Close(QString popupId) {
  held_.remove(popupId);
  link_->Send(QStringLiteral("Target.closeTarget"), {{QStringLiteral("targetId"), popupId}}, {},
              [this, popupId](const DevToolsReply& reply) {
                if (reply.ok()) emit PopupSettled(popupId, false);
              });
}

void BrowserMonitor::NeedAddress(const QString& popupId) {
  const auto it = held_.find(popupId);
  if (it == held_.end()) return;
  // The browser does not always tell when a title changes: ask for the
  // opener as it is now, while the popup starts.
  link_->Send(QStringLiteral("Target.getTargetInfo"), {{QStringLiteral("targetId"), targets_.value(popupId).openerId}},
              {}, [this, popupId](const DevToolsReply& reply) {
                if (reply.ok()) TargetSeen(reply.result.value(QStringLiteral("targetInfo")).toObject(), false);
                const auto held = held_.find(popupId);
                if (held == held_.end()) return;
                held->openerFresh = true;
                TellHostWhenReady(popupId);
              });
  StartToFirstRequest(popupId);
}

void BrowserMonitor::StartToFirstRequest(const QString& popupId) {
  const auto it = held_.find(popupId);
  if (it == held_.end() || it->started) return;
  it->started = true;
  const QJsonArray documents{QJsonObject{{QStringLiteral("urlPattern"), QStringLiteral("*")},
                                         {QStringLiteral("resourceType"), QStringLiteral("Document")},
                                         {QStringLiteral("requestStage"), QStringLiteral("Request")}}};
  link_->Send(QStringLiteral("Fetch.enable"), {{QStringLiteral("patterns"), documents}}, it->sessionId);
  link_->Send(QStringLiteral("Runtime.runIfWaitingForDebugger"), {}, it->sessionId);
  // A popup that neither asks for a document nor shows an address is
  // decided without one.
  QTimer::singleShot(kAddressWaitMs, this, [this, popupId] { AddressKnown(popupId, {}); });
}

void BrowserMonitor::RequestPaused(const QJsonObject& params, const QString& sessionId) {
  const QString requestId = Field(params, "requestId");
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (it->sessionId != sessionId || !it->pausedRequestId.isEmpty()) continue;
    it->pausedRequestId = requestId;
    const QString popupId = it.key();  // a copy: the entry may go while it is used
    AddressKnown(popupId, Field(params.value(QStringLiteral("request")).toObject(), "url"));
    return;
  }
  // Not a popup waiting for its answer (any more): let the request go.
  link_->Send(QStringLiteral("Fetch.continueRequest"), {{QStringLiteral("requestId"), requestId}}, sessionId);
}

void BrowserMonitor::AddressKnown(const QString& popupId, const QString& url) {
  const auto it = held_.find(popupId);
  if (it == held_.end() || !it->started || it->addressKnown) return;
  it->addressKnown = true;
  it->url = url;
  if (it->closeWhenSafe)
    Close(popupId);
  else
    TellHostWhenReady(popupId);
}

void BrowserMonitor::TellHostWhenReady(const QString& popupId) {
  const auto it = held_.find(popupId);
  if (it == held_.end() || it->told || !it->addressKnown || !it->openerFresh) return;
  it->told = true;
  emit PopupAddressKnown(PopupRequest{popupId, it->url, targets_.value(targets_.value(popupId).openerId)});
}

}  // namespace brindale::navwatch
