// The event editor (a new event, its date picker open, an occurrence of a
// weekly series, a special event with its icon) and the holiday manager with
// a holiday hidden.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeView>

#include "app/events/event_editor_window.h"
#include "app/events/holiday_manager_window.h"
#include "controls/moviebutton/movie_button.h"
#include "core/events/event_editor.h"
#include "core/storage/database.h"
#include "core/util/clock.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

using app::EventEditorWindow;

// Every editor shot builds its window with the same arguments here.
std::unique_ptr<EventEditorWindow> MakeEditor(ShotFixture& f) {
  return std::make_unique<EventEditorWindow>(f.Context(), *f.Database(), f.settings());
}

// A new event saved through the editor's rules; its first EventID.
int SaveEvent(ShotFixture& f, events::EventForm form) {
  // Returns 0 when Save gives no ids; callers then pass that 0 straight on to OpenEventByID.
  events::EventEditor editor(*f.Database());
  const SaveOutcome saved = editor.Save(form);
  return saved.ids.empty() ? 0 : saved.ids.front();
}

events::EventForm Form(int day, const QString& keywords) {
  events::EventForm form;
  const QDate today = ProgramClock().Today();
  // The day must exist in the pinned month or the form's date is invalid.
  form.date = QDate(today.year(), today.month(), day);
  form.keywords = keywords;
  return form;
}

BRINDALE_SHOT("event_editor_new", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = MakeEditor(f);
  window->findChild<QComboBox*>(QStringLiteral("cmbHour"))->setCurrentText(QStringLiteral("7"));
  window->findChild<QComboBox*>(QStringLiteral("cmbMinutes"))->setCurrentText(QStringLiteral("30"));
  window->findChild<QComboBox*>(QStringLiteral("cmbAMPM"))->setCurrentText(QStringLiteral("PM"));
  window->findChild<QComboBox*>(QStringLiteral("cmbRepeat"))->setCurrentText(QStringLiteral("Weekly"));
  window->findChild<QLineEdit*>(QStringLiteral("txtRepeat"))->setText(QStringLiteral("10"));
  window->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("Choir practice"));
  window->findChild<QPlainTextEdit*>(QStringLiteral("rtbDetails"))
      ->setPlainText(QStringLiteral("St. Mary's hall, bring the new scores."));
  return window;
});

BRINDALE_SHOT("event_editor_date", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = MakeEditor(f);
  window->show();
  window->findChild<moviebutton::MovieButton*>(QStringLiteral("cmdChoose"))->Click();
  return window;
});

BRINDALE_SHOT("event_editor_series", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  events::EventForm form = Form(3, QStringLiteral("Swimming lesson"));
  form.hour = QStringLiteral("5");
  form.ampm = QStringLiteral("PM");
  form.repeat = QStringLiteral("Weekly");
  form.count = QStringLiteral("5");
  form.customText = true;
  form.textColor = 0x003399;
  form.customHighlight = true;
  form.highlightColor = 0xCCFFFF;
  form.details = QStringLiteral("Towel, goggles, a coin for the locker.");
  // Five weekly occurrences are saved; first + 2 opens the third of them when their EventIDs run
  // on consecutively from first.
  const int first = SaveEvent(f, form);
  auto window = MakeEditor(f);
  (void)window->OpenEventByID(first + 2);
  // Ticked after the event is opened, so whatever the open sets, the picture shows the repeat
  // settings.
  window->findChild<QCheckBox*>(QStringLiteral("chkRepeats"))->setChecked(true);
  return window;
});

BRINDALE_SHOT("event_editor_special", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  events::EventForm form = Form(27, QStringLiteral("Grandma's 80th"));
  // A special event with an icon, opened after saving so the editor shows it as stored.
  form.kind = calendar::EventKind::Special;
  form.icon = QStringLiteral("gift.png");
  form.hour = QStringLiteral("3");
  form.ampm = QStringLiteral("PM");
  auto window = MakeEditor(f);
  (void)window->OpenEventByID(SaveEvent(f, form));
  return window;
});

BRINDALE_SHOT("holiday_manager", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  (void)f.Database()->Execute(
      QStringLiteral("UPDATE tblEvents SET showoncalendar = 0 WHERE type = 'holiday' AND description = ?"),
      {QStringLiteral("St. Patrick's Day")});
  // Opened on the pinned day, so the holiday list is the same on every run.
  auto window = std::make_unique<app::HolidayManagerWindow>(f.Context(), *f.Database(), ProgramClock().Today());
  auto* list = window->findChild<QTreeView*>(QStringLiteral("lstHolidays"));
  // Looks in column 0 for one exact match; if none is found, nothing is selected and the picture
  // shows the list's default selection.
  const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                     QStringLiteral("St. Patrick's Day"), 1, Qt::MatchExactly);
  if (!found.isEmpty()) list->setCurrentIndex(found.first());
  return window;
});

}  // namespace
}  // namespace brindale::shots
