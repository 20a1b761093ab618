/*
 * Holds the decisions shared by the alarm and reminder managers, apart from any widgets. A
 * ManagerKind, built once per kind, carries the texts and the find, cells, details and erase
 * functions. ScheduleManager pairs one kind with a database and keeps the current query between
 * calls. Populate fills the list and keeps or clears that query, Preview reads a row's details and
 * marks the kept query in them, and Delete removes one row; so Preview highlights whatever the
 * last Populate kept.
 */
#include "core/alarms/schedule_manager.h"

#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/alarms/schedule_search.h"
#include "core/alarms/shown_time.h"
#include "core/calendar/calendar_text.h"

namespace brindale::alarms {
namespace {

UserMessage Told(const QString& text, const QString& title) {
  return {text, UserMessage::Icon::Information, title, UserMessage::Buttons::Ok, {}};
}

UserMessage DeleteQuestion(const QString& text, const QString& title) {
  return YesNoQuestion(text, title, UserMessage::Icon::Critical);
}

// Two columns for alarms; `cells` below must give the shown delivery time and subject in that
// order.
ManagerKind MakeAlarmKind() {
  ManagerKind kind;
  kind.loadTitle = QStringLiteral("Alarm Manager");
  kind.allTitle = QStringLiteral("Showing All Alarms");
  kind.containingPrefix = QStringLiteral("Alarms Containing ");
  kind.columns = {QStringLiteral("Alarm Time"), QStringLiteral("Subject")};
  kind.previewLabel = QStringLiteral("Alarm Preview Area -- Here you can see the text for the selected alarm");
  kind.emptyPreview =
      QStringLiteral("You don't have any alarms scheduled yet!  Click the 'Create' button to create your first Alarm.");
  kind.noMatch = Told(QStringLiteral("No Alarms Matched That Search!"), QStringLiteral("No Alarms Match!"));
  kind.deleteQuestion =
      DeleteQuestion(QStringLiteral("Are you sure you want to delete this alarm?"), QStringLiteral("Delete Alarm?"));
  kind.find = FindAlarms;
  kind.cells = [](const ListedItem& item) { return QStringList{ShownTime(item.deliverTime), item.subject}; };
  // Reduces a full alarm row to its details text, passing a read error on.
  kind.details = [](storage::Database& db, int id) -> Result<QString> {
    auto row = ReadAlarm(db, id);
    if (!row) return row.error();
    return row->details;
  };
  kind.erase = DeleteAlarm;
  return kind;
}

ManagerKind MakeReminderKind() {
  ManagerKind kind;
  kind.loadTitle = QStringLiteral("Reminder Manager");
  kind.allTitle = QStringLiteral("Showing All Reminders");
  kind.containingPrefix = QStringLiteral("Reminders Containing ");
  kind.columns = {QStringLiteral("Reminder Time"), QStringLiteral("Event Title"), QStringLiteral("Subject")};
  kind.previewLabel = QStringLiteral("Reminder Details Preview Area (Details of the selected alarm)");
  kind.emptyPreview = QStringLiteral(
      "You don't have any email reminders scheduled yet!  Click the 'Create' button to create your first reminder.");
  kind.noMatch = Told(QStringLiteral("No Reminders Matched That Search!"), QStringLiteral("No Reminders Match!"));
  kind.deleteQuestion = DeleteQuestion(QStringLiteral("Are you sure you want to delete this reminder?"),
                                       QStringLiteral("Delete Reminder?"));
  // Only the reminder kind turns these on; the alarm kind keeps the false defaults that
  // ManagerKind declares.
  kind.remembersSearchText = true;
  kind.createMarksMonth = true;
  kind.find = FindReminders;
  kind.cells = [](const ListedItem& item) {
    return QStringList{ShownTime(item.deliverTime), item.eventName, item.subject};
  };
  kind.details = [](storage::Database& db, int id) -> Result<QString> {
    auto row = ReadReminder(db, id);
    if (!row) return row.error();
    return row->details;
  };
  kind.erase = DeleteReminder;
  return kind;
}

}  // namespace

// Built on the first call and shared afterwards; the reference stays valid for the rest of the
// program, as ScheduleManager's stored reference needs.
const ManagerKind& AlarmManagerKind() {
  static const ManagerKind kind = MakeAlarmKind();
  return kind;
}

const ManagerKind& ReminderManagerKind() {
  static const ManagerKind kind = MakeReminderKind();
  return kind;
}

// Only references are kept, so `kind` and `db` must outlive the manager; the kinds returned by
// AlarmManagerKind and ReminderManagerKind always do.
ScheduleManager::ScheduleManager(const ManagerKind& kind, storage::Database& db) : kind_(kind), db_(db) {}

QString ScheduleManager::LoadCaption() const { return calendar::FrameCaption(kind_.loadTitle); }

Result<ManagerListing> ScheduleManager::Populate(const QString& query) {
  // With remembersSearchText the query is kept already converted by SearchText, and that converted
  // form is what is searched and shown in the caption; otherwise the raw text is kept.
  query_ = kind_.remembersSearchText ? SearchText(query) : query;
  // ListForQuery receives the no-match message and empty text, a finder bound to this kind and
  // database, and a caption maker: an empty query gives "Showing All Alarms", while "lunch" gives
  // "Alarms Containing lunch", each passed through FrameCaption.
  const Result<ManagerListing> listing = ListForQuery<ListedItem>(
      query_, {kind_.noMatch, kind_.emptyPreview}, [this](const QString& q) { return kind_.find(db_, q); },
      [this](const QString& q) {
        return calendar::FrameCaption(q.isEmpty() ? kind_.allTitle : kind_.containingPrefix + q);
      });
  // Nothing matched: the list holds everything, and no query is kept.
  if (listing && listing->told) query_.clear();
  return listing;
}

Result<ManagerPreview> ScheduleManager::Preview(int id) const {
  // The details are read fresh from the database on every preview, so a row deleted since the list
  // was filled gives the read's error.
  auto details = kind_.details(db_, id);
  if (!details) return details.error();
  ManagerPreview preview;
  preview.text = *details;
  // SearchText is applied here for both kinds, so the marked text is in the same form as saved
  // details, in which a double quote is two apostrophes.
  preview.highlights = FindTextSpans(preview.text, SearchText(query_));
  return preview;
}

// Removes the row through the kind's erase function; the kept query is left unchanged.
Status ScheduleManager::Delete(int id) { return kind_.erase(db_, id); }

}  // namespace brindale::alarms
