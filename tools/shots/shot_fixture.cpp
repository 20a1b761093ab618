/*
 * Builds the one environment every gallery window is made from: a temporary install whose data and
 * skin entries are links into the staged tree, a fixture user whose database is filled with a few
 * events and a birthday, and platform services that do nothing. The constructor's steps depend on
 * their order. The temporary folder comes first, then the paths prepared in it, then the skins
 * read from those paths. After that the pinned program clock is installed, the user is made, and
 * the database is opened and filled. Context and CheckContext hand out window contexts whose
 * service pointers refer into the fixture's Services, so the fixture must outlive every window
 * made from them.
 */
#include "shot_fixture.h"

#include <QDir>
#include <QFile>

#include "core/accounts/user_accounts.h"
#include "core/calendar/event_records.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/system_clock.h"

namespace brindale::shots {
namespace {

// Pictures of windows must not open pages, start programs or make sounds.
class NoShell final : public platform::Shell {
 public:
  // Reports success without doing anything, so a window that opens a page or runs a program
  // carries on as if it had worked.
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

// Nor set the computer's clock.
class NoSystemClock final : public platform::SystemClock {
 public:
  // Reports the change as not made, with a reason, so the machine's time is never touched.
  platform::ClockChange SetTime(const QDateTime&) override {
    return {false, QStringLiteral("the gallery leaves the clock alone")};
  }
};

// The install reads the staged files through links; what the program
// writes (users, caches, settings) stays in the throw-away folder.
void LinkEntries(const QString& from, const QString& to, const QStringList& except = {}) {
  // The target folder is made first so the links have somewhere to go.
  QDir().mkpath(to);
  for (const QString& entry : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    if (!except.contains(entry)) QFile::link(from + u'/' + entry, to + u'/' + entry);
}

QString PrepareInstall(const QTemporaryDir& dir, const QString& stage) {
  const QString root = dir.path() + QStringLiteral("/install/");
  // Data entries are linked one by one rather than linking the folder, so the skipped globalcache
  // is absent here and is made fresh in the temporary folder instead of written through a link
  // into the stage.
  LinkEntries(stage + QStringLiteral("/data"), root + QStringLiteral("data"), {QStringLiteral("globalcache")});
  QFile::link(stage + QStringLiteral("/skin"), root + QStringLiteral("skin"));
  QDir().mkpath(root + QStringLiteral("users"));
  // Points the settings folder into the temporary directory through the environment; this holds
  // for the whole process, not just this fixture.
  qputenv("BRINDALE_CONFIG_DIR", (dir.path() + QStringLiteral("/config")).toLocal8Bit());
  return root;
}

// Built with storage::FloatingDateTime in the same month as the fixed clock set in the
// constructor, so fixture events land in the month the windows open on.
QDateTime At(int day, int hour, int minute = 0) {
  return storage::FloatingDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// What a month of a person who uses the calendar holds.
void AddFixtureItems(storage::Database& db) {
  using calendar::EventInput;
  using calendar::EventKind;
  using calendar::RepeatKind;
  // Each count is text, as calendar::SaveNewEvent takes it; the one-time events carry an empty
  // count.
  const struct {
    EventInput input;
    RepeatKind repeat;
    const char* count;
  } events[] = {
      {{EventKind::Daily, "Staff meeting", " ", At(2, 9), 255, 1, {}}, RepeatKind::Weekly, "4"},
      {{EventKind::Daily, "Dentist", " ", At(18, 14, 30), 1, 65535, {}}, RepeatKind::OneTime, ""},
      {{EventKind::Daily, "Pay rent", " ", At(1, 8), 1, 1, {}}, RepeatKind::Monthly, "2"},
      {{EventKind::Special, "Road trip to the coast", " ", At(21, 7), 1, 1, QStringLiteral("car.png")},
       RepeatKind::OneTime,
       ""},
  };
  for (const auto& event : events) {
    // A failed save is only warned about, so a picture may lack that event rather than the whole
    // gallery stopping.
    const auto saved = calendar::SaveNewEvent(db, event.input, event.repeat, QString::fromLatin1(event.count));
    if (!saved.ok()) qWarning("a fixture event was not saved: %s", qPrintable(saved.error().message));
  }
  // The birthday is written straight into the address table with showbirthday set, its date
  // converted with storage::ToDbText before binding.
  const Status birthday =
      db.Execute(QStringLiteral("INSERT INTO tblAddresses (display, birthdate, showbirthday) VALUES (?, ?, ?)"),
                 {QStringLiteral("Bob"), storage::ToDbText(QDate(1970, 3, 20)), true});
  if (!birthday.ok()) qWarning("the fixture birthday was not saved: %s", qPrintable(birthday.error().message));
}

}  // namespace

// Holds the do-nothing services by value; Context hands out pointers into it, so it lives exactly
// as long as the fixture.
struct ShotFixture::Services {
  NoShell shell;
  NoSound sound;
  NoSystemClock systemClock;
};

// Members are initialised in declaration order, which this list follows: paths_ needs dir_ to
// exist, and both skins need paths_.Root().
ShotFixture::ShotFixture(const QString& stage)
    : dir_(std::make_unique<QTemporaryDir>()),
      paths_(PrepareInstall(*dir_, stage)),
      user_(QStringLiteral("Sample")),
      skin_(skins::DefaultSkin(paths_.Root())),
      builtInSkin_(skins::DefaultSkin(paths_.Root())),
      services_(std::make_unique<Services>()) {
  // Pictures of the same windows look the same on every day they are taken,
  // the user's last login included.
  clock_ = std::make_unique<FixedClock>(At(15, 10));
  // SetProgramClock takes a raw pointer while clock_ owns the clock; the destructor unsets it
  // before clock_ is freed.
  SetProgramClock(clock_.get());
  // Uses settings_ for the account file key, which member order has already constructed by this
  // point.
  UserAccounts accounts(paths_, AccountFileKey(settings_));
  const Status made =
      accounts.CreateUser({user_, QStringLiteral("secret"), QStringLiteral("Pet"), QStringLiteral("Rex"), false});
  // A user that fails to be made is only warned about; the open below decides whether the run can
  // go on.
  if (!made.ok()) qWarning("the fixture user could not be made: %s", qPrintable(made.error().message));
  auto opened = storage::Database::Open(paths_.UserDatabase(user_));
  // No window can be made without the user's database, so this ends the program.
  if (!opened.ok()) qFatal("the fixture user's database does not open: %s", qPrintable(opened.error().message));
  // Shared, so windows handed Database() keep the same open connection the fixture filled.
  db_ = *opened;
  AddFixtureItems(*db_);
}

// Clears the program clock first, so nothing can read the pinned clock once clock_ is destroyed.
ShotFixture::~ShotFixture() { SetProgramClock(nullptr); }

// Builds a fresh platform::Services on each call, with its pointers referring into services_.
app::WindowContext ShotFixture::Context() {
  platform::Services services;
  services.shell = &services_->shell;
  services.sound = &services_->sound;
  services.systemClock = &services_->systemClock;
  return {paths_, skin_, messages_, services, dialogs_};
}

// Same paths, messages, dialogs and services as Context, but with builtInSkin_, which no accessor
// hands out, so changes made through skin() never reach start-up check windows.
app::WindowContext ShotFixture::CheckContext() {
  app::WindowContext context = Context();
  return {context.paths, builtInSkin_, messages_, context.services, dialogs_};
}

// A function-local static, so BRINDALE_SHOT registrations in other files' static initialisers find
// the vector already built, whatever order those files initialise in.
std::vector<Shot>& Shots() {
  static std::vector<Shot> shots;
  return shots;
}

}  // namespace brindale::shots
