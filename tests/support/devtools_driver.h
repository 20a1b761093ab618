#pragma once
// What a test does to the browser through a DevTools connection of its
// own, waiting for each answer: open pages, run script in them as if the
// user had clicked, and read which pages the browser ended up with.
// Header-only: only programs that link the controls layer include it.
#include <QJsonArray>
#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <gtest/gtest.h>
#include <vector>

#include "controls/navwatch/browser_monitor.h"
#include "controls/navwatch/devtools_link.h"
#include "support/peer_support.h"

namespace brindale::test {

struct OpenedPage {
  QString targetId;
  QString sessionId;
};

class DevToolsDriver {
 public:
  explicit DevToolsDriver(const QString& address) {
    bool opened = false, failed = false;
    QObject::connect(&link_, &navwatch::DevToolsLink::Opened, [&opened] { opened = true; });
    QObject::connect(&link_, &navwatch::DevToolsLink::Failed, [&failed] { failed = true; });
    link_.Open(address);
    EXPECT_TRUE(SpinEventsUntil([&] { return opened || failed; }) && opened)
        << "no DevTools at " << address.toStdString();
    QObject::disconnect(&link_, nullptr, nullptr, nullptr);
  }

  // Waits in an event loop, not a busy one: benchmarks share the cores
  // with the browser they measure.
  navwatch::DevToolsReply Call(const QString& method, const QJsonObject& params = {}, const QString& sessionId = {}) {
    struct Wait {
      std::optional<navwatch::DevToolsReply> answer;
      QEventLoop loop;
    };
    const auto wait = std::make_shared<Wait>();
    link_.Send(method, params, sessionId, [wait](const navwatch::DevToolsReply& reply) {
      wait->answer = reply;
      wait->loop.quit();
    });
    QTimer::singleShot(10000, &wait->loop, &QEventLoop::quit);
    if (!wait->answer) wait->loop.exec();
    EXPECT_TRUE(wait->answer.has_value()) << method.toStdString() << " got no answer";
    return wait->answer.value_or(navwatch::DevToolsReply{{}, QStringLiteral("no answer")});
  }

  // A page the user opens, loaded, with a session to run script in.
  OpenedPage Open(const QString& url) {
    const QString id = Call(QStringLiteral("Target.createTarget"), {{QStringLiteral("url"), url}})
                           .result.value(QStringLiteral("targetId"))
                           .toString();
    const QString session = Call(QStringLiteral("Target.attachToTarget"),
                                 {{QStringLiteral("targetId"), id}, {QStringLiteral("flatten"), true}})
                                .result.value(QStringLiteral("sessionId"))
                                .toString();
    // A page starts as an empty document that is complete at once.
    EXPECT_TRUE(SpinEventsUntil([&] {
      return Run(session, QStringLiteral("location.href + ' ' + document.readyState")) ==
             url + QStringLiteral(" complete");
    })) << url.toStdString()
        << " did not load";
    return {id, session};
  }

  // Runs script in the page as part of a user's click; gives its value as text.
  QString Run(const QString& sessionId, const QString& script) {
    const auto reply = Call(QStringLiteral("Runtime.evaluate"),
                            {{QStringLiteral("expression"), script}, {QStringLiteral("userGesture"), true}}, sessionId);
    return reply.result.value(QStringLiteral("result"))
        .toObject()
        .value(QStringLiteral("value"))
        .toVariant()
        .toString();
  }

  // Every page the browser has now.
  std::vector<navwatch::BrowserPage> Pages() {
    std::vector<navwatch::BrowserPage> pages;
    const QJsonArray infos =
        Call(QStringLiteral("Target.getTargets")).result.value(QStringLiteral("targetInfos")).toArray();
    for (const auto& value : infos) {
      const QJsonObject info = value.toObject();
      if (info.value(QStringLiteral("type")).toString() != QStringLiteral("page")) continue;
      pages.push_back({info.value(QStringLiteral("targetId")).toString(), info.value(QStringLiteral("url")).toString(),
                       info.value(QStringLiteral("title")).toString(),
                       info.value(QStringLiteral("openerId")).toString()});
    }
    return pages;
  }

  void Close(const QString& targetId) {
    Call(QStringLiteral("Target.closeTarget"), {{QStringLiteral("targetId"), targetId}});
  }

 private:
  navwatch::DevToolsLink link_;
};

}  // namespace brindale::test
