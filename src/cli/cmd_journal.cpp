// brindale-cli journal: the journal's entries for people who script their
// diary, as text or JSON.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli_dates.h"
#include "cli_user_command.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/view_years.h"
#include "core/journal/journal_entry.h"
#include "core/storage/database.h"

namespace brindale::cli {
namespace {

// Lists the journal entries of a span of days, or of every year the calendar can show when no span
// is given. The output is either date-and-subject lines or indented JSON. The span is parsed
// before the database is opened for reading. Entries are printed in the order ReadEntriesBetween
// returns them.
constexpr char kSynopsis[] = "journal --user NAME [--from YYYY-MM-DD --to YYYY-MM-DD] [--json] [--install DIR]";

QString DayText(QDate day) { return day.toString(Qt::ISODate); }

// Keys mirror the entry's fields. The date becomes an ISO day and the attachments a JSON array of
// strings.
QJsonObject EntryJson(const journal::JournalEntry& e) {
  return {{"id", e.journalID}, {"date", DayText(e.date)},
          {"event", e.event},  {"subject", e.description},
          {"body", e.body},    {"attachments", QJsonArray::fromStringList(e.attachments)}};
}

int RunJournal(CliContext& context) {
  UserCommand command(context, "journal", kSynopsis);
  const auto fromText = command.args().Take(QStringLiteral("from"));
  const auto toText = command.args().Take(QStringLiteral("to"));
  const bool json = command.args().TakeFlag(QStringLiteral("json"));
  if (auto bad = command.CheckShape()) return *bad;
  // Without a span: every entry the calendar can show.
  const auto parsed = ParseOptionalDaySpan(
      fromText, toText, {QDate(calendar::kFirstViewYear, 1, 1), QDate(calendar::kLastViewYear, 12, 31)});
  // A span that ParseOptionalDaySpan rejects becomes a usage error carrying its message.
  if (const auto* bad = std::get_if<QString>(&parsed)) return command.UsageError(*bad);
  const DaySpan span = std::get<DaySpan>(parsed);
  auto db = command.Open(false);
  if (!db) return kCliFailure;
  auto entries = journal::ReadEntriesBetween(*db, span.from, span.to);
  if (!entries) return command.Fail(entries.error().message);
  if (json) {
    QJsonArray list;
    for (const journal::JournalEntry& e : *entries) list.append(EntryJson(e));
    QJsonObject all{{"entries", list}};
    // The span is echoed only when one was typed. The fallback range is never written, so JSON
    // without "from" means every viewable year.
    if (fromText) {
      all["from"] = *fromText;
      all["to"] = *toText;
    }
    command.out() << QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented));
    return 0;
  }
  // Text form: ISO date, tab, then the subject passed through TerminalLine.
  for (const journal::JournalEntry& e : *entries)
    command.out() << DayText(e.date) << '\t' << calendar::TerminalLine(e.description) << '\n';
  return 0;
}

const CliCommandRegistration kJournal{
    {"journal",
     QStringLiteral("%1   the journal's entries, oldest first, one line each: date, tab, subject").arg(kSynopsis),
     RunJournal}};

}  // namespace
}  // namespace brindale::cli
