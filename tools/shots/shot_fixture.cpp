#include "shot_fixture.h"

#include <QDir>
#include <QFile>

#include "core/accounts/user_accounts.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace brindale::shots {
namespace {

// Pictures of windows must not open pages, start programs or make sounds.
class NoShell final : public platform::Shell {
 public:
  bool Open(const QString&) override { return true; }
  bool Start(const QString&, const QStringList&) override { return true; }
  bool RunAndWait(const QString&, const QStringList&) override { return true; }
};

class NoSound final : public platform::Sound {
 public:
  void PlayOnce(const QString&) override {}
  void PlayLoop(const QString&) override {}
  void PlayAndWait(const QString&) override {}
  void Stop() override {}
};

// The install reads the staged files through links; what the program
// writes (users, caches, settings) stays in the throw-away folder.
void LinkEntries(const QString& from, const QString& to, const QStringList& except = {}) {
  QDir().mkpath(to);
  for (const QString& entry : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    if (!except.contains(entry)) QFile::link(from + u'/' + entry, to + u'/' + entry);
}

QString PrepareInstall(const QTemporaryDir& dir, const QString& stage) {
  const QString root = dir.path() + QStringLiteral("/install/");
  LinkEntries(stage + QStringLiteral("/data"), root + QStringLiteral("data"), {QStringLiteral("globalcache")});
  QFile::link(stage + QStringLiteral("/skin"), root + QStringLiteral("skin"));
  QDir().mkpath(root + QStringLiteral("users"));
  qputenv("BRINDALE_CONFIG_DIR", (dir.path() + QStringLiteral("/config")).toLocal8Bit());
  return root;
}

}  // namespace

struct ShotFixture::Services {
  NoShell shell;
  NoSound sound;
};

ShotFixture::ShotFixture(const QString& stage)
    : dir_(std::make_unique<QTemporaryDir>()),
      paths_(PrepareInstall(*dir_, stage)),
      user_(QStringLiteral("Sample")),
      skin_(skins::DefaultSkin(paths_.Root())),
      builtInSkin_(skins::DefaultSkin(paths_.Root())),
      services_(std::make_unique<Services>()) {
  UserAccounts accounts(paths_, AccountFileKey(settings_));
  const Status made = accounts.CreateUser({user_, QStringLiteral("secret"), QStringLiteral("Pet"),
                                           QStringLiteral("Rex"), false});
  if (!made.ok()) qWarning("the fixture user could not be made: %s", qPrintable(made.error().message));
}

ShotFixture::~ShotFixture() = default;

app::WindowContext ShotFixture::Context() {
  platform::Services services;
  services.shell = &services_->shell;
  services.sound = &services_->sound;
  return {paths_, skin_, messages_, services};
}

app::WindowContext ShotFixture::CheckContext() {
  app::WindowContext context = Context();
  return {context.paths, builtInSkin_, messages_, context.services};
}

std::vector<Shot>& Shots() {
  static std::vector<Shot> shots;
  return shots;
}

}  // namespace brindale::shots
