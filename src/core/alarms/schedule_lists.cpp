/*
 * Builds the two ListKind descriptions that drive the shared list manager for alarms and for
 * reminders: titles, column headings, messages, and the functions that find rows, read a row's
 * details and delete one. FindAs and DetailsOf adapt the row-level store functions to the
 * std::function shapes ListKind holds, turning found items into text rows and full rows into their
 * details text. Each kind is built once, on first request, and handed out by const reference.
 */
#include "core/alarms/schedule_lists.h"

#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/alarms/shown_time.h"

namespace brindale::alarms {
namespace {

// An information box with a single OK button, used here for the no-match notice.
UserMessage Told(const QString& text, const QString& title) {
  return {text, UserMessage::Icon::Information, title, UserMessage::Buttons::Ok, {}};
}

// Delete confirmations are built by YesNoQuestion with the critical icon.
UserMessage DeleteQuestion(const QString& text, const QString& title) {
  return YesNoQuestion(text, title, UserMessage::Icon::Critical);
}

// The found items as the list's rows, each with its cells.
template <typename Cells>
std::function<Result<std::vector<ListRow>>(storage::Database&, const QString&)> FindAs(
    Result<std::vector<ListedItem>> (*find)(storage::Database&, const QString&), Cells cells) {
  // The find function and the cell builder are captured by value, so the returned function does
  // not depend on this call's arguments; a find error passes through, otherwise each item becomes
  // a row keyed by its id with the cells in column order.
  return [find, cells](storage::Database& db, const QString& query) -> Result<std::vector<ListRow>> {
    auto items = find(db, query);
    if (!items) return items.error();
    std::vector<ListRow> rows;
    rows.reserve(items->size());
    for (const ListedItem& item : *items) rows.push_back(TextRow(item.id, cells(item)));
    return rows;
  };
}

// `read` can be any callable giving a Result of a row with a details field, such as ReadAlarm or
// ReadReminder; only the details text is kept.
template <typename Read>
std::function<Result<QString>(storage::Database&, int)> DetailsOf(Read read) {
  return [read](storage::Database& db, int id) -> Result<QString> {
    auto row = read(db, id);
    if (!row) return row.error();
    return row->details;
  };
}

ListKind MakeAlarmKind() {
  ListKind kind;
  kind.loadTitle = QStringLiteral("Alarm Manager");
  kind.allTitle = QStringLiteral("Showing All Alarms");
  kind.containingPrefix = QStringLiteral("Alarms Containing ");
  kind.columns = {QStringLiteral("Alarm Time"), QStringLiteral("Subject")};
  kind.previewLabel = QStringLiteral("Alarm Preview Area -- Here you can see the text for the selected alarm");
  kind.texts.emptyText =
      QStringLiteral("You don't have any alarms scheduled yet!  Click the 'Create' button to create your first Alarm.");
  kind.texts.noMatch = Told(QStringLiteral("No Alarms Matched That Search!"), QStringLiteral("No Alarms Match!"));
  kind.deleteQuestion =
      DeleteQuestion(QStringLiteral("Are you sure you want to delete this alarm?"), QStringLiteral("Delete Alarm?"));
  // The cells must match `columns` above in count and order: shown delivery time, then subject.
  kind.find = FindAs(FindAlarms, [](const ListedItem& item) {
    return QStringList{ShownTime(item.deliverTime), item.subject};
  });
  kind.details = DetailsOf(ReadAlarm);
  kind.erase = DeleteAlarm;
  return kind;
}

ListKind MakeReminderKind() {
  ListKind kind;
  kind.loadTitle = QStringLiteral("Reminder Manager");
  kind.allTitle = QStringLiteral("Showing All Reminders");
  kind.containingPrefix = QStringLiteral("Reminders Containing ");
  kind.columns = {QStringLiteral("Reminder Time"), QStringLiteral("Event Title"), QStringLiteral("Subject")};
  kind.previewLabel = QStringLiteral("Reminder Details Preview Area (Details of the selected alarm)");
  kind.texts.emptyText = QStringLiteral(
      "You don't have any email reminders scheduled yet!  Click the 'Create' button to create your first reminder.");
  kind.texts.noMatch = Told(QStringLiteral("No Reminders Matched That Search!"), QStringLiteral("No Reminders Match!"));
  kind.deleteQuestion = DeleteQuestion(QStringLiteral("Are you sure you want to delete this reminder?"),
                                       QStringLiteral("Delete Reminder?"));
  // Only the reminder kind sets these two options; the alarm kind leaves them as ListKind sets
  // them.
  kind.remembersSearchText = true;
  kind.createMarksMonth = true;
  // Three cells for the three columns: shown delivery time, event name, subject.
  kind.find = FindAs(FindReminders, [](const ListedItem& item) {
    return QStringList{ShownTime(item.deliverTime), item.eventName, item.subject};
  });
  kind.details = DetailsOf(ReadReminder);
  kind.erase = DeleteReminder;
  return kind;
}

}  // namespace

// A function-local static is built on the first call, with its initialization done once even
// across threads, and the same object is returned afterwards, so the reference stays valid for the
// rest of the program.
const ListKind& AlarmManagerKind() {
  static const ListKind kind = MakeAlarmKind();
  return kind;
}

const ListKind& ReminderManagerKind() {
  static const ListKind kind = MakeReminderKind();
  return kind;
}

}  // namespace brindale::alarms
