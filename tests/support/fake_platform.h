/*
 * Fakes of each platform interface that record their calls in public fields and give back results
 * a test sets through public flags. FakeServices holds one of each and hands out a Services bundle
 * of pointers to its own members, so the bundle is valid only while that FakeServices lives and
 * only for that very object, not a copy.
 */
#pragma once
// Recording fakes of the platform services: they do nothing to the machine
// and remember what they were asked.
#include <QDateTime>
#include <functional>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/autostart.h"
#include "platform/connectivity.h"
#include "platform/display.h"
#include "platform/secret_store.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/system_clock.h"

namespace brindale::test {

class FakeSound final : public platform::Sound {
 public:
  struct Call {
    QString what;  // "once", "loop", "wait", "stop"
    QString path;
  };
  void PlayOnce(const QString& p) override { calls.push_back({"once", p}); }
  void PlayLoop(const QString& p) override { calls.push_back({"loop", p}); }
  void PlayAndWait(const QString& p) override { calls.push_back({"wait", p}); }
  void Stop() override { calls.push_back({"stop", {}}); }
  std::vector<Call> calls;
};

class FakeShell final : public platform::Shell {
 public:
  struct Call {
    QString what;  // "open", "start", "wait"
    QString program;
    QStringList args;
  };
  // Open always succeeds, while Start and RunAndWait both answer startSucceeds.
  bool Open(const QString& t) override {
    calls.push_back({"open", t, {}});
    return true;
  }
  bool Start(const QString& p, const QStringList& a) override {
    calls.push_back({"start", p, a});
    return startSucceeds;
  }
  bool RunAndWait(const QString& p, const QStringList& a) override {
    calls.push_back({"wait", p, a});
    // onRun gets the program path before the call returns, so a test can act as the waited-for
    // program would; the call is recorded even if onRun throws.
    if (onRun) onRun(p);
    return startSucceeds;
  }
  std::vector<Call> calls;
  bool startSucceeds = true;
  std::function<void(const QString&)> onRun;
};

class FakeAutostart final : public platform::Autostart {
 public:
  bool Add(const QString& n, const QString& p) override {
    // While failing, entries stay unchanged and LastError reports a permission error; otherwise
    // Add replaces an entry of the same name and removing an absent name still succeeds.
    if (failing) return false;
    entries[n] = p;
    return true;
  }
  bool Remove(const QString& n) override {
    if (failing) return false;
    entries.remove(n);
    return true;
  }
  QString LastError() const override { return failing ? QStringLiteral("Permission denied") : QString(); }
  QString Entry(const QString& n) const override { return entries.value(n); }
  QMap<QString, QString> entries;
  bool failing = false;  // every change fails, as in a folder that cannot be written
};

class FakeSystemClock final : public platform::SystemClock {
 public:
  platform::ClockChange SetTime(const QDateTime& when) override {
    requested.push_back(when);
    // Every request is recorded, failed ones too; failureText is returned only when succeeds is
    // false.
    return {succeeds, succeeds ? QString() : failureText};
  }
  std::vector<QDateTime> requested;
  bool succeeds = true;
  QString failureText = QStringLiteral("Operation not permitted");
};

class FakeConnectivity final : public platform::Connectivity {
 public:
  platform::ConnectionState Connection() const override {
    // Offline gives a default-constructed state; online always the same connected state naming
    // eth0.
    if (!online) return {};
    return {true, 1, QStringLiteral("eth0")};
  }
  bool online = true;
};

class FakeDisplay final : public platform::Display {
 public:
  platform::ScreenInfo Screen() const override { return screen; }
  QStringList FontFamilies() const override { return fonts; }
  platform::ScreenInfo screen{1024, 768, 32, 96.0, 96.0};
  QStringList fonts{"Arial", "DejaVu Sans", "Liberation Serif"};
};

// All fakes together, wired as a Services bundle.
// A keyring in memory; `running` false acts as a desktop without one.
struct FakeSecretStore final : platform::SecretStore {
  // The last field is true only when no keyring runs, which separates that case from a key that is
  // merely not kept.
  platform::SecretOutcome Read(const QString& key) override {
    if (!running) return {false, {}, QStringLiteral("no keyring"), true};
    if (!kept.contains(key)) return {false, {}, QStringLiteral("not found"), false};
    return {true, kept.value(key), {}, false};
  }
  // A write replaces any secret kept under the same key.
  platform::SecretOutcome Write(const QString& key, const QString& secret) override {
    if (!running) return {false, {}, QStringLiteral("no keyring"), true};
    kept[key] = secret;
    return {true, {}, {}, false};
  }
  bool running = true;
  QMap<QString, QString> kept;
};

struct FakeServices {
  FakeSound sound;
  FakeShell shell;
  FakeAutostart autostart;
  FakeSystemClock systemClock;
  FakeConnectivity connectivity;
  FakeDisplay display;
  FakeSecretStore secrets;
  platform::Services services() {
    // Pointers into this object: copying or moving a FakeServices leaves a bundle taken earlier
    // pointing at the old members.
    return {&sound, &shell, &autostart, &systemClock, &connectivity, &display, &secrets};
  }
};

}  // namespace brindale::test
