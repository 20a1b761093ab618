// The alarm and reminder windows: a new alarm (filled in, and with its date
// picker open), the alarm manager searching and empty, a new reminder with
// recipients and send times, the reminder manager, the address chooser, the
// mail set-up and the window shown while its test message goes out.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>

#include "app/alarms/address_chooser_window.h"
#include "app/alarms/alarm_manager_window.h"
#include "app/alarms/mail_setup_window.h"
#include "app/alarms/mail_test_window.h"
#include "app/alarms/new_alarm_window.h"
#include "app/alarms/new_reminder_window.h"
#include "app/alarms/reminder_manager_window.h"
#include "controls/datewheel/quick_calendar.h"
#include "controls/moviebutton/movie_button.h"
#include "core/alarms/alarm_rows.h"
#include "core/alarms/mail_test.h"
#include "core/alarms/reminder_rows.h"
#include "core/mail/postrider_mail.h"
#include "core/storage/database.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

// Takes the year and month from the program clock, which the fixture pins, so the rows fall in the
// month the windows open on; the day must exist in that month or the date is invalid.
QDateTime Day(int day, int hour, int minute = 0) {
  const QDate today = ProgramClock().Today();
  return QDateTime(QDate(today.year(), today.month(), day), QTime(hour, minute));
}

// A failed statement is only warned about and the shot is still made, so a picture may simply show
// fewer rows.
void Run(ShotFixture& f, const char* sql, const QVariantList& values = {}) {
  if (Status s = f.Database()->Execute(QString::fromLatin1(sql), values); !s)
    qWarning("a gallery row was not written: %s", qPrintable(s.error().message));
}

void FillAlarms(ShotFixture& f) {
  // All shots share one fixture and database, so the table is emptied first and the manager lists
  // exactly these four alarms, whatever earlier shots left behind.
  Run(f, "DELETE FROM tblAlarms");
  const struct {
    int day, hour, minute;
    const char* subject;
    const char* details;
  } alarms[] = {
      {16, 7, 0, "Take the bins out", "Green bin this week, the blue one goes next Monday."},
      {18, 13, 45, "Leave for the dentist", "Dr. Amsel, 2:30 PM. Bring the insurance card."},
      {20, 9, 30, "Call Grandma", "Her 80th is on the 27th: ask about the party, the dentist can wait."},
      {25, 18, 0, "Choir practice", "St. Mary's hall, bring the new scores."},
  };
  // Every alarm gets the fixture user and the same sound, and its time falls on the given day of
  // the pinned month.
  for (const auto& a : alarms) {
    alarms::AlarmRow row;
    row.user = f.user();
    row.subject = QString::fromUtf8(a.subject);
    row.details = QString::fromUtf8(a.details);
    row.deliverTime = Day(a.day, a.hour, a.minute);
    row.alarmSound = QStringLiteral("Chimes.wav");
    (void)alarms::AddAlarm(*f.Database(), row);
  }
}

// Shared by the searching and the empty manager shots, so both are built with the same arguments.
std::unique_ptr<app::AlarmManagerWindow> AlarmManager(ShotFixture& f) {
  return std::make_unique<app::AlarmManagerWindow>(f.Context(), *f.Database(), f.user(), f.settings());
}

BRINDALE_SHOT("alarm_manager", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  FillAlarms(f);
  auto window = AlarmManager(f);
  // The box text and Populate get the same word, so what the search box shows and what the list
  // shows agree.
  window->findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(QStringLiteral("dentist"));
  window->Populate(QStringLiteral("dentist"));
  return window;
});

BRINDALE_SHOT("alarm_manager_empty", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  // Leaves the table with no alarms, so this shot shows the manager with nothing to list.
  Run(f, "DELETE FROM tblAlarms");
  auto window = AlarmManager(f);
  window->Populate({});
  return window;
});

std::unique_ptr<app::NewAlarmWindow> NewAlarm(ShotFixture& f) {
  return std::make_unique<app::NewAlarmWindow>(f.Context(), *f.Database(), f.user(), f.settings());
}

BRINDALE_SHOT("new_alarm", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = NewAlarm(f);
  // Entries are picked by their shown text; when no entry matches, a non-editable combo box keeps
  // its current entry and the picture shows that instead.
  window->findChild<QComboBox*>(QStringLiteral("cmbHour"))->setCurrentText(QStringLiteral("7"));
  window->findChild<QComboBox*>(QStringLiteral("cmbMinutes"))->setCurrentText(QStringLiteral("30"));
  window->findChild<QComboBox*>(QStringLiteral("cmbAMPM"))->setCurrentText(QStringLiteral("PM"));
  window->findChild<QComboBox*>(QStringLiteral("cmbRepeat"))->setCurrentText(QStringLiteral("Daily"));
  window->findChild<QLineEdit*>(QStringLiteral("txtRepeat"))->setText(QStringLiteral("6"));
  window->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("Evening pills"));
  window->findChild<QPlainTextEdit*>(QStringLiteral("rtbDetails"))
      ->setPlainText(QStringLiteral("One blue, one white, with a glass of water."));
  window->findChild<QComboBox*>(QStringLiteral("cmbSounds"))->setCurrentText(QStringLiteral("Gentle Rise.wav"));
  return window;
});

BRINDALE_SHOT("new_alarm_date", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = NewAlarm(f);
  // Shown before the click, so the date picker opens over a laid-out, visible window.
  window->show();
  window->findChild<moviebutton::MovieButton*>(QStringLiteral("cmdChoose"))->Click();
  return window;
});

BRINDALE_SHOT("new_reminder", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  // The last argument stands in for the address chooser and returns two addresses joined by a
  // comma; the mail settings give a sender and a subject.
  auto window = std::make_unique<app::NewReminderWindow>(
      f.Context(), *f.Database(), f.user(), f.settings(),
      alarms::MailSettings{QStringLiteral("sample@home.example"), {}, {}, QStringLiteral("Brindale Reminder"), {}, {}},
      [] { return QStringLiteral("grandma@family.example,uncle.joe@family.example"); });
  auto* picker = window->findChild<datewheel::QuickCalendar*>(QStringLiteral("datePicker"));
  // SetDate only moves the picker; emitting DayClicked makes the window take the day as if it had
  // been clicked.
  picker->SetDate(Day(27, 15).date());
  emit picker->DayClicked();
  window->findChild<QComboBox*>(QStringLiteral("cmbHour"))->setCurrentText(QStringLiteral("3"));
  window->findChild<QComboBox*>(QStringLiteral("cmbAMPM"))->setCurrentText(QStringLiteral("PM"));
  window->findChild<QLineEdit*>(QStringLiteral("txtDesc"))->setText(QStringLiteral("Grandma's 80th"));
  window->findChild<QPlainTextEdit*>(QStringLiteral("rtbDetails"))
      ->setPlainText(QStringLiteral("At the Riverside Inn. Cake from Meyer's, flowers from the market."));
  // Clicking the address button goes through the lambda given to the constructor, so its addresses
  // arrive without any chooser window opening.
  window->findChild<moviebutton::MovieButton*>(QStringLiteral("cmdAddressBook"))->Click();
  QAbstractItemModel* times = window->findChild<QListView*>(QStringLiteral("lstTimes"))->model();
  // Ticks rows 4, 5 and 11 through the model's check state, so the list must have at least 12
  // rows.
  for (int row : {4, 5, 11}) times->setData(times->index(row, 0), Qt::Checked, Qt::CheckStateRole);
  return window;
});

BRINDALE_SHOT("reminder_manager", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  // Emptied first, so only the two events added below appear in the manager.
  Run(f, "DELETE FROM tblReminders");
  alarms::ReminderRow row;
  row.user = f.user();
  row.eventName = QStringLiteral("Grandma's 80th");
  row.subject = QStringLiteral("Brindale Reminder");
  row.details = QStringLiteral("At the Riverside Inn. Cake from Meyer's, flowers from the market.");
  row.eventTime = Day(27, 15);
  row.recipients = QStringLiteral("sample@home.example,grandma@family.example");
  (void)alarms::AddReminders(*f.Database(), row, {Day(20, 15), Day(26, 15), Day(27, 15)});
  row.eventName = QStringLiteral("Book club");
  row.details = QStringLiteral("Chapter 7 to 12.");
  row.eventTime = Day(24, 19);
  (void)alarms::AddReminders(*f.Database(), row, {Day(23, 19)});
  // Static, so the record set still exists after this lambda returns while the window made from it
  // is in use; each run reopens the table into it.
  static storage::RecordSet settingsRow;
  settingsRow = *f.Database()->OpenTable(QStringLiteral("tblUserSettings"));
  auto window =
      std::make_unique<app::ReminderManagerWindow>(f.Context(), *f.Database(), f.user(), f.settings(), settingsRow);
  window->Populate({});
  return window;
});

BRINDALE_SHOT("address_chooser", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  // Only rows with an email are removed, so the fixture birthday row, which has none, survives for
  // later shots.
  Run(f, "DELETE FROM tblAddresses WHERE email IS NOT NULL");
  // One contact carries two addresses separated by a slash, so the chooser shows a name with more
  // than one address.
  for (auto [display, email] : {std::pair{"Grandma", "grandma@family.example"},
                                {"Uncle Joe", "uncle.joe@family.example/joe@work.example"},
                                {"Dr. Amsel", "reception@amsel-dental.example"},
                                {"Mia Novak", "mia.novak@choir.example"}})
    Run(f, "INSERT INTO tblAddresses (display, email) VALUES (?, ?)",
        {QString::fromUtf8(display), QString::fromUtf8(email)});
  auto window = std::make_unique<app::AddressChooserWindow>(f.Context(), *f.Database());
  auto* list = window->findChild<QListView*>(QStringLiteral("lstNames"));
  // Ticks the second row of the list through its check state, as a click on its box would.
  list->model()->setData(list->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
  return window;
});

BRINDALE_SHOT("mail_setup", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  static storage::RecordSet settingsRow;
  settingsRow = *f.Database()->OpenTable(QStringLiteral("tblUserSettings"));
  // Made with new and no parent because the window takes it at construction; parenting it
  // afterwards makes the window delete it.
  auto* mail = new mail::PostriderMail;
  auto window = std::make_unique<app::MailSetupWindow>(f.Context(), settingsRow, f.user(), *mail);
  mail->setParent(window.get());  // it lives as long as the window
  const auto set = [&](const char* box, const char* text) {
    window->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromUtf8(text));
  };
  set("txtEmail", "sample@home.example");
  set("txtServer", "smtp.mail-provider.example:587");
  set("txtUserName", "sample@home.example");
  // Picked by shown text, like the other combo boxes.
  window->findChild<QComboBox*>(QStringLiteral("cmbSecurity"))->setCurrentText(QStringLiteral("STARTTLS"));
  return window;
});

BRINDALE_SHOT("mail_test", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto* mail = new mail::PostriderMail;
  mail->SetSMTPHost(QStringLiteral("127.0.0.1"));
  mail->SetSMTPPort(1);  // nothing listens: the log shows the attempt
  auto window = std::make_unique<app::MailTestWindow>(f.Context(), *mail);
  mail->setParent(window.get());
  // Sent only after the window has been built around the mail object and that object parented to
  // it.
  mail->SendMessage(alarms::TestMessage(QStringLiteral("sample@home.example"), QStringLiteral("sample@home.example"),
                                        alarms::kTestSubject));
  return window;
});

}  // namespace
}  // namespace brindale::shots
