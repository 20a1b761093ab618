// brindale-cli add-event, events, delete-event: the event editor for people
// who script their calendar. The editor's own rules decide (events::
// EventEditor), so a refusal here reads exactly as the window's message.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "cli_args.h"
#include "cli_command.h"
#include "cli_dates.h"
#include "cli_install.h"
#include "cli_report.h"
#include "cli_user_command.h"
#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/events/event_editor.h"
#include "core/events/event_icons.h"
#include "core/events/event_listing.h"
#include "core/storage/database.h"

namespace brindale::cli {
namespace {

// Three commands work on the user's events. add-event fills an EventEditor form the way the window
// would and saves it. events lists the occurrences between two days. delete-event opens one event
// in the editor and deletes it or its series. Each command takes its options, passes CheckShape
// and checks the values as usage errors before it opens the database: for writing on add and
// delete, for reading on the list. Whether a save is accepted is left to the editor's Save.
constexpr int kFailure = kCliFailure;

constexpr char kAddSynopsis[] =
    "add-event --user NAME --type daily|special --when \"YYYY-MM-DD HH:MM\" --subject TEXT [--details TEXT] "
    "[--repeat once|hourly|daily|weekly|monthly|yearly --count N] [--icon FILE] [--install DIR]";
constexpr char kListSynopsis[] = "events --user NAME --from YYYY-MM-DD --to YYYY-MM-DD [--json] [--install DIR]";
constexpr char kDeleteSynopsis[] = "delete-event --user NAME --id N [--series] [--install DIR]";

// The editor's repeat list, by its own words or a short name.
std::optional<QString> RepeatText(const QString& kind) {
  const QString wanted = kind.trimmed().toLower();
  // "once" maps to the first entry of the editor's list, whatever that entry's wording.
  if (wanted == QStringLiteral("once")) return events::RepeatTexts().first();
  // Any other word must equal one entry's text, ignoring case and surrounding spaces. The entry's
  // own spelling is returned, so the form gets the list's exact text.
  for (const QString& text : events::RepeatTexts())
    if (text.toLower() == wanted) return text;
  // An unknown word gives nothing, which add-event turns into a usage error listing the accepted
  // words.
  return std::nullopt;
}

// The icon list's text for --icon: a name in the icons folder as it is, any
// other picture by its full path. Nothing when there is no such picture.
std::optional<QString> IconText(const InstallPaths& paths, const QString& icon) {
  // A bare name with no slash is kept as written only when that file exists in the icons folder.
  // The name is appended directly to IconsFolder() to look it up.
  if (!icon.contains(u'/') && QFileInfo(paths.IconsFolder() + icon).isFile()) return icon;
  // Otherwise the text is tried as a picture path, and this includes a bare name missing from the
  // folder. A relative path is made absolute against the current directory.
  if (!events::IsPictureFile(icon)) return std::nullopt;
  return QFileInfo(icon).absoluteFilePath();
}

int RunAddEvent(CliContext& context) {
  UserCommand command(context, "add-event", kAddSynopsis);
  const auto type = command.args().Take(QStringLiteral("type"));
  const auto whenText = command.args().Take(QStringLiteral("when"));
  const auto subject = command.args().Take(QStringLiteral("subject"));
  const auto details = command.args().Take(QStringLiteral("details"));
  const auto repeat = command.args().Take(QStringLiteral("repeat"));
  const auto count = command.args().Take(QStringLiteral("count"));
  const auto icon = command.args().Take(QStringLiteral("icon"));
  if (auto bad = command.CheckShape()) return *bad;
  // Only type, when and subject are required. Details, repeat, count and icon get defaults below.
  if (!type || !whenText || !subject)
    return command.UsageError(QStringLiteral("--type, --when and --subject are required"));
  if (*type != QStringLiteral("daily") && *type != QStringLiteral("special"))
    return command.UsageError(QStringLiteral("--type takes daily or special"));
  const bool special = *type == QStringLiteral("special");
  // --icon on a daily event is refused before the time is even parsed.
  if (icon && !special) return command.UsageError(QStringLiteral("--icon is for special events"));
  const QDateTime when = ParseMinute(*whenText);
  if (!when.isValid()) return command.UsageError(QStringLiteral("bad time \"%1\" (YYYY-MM-DD HH:MM)").arg(*whenText));
  // A well-formed time outside the years the calendar shows is still a usage error, and
  // OutsideViewYears supplies its message.
  if (const auto outside = OutsideViewYears(*whenText, when.date())) return command.UsageError(*outside);
  // A missing --repeat counts as once.
  const std::optional<QString> repeatText = RepeatText(repeat.value_or(QStringLiteral("once")));
  if (!repeatText)
    return command.UsageError(QStringLiteral("--repeat takes once, hourly, daily, weekly, monthly or yearly"));

  // Every check that needs no database comes before this writing open, so a usage error leaves the
  // database unopened.
  auto db = command.Open(true);
  if (!db) return kFailure;
  events::EventEditor editor(*db);
  // CreateNewEvent seeds the form with the editor's defaults for that day. The lines below
  // override only what the command supplies: time, subject, details, repeat and count.
  editor.CreateNewEvent(when.date());
  events::EventForm form = editor.form();
  events::SetFormTime(form, when.time());
  form.keywords = *subject;
  form.details = details.value_or(QString());
  form.repeat = *repeatText;
  // Count stays text, as the form holds it, and a missing --count becomes "0". Judging the number
  // is left to the editor's Save.
  form.count = count.value_or(QStringLiteral("0"));
  if (special) {
    form.kind = calendar::EventKind::Special;
    // The editor's list starts at the first picture of the icons folder.
    const std::optional<QString> chosen =
        icon ? IconText(command.paths(), *icon) : std::optional(events::IconFiles(command.paths()).value(0));
    // This is reached only with --icon, since the default branch always holds a value, so *icon is
    // set here.
    if (!chosen) return command.Fail(QStringLiteral("there is no picture file \"%1\"").arg(*icon));
    form.icon = *chosen;
  }
  const SaveOutcome saved = editor.Save(form);
  // When saved() is false, refusal carries the editor's reason, and that text becomes the failure
  // message.
  if (!saved.saved()) return command.Fail(saved.refusal->text);
  // One line is printed for each new EventID, several when repeats were saved. Each row is read
  // back so the printed time is the stored one. A row that cannot be read still prints its id,
  // with an empty time.
  for (int id : saved.ids) {
    const Result<calendar::EventRecord> row = calendar::OpenEventByID(*db, id);
    command.out() << id << '\t' << (row ? MinuteText(row->when) : QString()) << '\n';
  }
  return 0;
}

// Daily and special events share the first keys. A special event adds its icon, and any other type
// adds its two colours instead.
QJsonObject EventJson(const calendar::EventRecord& e) {
  QJsonObject o{
      {"id", e.eventID},          {"series", e.baseID},   {"type", e.type},           {"time", MinuteText(e.when)},
      {"subject", e.description}, {"details", e.details}, {"shown", e.showOnCalendar}};
  if (e.type == calendar::kSpecialType) {
    o["icon"] = e.icon;
  } else {
    o["foreColor"] = e.foreColor;
    o["backColor"] = e.backColor;
  }
  return o;
}

int RunEvents(CliContext& context) {
  UserCommand command(context, "events", kListSynopsis);
  const auto fromText = command.args().Take(QStringLiteral("from"));
  const auto toText = command.args().Take(QStringLiteral("to"));
  const bool json = command.args().TakeFlag(QStringLiteral("json"));
  if (auto bad = command.CheckShape()) return *bad;
  if (!fromText || !toText) return command.UsageError(QStringLiteral("--from and --to are required"));
  // ParseDaySpan returns either the span or a message, and a message becomes a usage error.
  const auto span = ParseDaySpan(*fromText, *toText);
  if (const auto* bad = std::get_if<QString>(&span)) return command.UsageError(*bad);
  auto db = command.Open(false);
  if (!db) return kFailure;
  auto rows = events::ReadEventsBetween(*db, std::get<DaySpan>(span).from, std::get<DaySpan>(span).to);
  if (!rows) return command.Fail(rows.error().message);
  if (json) {
    QJsonArray list;
    for (const calendar::EventRecord& e : *rows) list.append(EventJson(e));
    // The JSON echoes --from and --to as typed, not the parsed days.
    const QJsonObject all{{"from", *fromText}, {"to", *toText}, {"events", list}};
    command.out() << QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented));
    return 0;
  }
  for (const calendar::EventRecord& e : *rows)
    command.out() << MinuteText(e.when) << '\t' << calendar::TerminalLine(e.description) << '\n';
  return 0;
}

int RunDeleteEvent(CliContext& context) {
  UserCommand command(context, "delete-event", kDeleteSynopsis);
  const auto idText = command.args().Take(QStringLiteral("id"));
  const bool series = command.args().TakeFlag(QStringLiteral("series"));
  if (auto bad = command.CheckShape()) return *bad;
  if (!idText) return command.UsageError(QStringLiteral("--id N is required"));
  bool ok = false;
  const int id = idText->toInt(&ok);
  // Zero, negative numbers and text that toInt cannot read, such as "12a", are all usage errors.
  if (!ok || id <= 0) return command.UsageError(QStringLiteral("bad event id \"%1\"").arg(*idText));
  auto db = command.Open(true);
  if (!db) return kFailure;
  events::EventEditor editor(*db);
  // Any failure to open the id is reported as a missing event, whatever the editor's own message
  // was.
  if (Status s = editor.OpenEventByID(id); !s) return command.Fail(QStringLiteral("there is no event %1").arg(id));
  // The --series flag decides whether the editor deletes this event alone or every occurrence of
  // its series.
  if (Status s = editor.Delete(series); !s) return command.Fail(s.error().message);
  // The count comes from the database after the delete, not from the editor.
  const int deleted = db->ChangedRows();
  command.out() << "Deleted " << deleted << (deleted == 1 ? " event" : " events") << '\n';
  return 0;
}

const CliCommandRegistration kAddEvent{
    {"add-event",
     QStringLiteral("%1   saves an event (and its repeats) as the event editor does; prints each new EventID "
                    "and time")
         .arg(kAddSynopsis),
     RunAddEvent}};
const CliCommandRegistration kEvents{
    {"events",
     QStringLiteral("%1   every event occurrence from one day to the other, one line each: time, tab, subject")
         .arg(kListSynopsis),
     RunEvents}};
const CliCommandRegistration kDeleteEvent{
    {"delete-event",
     QStringLiteral("%1   deletes the event, or with --series every occurrence of its series").arg(kDeleteSynopsis),
     RunDeleteEvent}};

}  // namespace
}  // namespace brindale::cli
