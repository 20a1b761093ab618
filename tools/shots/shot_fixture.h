#pragma once
// What every window in the gallery is made with: a throw-away install that
// reads the staged data and skins, a fixture user, the session's skin,
// message boxes that answer by script, and platform services that do
// nothing. Windows register themselves with one BRINDALE_SHOT line.
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/base/window_context.h"
#include "app/base/window_printer.h"
#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_settings.h"
#include "core/util/clock.h"

namespace brindale::storage {
class Database;
}

namespace brindale::shots {

class ShotFixture {
 public:
  // `stage` is the staged install tree the fixture reads from.
  explicit ShotFixture(const QString& stage);
  ~ShotFixture();

  const InstallPaths& paths() const { return paths_; }
  // The fixture user, made as the new-user window makes users, with a few
  // events, a birthday and the shipped holidays in March 2026, the month
  // "now" is pinned to.
  const QString& user() const { return user_; }
  // The user's database, open as after login.
  std::shared_ptr<storage::Database> Database() const { return db_; }
  skins::SkinSettings& skin() { return skin_; }
  ProgramSettings& settings() { return settings_; }
  app::ScriptedMessageBoxes& messages() { return messages_; }
  app::WindowPrinter& printer() { return printer_; }
  // A window of the logged-in session.
  app::WindowContext Context();
  // A start-up check window: the built-in skin, as before any login.
  app::WindowContext CheckContext();

 private:
  struct Services;
  std::unique_ptr<QTemporaryDir> dir_;
  InstallPaths paths_;
  QString user_;
  skins::SkinSettings skin_;
  skins::SkinSettings builtInSkin_;
  ProgramSettings settings_;
  app::ScriptedMessageBoxes messages_;
  app::ScriptedDialogs dialogs_;
  std::unique_ptr<Services> services_;
  std::shared_ptr<storage::Database> db_;
  std::unique_ptr<FixedClock> clock_;
  class NoPrinter final : public app::WindowPrinter {
    void PrintWindowImage(const QImage&) override {}
  } printer_;
};

using ShotMaker = std::function<std::unique_ptr<QWidget>(ShotFixture&)>;

struct Shot {
  QString name;
  ShotMaker make;
};

std::vector<Shot>& Shots();

struct ShotRegistration {
  ShotRegistration(const char* name, ShotMaker make) { Shots().push_back({QString::fromUtf8(name), std::move(make)}); }
};

#define BRINDALE_SHOT_JOIN2(a, b) a##b
#define BRINDALE_SHOT_JOIN(a, b) BRINDALE_SHOT_JOIN2(a, b)
// BRINDALE_SHOT("name", [](ShotFixture& f) { return std::make_unique<W>(f.Context()); });
#define BRINDALE_SHOT(name, make) \
  static const ::brindale::shots::ShotRegistration BRINDALE_SHOT_JOIN(shotRegistration, __LINE__)(name, make)

}  // namespace brindale::shots
