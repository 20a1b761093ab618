// brindale-cli add-alarm, alarms, add-reminder, reminders: the new-alarm and
// new-reminder windows for people who script their calendar. The windows'
// own rules decide (alarms::SaveNewAlarm, alarms::SaveNewReminder), so a
// refusal here reads exactly as the window's message.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli_dates.h"
#include "cli_user_command.h"
#include "core/alarms/alarm_rows.h"
#include "core/alarms/mail_settings.h"
#include "core/alarms/new_alarm.h"
#include "core/alarms/new_reminder.h"
#include "core/alarms/reminder_rows.h"
#include "core/alarms/sound_library.h"
#include "core/calendar/calendar_text.h"
#include "core/settings/program_settings.h"

namespace brindale::cli {
namespace {

// Synopses appear in usage errors and, through the registrations at the end, in the help text.
constexpr char kAddAlarmSynopsis[] =
    "add-alarm --user NAME --when \"YYYY-MM-DD HH:MM\" --subject TEXT [--text TEXT] [--sound NAME] [--install DIR]";
constexpr char kAlarmsSynopsis[] = "alarms --user NAME [--json] [--install DIR]";
constexpr char kAddReminderSynopsis[] =
    "add-reminder --user NAME --when \"YYYY-MM-DD HH:MM\" --to ADDRS --subject TEXT [--details TEXT] "
    "[--event NAME] [--send now,90d,60d,30d,7d,24h,12h,6h,3h,2h,1h,at] [--install DIR]";
constexpr char kRemindersSynopsis[] = "reminders --user NAME [--json] [--install DIR]";

// --when, checked as every subcommand checks a time; nothing once told.
std::optional<QDateTime> TakeWhen(UserCommand& command, const QString& text, int& status) {
  // ParseMinute gives an invalid value for text not in the "YYYY-MM-DD HH:MM" form.
  const QDateTime when = ParseMinute(text);
  if (!when.isValid()) {
    status = command.UsageError(QStringLiteral("bad time \"%1\" (YYYY-MM-DD HH:MM)").arg(text));
    return std::nullopt;
  }
  // A well-formed time can still fall outside the years the views cover; OutsideViewYears then
  // supplies the message.
  if (const auto outside = OutsideViewYears(text, when.date())) {
    status = command.UsageError(*outside);
    return std::nullopt;
  }
  return when;
}

// The new alarm window's first sound, a library sound by name, or any
// playable wave file by its full path.
Result<QString> SoundOf(const InstallPaths& paths, const QString& user, const std::optional<QString>& wanted) {
  const std::vector<alarms::SoundChoice> choices = alarms::AlarmSoundChoices(paths, user);
  // Without --sound, the first choice's stored value is used, or an empty string when there are no
  // choices.
  if (!wanted) return choices.empty() ? QString() : choices.front().stored;
  // Shown names are matched exactly, letter case included, before the text is tried as a file. So
  // a library name wins over a file of the same name in the current folder.
  for (const alarms::SoundChoice& choice : choices)
    if (choice.shown == *wanted) return choice.stored;
  const QFileInfo file(*wanted);
  if (!file.isFile()) return MakeError(kCliFailure, QStringLiteral("there is no alarm sound \"%1\"").arg(*wanted));
  if (const auto refusal = alarms::RefuseUnplayable(file.absoluteFilePath()))
    return MakeError(kCliFailure, refusal->text);
  // Stored as an absolute path, so a relative --sound is taken from the current folder.
  return file.absoluteFilePath();
}

// The alarm clock delivers what was saved: the main program starts it from
// now on, as after a save in its windows.
void AskForAlarmClock() { ProgramSettings().SetBool(QLatin1String(settings_keys::kTocsin), true); }

int RunAddAlarm(CliContext& context) {
  UserCommand command(context, "add-alarm", kAddAlarmSynopsis);
  const auto whenText = command.args().Take(QStringLiteral("when"));
  const auto subject = command.args().Take(QStringLiteral("subject"));
  const auto text = command.args().Take(QStringLiteral("text"));
  const auto sound = command.args().Take(QStringLiteral("sound"));
  // Every option is taken first, so CheckShape sees only leftovers.
  if (auto bad = command.CheckShape()) return *bad;
  if (!whenText || !subject) return command.UsageError(QStringLiteral("--when and --subject are required"));
  int status = 0;
  // On a rejected time, `status` carries the usage error's exit code back.
  const auto when = TakeWhen(command, *whenText, status);
  if (!when) return status;
  // The time is checked before this, so a bad --when never opens the database.
  auto db = command.Open(true);
  if (!db) return kCliFailure;
  // Resolved after Open because it needs the install paths and the user's listed spelling.
  const Result<QString> stored = SoundOf(command.paths(), command.user(), sound);
  if (!stored) return command.Fail(stored.error().message);
  alarms::NewAlarm alarm;
  alarm.time = calendar::ClockTimeOf(when->date(), when->time());
  alarm.subject = *subject;
  alarm.details = text.value_or(QString());
  alarm.sound = *stored;
  const SaveOutcome saved = alarms::SaveNewAlarm(*db, alarm, command.user());
  if (saved.refusal) return command.Fail(saved.refusal->text);
  // Reached only when the save went through.
  AskForAlarmClock();
  // One line per saved id, each with the requested time: "12\t2025-03-01 09:30" (id, tab, time).
  for (int id : saved.ids) command.out() << id << '\t' << MinuteText(*when) << '\n';
  return 0;
}

// A null sound becomes JSON null rather than an empty string.
QJsonObject AlarmJson(const alarms::AlarmRow& a) {
  return {{"id", a.alarmID},
          {"series", a.baseID},
          {"user", a.user},
          {"time", MinuteText(a.deliverTime)},
          {"subject", a.subject},
          {"text", a.details},
          {"sound", a.alarmSound.isNull() ? QJsonValue() : QJsonValue(a.alarmSound)},
          {"delivered", a.delivered}};
}

QJsonObject ReminderJson(const alarms::ReminderRow& r) {
  return {{"id", r.reminderID},
          {"series", r.baseID},
          {"user", r.user},
          {"time", MinuteText(r.deliverTime)},
          {"event", r.eventName},
          {"eventTime", MinuteText(r.eventTime)},
          {"subject", r.subject},
          {"details", r.details},
          {"to", QJsonArray::fromStringList(r.recipients.split(u',', Qt::SkipEmptyParts))},
          {"sent", r.sent}};
}

// alarms and reminders: every row in time order, as lines or JSON.
template <typename Row>
int RunList(CliContext& context, const char* name, const char* synopsis,
            Result<std::vector<Row>> (*all)(storage::Database&), QJsonObject (*json)(const Row&),
            QString (*line)(const Row&)) {
  UserCommand command(context, name, synopsis);
  // Taken before CheckShape, which would otherwise report --json as unexpected.
  const bool asJson = command.args().TakeFlag(QStringLiteral("json"));
  if (auto bad = command.CheckShape()) return *bad;
  // Listing never writes, so the database opens read-only.
  auto db = command.Open(false);
  if (!db) return kCliFailure;
  const auto rows = all(*db);
  // A failed read prints its message and prints no rows.
  if (!rows) return command.Fail(rows.error().message);
  if (asJson) {
    QJsonArray list;
    for (const Row& row : *rows) list.append(json(row));
    command.out() << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
    return 0;
  }
  // One line per row, in the order `all` returned them.
  for (const Row& row : *rows) command.out() << line(row) << '\n';
  return 0;
}

QString AlarmLine(const alarms::AlarmRow& a) {
  // Time, tab, subject; user text goes through calendar::TerminalLine like every printed field.
  return MinuteText(a.deliverTime) + u'\t' + calendar::TerminalLine(a.subject);
}

QString ReminderLine(const alarms::ReminderRow& r) {
  // Four tab-separated fields, so a script can split on tabs.
  return MinuteText(r.deliverTime) + u'\t' + calendar::TerminalLine(r.eventName) + u'\t' +
         calendar::TerminalLine(r.subject) + u'\t' + calendar::TerminalLine(r.recipients);
}

int RunAlarms(CliContext& context) {
  return RunList<alarms::AlarmRow>(context, "alarms", kAlarmsSynopsis, alarms::AllAlarms, AlarmJson, AlarmLine);
}

int RunReminders(CliContext& context) {
  return RunList<alarms::ReminderRow>(context, "reminders", kRemindersSynopsis, alarms::AllReminders, ReminderJson,
                                      ReminderLine);
}

// --send's words: "now", days ("7d") or hours ("24h") before the event, "at"
// the event; each one of the window's send times.
std::optional<std::vector<int>> SendTimesOf(const QString& list) {
  // The result holds indexes into this list, not hours.
  const auto& choices = alarms::SendTimeChoices();
  std::vector<int> picked;
  for (const QString& word : list.split(u',', Qt::SkipEmptyParts)) {
    // Spaces and letter case are ignored, so " 7D" reads as "7d".
    const QString w = word.trimmed().toLower();
    std::optional<int> found;
    for (int i = 0; i < int(choices.size()); ++i) {
      const alarms::SendTimeChoice& c = choices[size_t(i)];
      // "now" and "at" match their own choices; other words match hours, or whole days when the
      // hours divide by 24. For example, the 168-hour choice matches "168h" or "7d", and 24 hours
      // matches "24h" or "1d".
      const bool match = c.now ? w == QStringLiteral("now")
                         : c.hoursBefore == 0
                             ? w == QStringLiteral("at")
                             : w == QString::number(c.hoursBefore) + u'h' ||
                                   (c.hoursBefore % 24 == 0 && w == QString::number(c.hoursBefore / 24) + u'd');
      // The search does not stop at a match, so if two choices matched, the later index would be
      // kept.
      if (match) found = i;
    }
    // One unknown word rejects the whole list.
    if (!found) return std::nullopt;
    picked.push_back(*found);
  }
  // A list with no words, such as ",", is refused like a bad word.
  if (picked.empty()) return std::nullopt;
  return picked;
}

int RunAddReminder(CliContext& context) {
  UserCommand command(context, "add-reminder", kAddReminderSynopsis);
  const auto whenText = command.args().Take(QStringLiteral("when"));
  const auto to = command.args().Take(QStringLiteral("to"));
  const auto subject = command.args().Take(QStringLiteral("subject"));
  const auto details = command.args().Take(QStringLiteral("details"));
  const auto eventName = command.args().Take(QStringLiteral("event"));
  const auto send = command.args().Take(QStringLiteral("send"));
  if (auto bad = command.CheckShape()) return *bad;
  if (!whenText || !to || !subject)
    return command.UsageError(QStringLiteral("--when, --to and --subject are required"));
  int status = 0;
  const auto when = TakeWhen(command, *whenText, status);
  if (!when) return status;
  // Without --send, the reminder goes out at the event's time.
  const auto sendTimes = SendTimesOf(send.value_or(QStringLiteral("at")));
  // The usage error lists the words that --send accepts.
  if (!sendTimes)
    return command.UsageError(
        QStringLiteral("--send takes now, 90d, 60d, 30d, 7d, 24h, 12h, 6h, 3h, "
                       "2h, 1h or at, joined by commas"));
  // Typed addresses pass the window's "Add Custom" check, one entry each.
  alarms::RecipientList recipients;
  // Addresses are checked before the database is opened; the first bad one fails the command and
  // is quoted trimmed.
  for (const QString& address : to->split(u',', Qt::SkipEmptyParts)) {
    if (!alarms::LooksLikeAddress(address.trimmed()))
      return command.Fail(alarms::NotAnAddressMessage().text + QStringLiteral(" (\"%1\")").arg(address.trimmed()));
    recipients.Add(address);
  }
  // Opened for writing only after every argument has passed its check.
  auto db = command.Open(true);
  if (!db) return kCliFailure;
  alarms::NewReminder reminder;
  reminder.eventTime = calendar::ClockTimeOf(when->date(), when->time());
  reminder.eventName = eventName.value_or(QString());
  reminder.subject = *subject;
  reminder.details = details.value_or(QString());
  reminder.recipients = recipients.Ticked();
  reminder.sendTimes = *sendTimes;
  // The user's listed spelling is saved with the rows.
  const SaveOutcome saved = alarms::SaveNewReminder(*db, reminder, command.user());
  if (saved.refusal) return command.Fail(saved.refusal->text);
  AskForAlarmClock();
  // Saved all the same, as in the window: a server may be set up before it is due.
  if (const auto mail = alarms::ReadMailSettings(*db); mail && !mail->HasServer())
    command.Warn(alarms::NoMailServerMessage(false).text);
  for (int id : saved.ids) {
    // Each row is read back for its send time; if it cannot be read, the line ends after the tab.
    const auto row = alarms::ReadReminder(*db, id);
    command.out() << id << '\t' << (row ? MinuteText(row->deliverTime) : QString()) << '\n';
  }
  return 0;
}

// Each registration pairs the subcommand's name with help text built from its synopsis, plus the
// function that runs it.
const CliCommandRegistration kAddAlarm{
    {"add-alarm",
     QStringLiteral("%1   saves an alarm as the new-alarm window does; prints its alarmid and time")
         .arg(kAddAlarmSynopsis),
     RunAddAlarm}};
const CliCommandRegistration kAlarms{
    {"alarms", QStringLiteral("%1   every alarm in time order: time, tab, subject").arg(kAlarmsSynopsis), RunAlarms}};
const CliCommandRegistration kAddReminder{
    {"add-reminder",
     QStringLiteral("%1   saves an e-mail reminder as the new-reminder window does, one row per send time still "
                    "ahead (at the event's time unless --send says otherwise); prints each reminderid and send time")
         .arg(kAddReminderSynopsis),
     RunAddReminder}};
const CliCommandRegistration kReminders{
    {"reminders",
     QStringLiteral("%1   every reminder row in time order: send time, event, subject, recipients, tab-separated")
         .arg(kRemindersSynopsis),
     RunReminders}};

}  // namespace
}  // namespace brindale::cli
