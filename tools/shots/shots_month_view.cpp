// The month view of the fixture user, whose month gets every kind of item:
// daily events (one coloured, one too long for its cell, a day with more
// than fit), special events (a day with more icons than fit), a birthday,
// a holiday, journal entries, alarms and reminders, and month notes. Shown
// as it opens, with a menu of the menu bar open, and with a context menu;
// and each month of the year in its shipped monthly theme.
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <optional>

#include "app/monthview/calendar_box.h"
#include "app/monthview/month_window.h"
#include "core/calendar/calendar_notes.h"
#include "core/skins/frequency_store.h"
#include "core/skins/graphics_cache.h"
#include "core/skins/theme_frequency.h"
#include "core/storage/schema.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/util/clock.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

using app::MonthWindow;

QDate Day(int day) {
  const QDate today = ProgramClock().Today();
  return QDate(today.year(), today.month(), std::min(day, today.daysInMonth()));
}

void Add(storage::Database& db, const QString& type, QDate day, int hour, const QString& text, qint32 fore = 1,
         qint32 back = 1, const QString& icon = {}) {
  (void)db.Execute(QStringLiteral("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, "
                                  "BackColor, Icon, showoncalendar) VALUES (0, ?, ?, ' ', ?, ?, ?, ?, 1)"),
                   {type, text, storage::ToDbText(QDateTime(day, QTime(hour, 0))), fore, back, icon});
}

void FillMonth(storage::Database& db) {
  const QString daily = QStringLiteral("daily");
  const QString special = QStringLiteral("special");
  Add(db, daily, Day(5), 9, QStringLiteral("Book club"));
  Add(db, daily, Day(5), 12, QStringLiteral("Lunch with Dana"), 255, 10092543);
  Add(db, daily, Day(9), 14, QStringLiteral("Quarterly planning review with the whole department"));
  for (int hour = 8; hour < 14; ++hour) Add(db, daily, Day(18), hour, QStringLiteral("Interview %1").arg(hour - 7));
  Add(db, special, Day(11), 15, QStringLiteral("Dentist"), 1, 1, QStringLiteral("star.png"));
  const QStringList icons{"star.png", "bell.png", "anniversary.png", "star.png", "bell.png", "star.png", "bell.png"};
  for (int i = 0; i < icons.size(); ++i)
    Add(db, special, Day(25), 8 + i, QStringLiteral("Festival day %1").arg(i + 1), 1, 1, icons[i]);
  (void)db.Execute(QStringLiteral("INSERT INTO tblEvents (type, description, details, \"Time\", Icon, showoncalendar) "
                                  "VALUES ('holiday', 'Founders Day', 'The day the town was founded.', ?, "
                                  "'flag.png', 1)"),
                   {QStringLiteral("Date~%1/%2").arg(Day(14).month(), 2, 10, QChar(u'0')).arg(14, 2, 10, QChar(u'0'))});
  (void)db.Execute(QStringLiteral("INSERT INTO tblAddresses (display, birthdate, showbirthday, email) VALUES "
                                  "('Robin Hale', ?, 1, 'robin@example.org/')"),
                   {storage::ToDbText(QDate(1975, Day(21).month(), Day(21).day()))});
  for (const QString& table : {QStringLiteral("tblAlarms"), QStringLiteral("tblReminders")})
    (void)db.Execute(QStringLiteral("INSERT INTO %1 (delivertime, subject) VALUES (?, 'shot')").arg(table),
                     {storage::ToDbText(QDateTime(Day(3), QTime(7, 30)))});
  (void)db.Execute(QStringLiteral("INSERT INTO tblJournal (\"Date\", description) VALUES (?, 'entry')"),
                   {storage::ToDbText(Day(3))});
  (void)db.Execute(QStringLiteral("INSERT INTO tblJournal (\"Date\", description) VALUES (?, 'entry')"),
                   {storage::ToDbText(Day(22))});
  (void)calendar::SaveMonthNotes(db, Day(1),
                                 QStringLiteral("Notelet\u2122:\r\nBook the hall for the festival.\r\n"
                                                "Renew the car insurance."));
}

std::unique_ptr<MonthWindow> MakeMonthView(ShotFixture& f) {
  static bool filled = false;
  if (!filled) FillMonth(*f.Database());
  filled = true;
  return std::make_unique<MonthWindow>(f.Context(), f.skin(), f.user(), f.Database(), f.settings());
}

// A point of the first region of the kind that no earlier region covers.
QPoint On(const MonthWindow& window, const QString& kind) {
  const auto& regions = window.Presenter().Model()->regions;
  for (size_t i = 0; i < regions.size(); ++i)
    if (regions[i].kind == kind) return regions[i].rect.center();
  return {};
}

BRINDALE_SHOT("month_view", [](ShotFixture& f) -> std::unique_ptr<QWidget> { return MakeMonthView(f); });

BRINDALE_SHOT("month_view_menu", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = MakeMonthView(f);
  window->Presenter().OpenBarMenu(2);
  return window;
});

// Where the options are found.
BRINDALE_SHOT("month_view_user_menu", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = MakeMonthView(f);
  window->Presenter().OpenBarMenu(0);
  return window;
});

BRINDALE_SHOT("month_view_context_menu", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = MakeMonthView(f);
  QWidget* calendar = window->Calendar();
  const QPoint event = On(*window, QStringLiteral("event"));
  for (const auto& [type, button] :
       {std::pair{QEvent::MouseMove, Qt::NoButton}, std::pair{QEvent::MouseButtonRelease, Qt::RightButton}}) {
    QMouseEvent mouse(type, QPointF(event), calendar->mapToGlobal(QPointF(event)), button, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(calendar, &mouse);
  }
  return window;
});

// The user's theme frequency, read or, with `value`, stored.
QString ThemeFrequency(storage::Database& db, const std::optional<QString>& value = {}) {
  auto settings = db.OpenTable(QLatin1String(storage::user_settings::kTable));
  if (!settings) return {};
  if (value) (void)skins::StoreThemeFrequency(*settings, *value);
  return skins::ReadThemeFrequency(*settings);
}

// Once its window is gone, puts back the session's skin, the user's theme
// frequency and current skin file, and forgets the months composed in
// another look.
class SessionLookKeeper final : public QObject {
 public:
  SessionLookKeeper(ShotFixture& f, QDate month, QObject* parent)
      : QObject(parent),
        f_(f),
        where_{f.paths().Root(), f.user()},
        skin_(f.skin()),
        frequency_(ThemeFrequency(*f.Database())),
        month_(month) {
    QFile current(where_.CurrentSkinFile());
    if (current.open(QIODevice::ReadOnly)) currentSkin_ = current.readAll();
  }
  ~SessionLookKeeper() override {
    f_.skin() = skin_;
    ThemeFrequency(*f_.Database(), frequency_);
    if (currentSkin_) {
      QFile current(where_.CurrentSkinFile());
      if (current.open(QIODevice::WriteOnly | QIODevice::Truncate)) current.write(*currentSkin_);
    } else {
      QFile::remove(where_.CurrentSkinFile());
    }
    for (QDate month : {month_, ProgramClock().Today()}) skins::DeleteMonthCache(where_, month);
  }

 private:
  ShotFixture& f_;
  skins::SkinLocations where_;
  skins::SkinSettings skin_;
  QString frequency_;
  std::optional<QByteArray> currentSkin_;
  QDate month_;
};

// Month `m` of this year as the shipped monthly themes show it, with a few
// events on it to read.
std::unique_ptr<QWidget> MakeThemedMonth(ShotFixture& f, int m) {
  const QDate month(ProgramClock().Today().year(), m, 1);
  storage::Database& db = *f.Database();
  if (m != ProgramClock().Today().month()) {
    Add(db, QStringLiteral("daily"), month.addDays(4), 9, QStringLiteral("Book club"));
    Add(db, QStringLiteral("daily"), month.addDays(11), 14, QStringLiteral("Quarterly planning review"));
    Add(db, QStringLiteral("daily"), month.addDays(11), 16, QStringLiteral("Gym with Judy"));
  }
  auto keeper = std::make_unique<SessionLookKeeper>(f, month, nullptr);
  ThemeFrequency(db, skins::ThemeFrequencyValue(skins::ThemeFrequency::Brindale));
  skins::DeleteMonthCache({f.paths().Root(), f.user()}, month);
  auto window = MakeMonthView(f);
  (void)window->Presenter().ChangeMonth(month);
  keeper.release()->setParent(window.get());
  return window;
}

#define BRINDALE_THEMED_MONTH_SHOT(m) \
  BRINDALE_SHOT("month_view_theme_" #m, [](ShotFixture& f) { return MakeThemedMonth(f, QString(#m).toInt()); })
BRINDALE_THEMED_MONTH_SHOT(01);
BRINDALE_THEMED_MONTH_SHOT(02);
BRINDALE_THEMED_MONTH_SHOT(03);
BRINDALE_THEMED_MONTH_SHOT(04);
BRINDALE_THEMED_MONTH_SHOT(05);
BRINDALE_THEMED_MONTH_SHOT(06);
BRINDALE_THEMED_MONTH_SHOT(07);
BRINDALE_THEMED_MONTH_SHOT(08);
BRINDALE_THEMED_MONTH_SHOT(09);
BRINDALE_THEMED_MONTH_SHOT(10);
BRINDALE_THEMED_MONTH_SHOT(11);
BRINDALE_THEMED_MONTH_SHOT(12);

}  // namespace
}  // namespace brindale::shots
