// The week and day views of the fixture user: a crowded Wednesday, 22 April
// 2026 (12 event lines and 40 special items, with a birthday, a journal
// entry and an alarm around it), and an empty week and day in June shown
// over that month's background picture. Also the day's list of every
// special item, and the picture selector.
#include "app/calendarview/day_picture_window.h"
#include "app/dayview/day_window.h"
#include "app/weekview/week_window.h"
#include "core/calendar/calendar_notes.h"
#include "core/calendar/event_records.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

using app::DayWindow;
using app::WeekWindow;
using calendar::EventInput;
using calendar::EventKind;

const QDate kCrowdedDay(2026, 4, 22);
const QDate kEmptyDay(2026, 6, 9);

QDateTime On(QDate day, int hour, int minute = 0) { return storage::FloatingDateTime(day, QTime(hour, minute)); }

void Save(storage::Database& db, const EventInput& event) {
  const auto saved = calendar::SaveNewEvent(db, event, calendar::RepeatKind::OneTime, {});
  if (!saved.ok()) qWarning("a gallery event was not saved: %s", qPrintable(saved.error().message));
}

void AddCrowdedDay(storage::Database& db) {
  const QStringList lines{"Breakfast with the board",
                          "Check the slides",
                          "Team stand-up",
                          "Call the printer",
                          "Quarterly planning review with the whole department",
                          "Lunch with Dana",
                          "Interview: front-end developer",
                          "Sign the contracts",
                          "Pick up the dry cleaning",
                          "Gym",
                          "Dinner at Luigi's",
                          "Call Mum"};
  const qint32 colours[][2] = {{1, 1}, {255, 1}, {1, 10092543}, {1, 1}, {1, 1}, {32768, 13434828}};
  for (int i = 0; i < lines.size(); ++i) {
    const auto& c = colours[i % std::size(colours)];
    Save(db, {EventKind::Daily, lines[i], QStringLiteral(" "), On(kCrowdedDay, 7 + i, (i * 25) % 60), c[0], c[1], {}});
  }
  const QStringList icons{"star.png",  "bell.png",  "anniversary.png", "gift.png",  "music.png",
                          "plane.png", "phone.png", "work.png",        "heart.png", "money.png"};
  for (int i = 0; i < 40; ++i)
    Save(db, {EventKind::Special, QStringLiteral("Conference session %1").arg(i + 1), QStringLiteral(" "),
              On(kCrowdedDay, 8 + i / 6, (i % 6) * 10), 1, 1, icons[i % icons.size()]});
}

void AddCrowdedWeek(storage::Database& db) {
  AddCrowdedDay(db);
  const QDate monday = kCrowdedDay.addDays(-2);
  Save(db, {EventKind::Daily, QStringLiteral("Book club"), QStringLiteral(" "), On(monday, 19), 1, 1, {}});
  Save(db, {EventKind::Special, QStringLiteral("Flight to Lisbon"), QStringLiteral(" "), On(monday.addDays(1), 6), 1, 1,
            QStringLiteral("plane.png")});
  Save(
      db,
      {EventKind::Daily, QStringLiteral("Farmers' market"), QStringLiteral(" "), On(monday.addDays(5), 9), 255, 1, {}});
  (void)db.Execute(QStringLiteral("INSERT INTO tblJournal (\"Date\", description) VALUES (?, 'entry')"),
                   {storage::ToDbText(monday.addDays(3))});
  (void)db.Execute(QStringLiteral("INSERT INTO tblAlarms (delivertime, subject) VALUES (?, 'Taxi')"),
                   {storage::ToDbText(On(kCrowdedDay, 6))});
  (void)db.Execute(QStringLiteral("INSERT INTO tblAddresses (display, birthdate, showbirthday) VALUES "
                                  "('Dana Reyes', ?, 1)"),
                   {storage::ToDbText(QDate(1988, 4, 24))});
  (void)calendar::SaveWeekNotes(db, calendar::WeekStartOf(kCrowdedDay),
                                {QStringLiteral("Notelet\u2122:\r\nConference week: slides by Tuesday."),
                                 calendar::kNoPicture, calendar::kDefaultPictureOpacity});
  (void)calendar::SaveDayNotes(db, kCrowdedDay,
                               {QStringLiteral("Notelet\u2122:\r\nBring the badge and the charger."),
                                calendar::kNoPicture, calendar::kDefaultPictureOpacity});
}

// The empty week and day keep June's background picture.
void PictureTheEmptyPeriods(ShotFixture& f) {
  const QString june = f.paths().BackgroundsFolder() + QStringLiteral("june.jpg");
  const calendar::PictureNotes notes{calendar::kNoteletHeading, june, calendar::kDefaultPictureOpacity};
  (void)calendar::SaveWeekNotes(*f.Database(), calendar::WeekStartOf(kEmptyDay), notes);
  (void)calendar::SaveDayNotes(*f.Database(), kEmptyDay, notes);
}

void FillOnce(ShotFixture& f) {
  static bool filled = false;
  if (filled) return;
  filled = true;
  AddCrowdedWeek(*f.Database());
  PictureTheEmptyPeriods(f);
}

// Opened as the program opens them: child windows of the month view, made
// and drawn while hidden. The stand-in owner goes with its view.
template <typename View>
std::unique_ptr<View> MakeView(ShotFixture& f, QDate day) {
  FillOnce(f);
  auto* owner = new QWidget;
  auto view = std::make_unique<View>(f.Context(), f.settings(), f.Database(), day, owner);
  QObject::connect(view.get(), &QObject::destroyed, owner, &QObject::deleteLater);
  return view;
}

BRINDALE_SHOT("week_view",
              [](ShotFixture& f) -> std::unique_ptr<QWidget> { return MakeView<WeekWindow>(f, kCrowdedDay); });
BRINDALE_SHOT("week_view_empty",
              [](ShotFixture& f) -> std::unique_ptr<QWidget> { return MakeView<WeekWindow>(f, kEmptyDay); });
BRINDALE_SHOT("day_view",
              [](ShotFixture& f) -> std::unique_ptr<QWidget> { return MakeView<DayWindow>(f, kCrowdedDay); });
BRINDALE_SHOT("day_view_list", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto view = MakeView<DayWindow>(f, kCrowdedDay);
  view->Day().ToggleSpecialList();
  return view;
});
BRINDALE_SHOT("day_view_empty",
              [](ShotFixture& f) -> std::unique_ptr<QWidget> { return MakeView<DayWindow>(f, kEmptyDay); });
// The picture is named where the installed package keeps it: the gallery's
// throw-away install has another folder on every run, and the manual's
// pictures must not change from build to build.
BRINDALE_SHOT("day_picture", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::DayPictureWindow>(
      f.Context(), f.settings(),
      calendarview::BackgroundPicture{QStringLiteral("/usr/lib/brindale/skin/backgrounds/june.jpg"), 160});
});

}  // namespace
}  // namespace brindale::shots
