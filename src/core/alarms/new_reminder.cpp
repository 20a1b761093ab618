/*
 * Holds the reminder window's fixed send-time choices, the recipient list built on a
 * TickListModel, the address check for custom recipients, and the save of a new reminder.
 * SaveNewReminder cleans the texts, refuses a past time, an empty recipient list and a choice of
 * send times that are all past, in that order. DeliveryTimes turns the ticked indexes into
 * wall-clock times, and AddReminders then writes one row for each.
 */
#include "core/alarms/new_reminder.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/alarms/reminder_rows.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/event_records.h"

namespace brindale::alarms {

const std::vector<SendTimeChoice>& SendTimeChoices() {
  // Offsets are in hours: 2160 is 90 times 24, and 168 is 7 times 24. Only "Now" has the now flag;
  // "At Time of the Event" is zero hours before.
  static const std::vector<SendTimeChoice> choices = {
      {QStringLiteral("Now"), 0, true},
      {QStringLiteral("90 Days Before Event"), 2160},
      {QStringLiteral("60 Days Before Event"), 1440},
      {QStringLiteral("30 Days Before Event"), 720},
      {QStringLiteral("7 Days Before Event"), 168},
      {QStringLiteral("24 Hours before Event"), 24},
      {QStringLiteral("12 Hours before Event"), 12},
      {QStringLiteral("6 Hours before Event"), 6},
      {QStringLiteral("3 Hours before Event"), 3},
      {QStringLiteral("2 Hours before Event"), 2},
      {QStringLiteral("1 Hours before Event"), 1},
      {QStringLiteral("At Time of the Event"), 0},
  };
  return choices;
}

bool RecipientList::Add(const QString& address) {
  const QString trimmed = address.trimmed();
  if (trimmed.isEmpty()) return false;
  for (const TickRow& row : rows_.rows())
    if (row.value.toString().compare(trimmed, Qt::CaseInsensitive) == 0) return false;
  // The trimmed address is both the row's value and its one shown cell.
  rows_.Append({trimmed, {{trimmed, {}, {}}}, true, true, {}});
  return true;
}

void RecipientList::AddAll(const QString& joined) {
  // Empty parts from ",," or a trailing comma are refused by Add, and repeats are dropped.
  for (const QString& part : joined.split(u',')) Add(part);
}

QString RecipientList::Ticked() const {
  QStringList ticked;
  for (const QVariant& address : rows_.TickedValues()) ticked << address.toString();
  return ticked.join(u',');
}

std::vector<TickRow> SendTimeRows() {
  std::vector<TickRow> rows;
  const std::vector<SendTimeChoice>& choices = SendTimeChoices();
  // Each row's value is its index in SendTimeChoices(), the number DeliveryTimes later reads.
  for (size_t i = 0; i < choices.size(); ++i) rows.push_back({int(i), {{choices[i].text, {}, {}}}, false, true, {}});
  return rows;
}

bool LooksLikeAddress(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("\\A.+@.+\\..+\\z"),
                                          QRegularExpression::DotMatchesEverythingOption);
  // The mail goes to "RCPT TO: <address>": a control character, a space, a
  // bracket or a list separator would let the text name other recipients
  // or commands than the one address it seems to be.
  const bool foreign = std::any_of(text.begin(), text.end(), [](QChar c) {
    return c.category() == QChar::Other_Control || c.isSpace() || QStringView(u"<>,;\"()[]\\").contains(c);
  });
  return !foreign && pattern.match(text).hasMatch();
}

UserMessage NotAnAddressMessage() {
  return {QStringLiteral("That is not a valid email address..."),
          UserMessage::Icon::Critical,
          QStringLiteral("Invalid Email Address!"),
          UserMessage::Buttons::Ok,
          {}};
}

namespace {

UserMessage NoRecipientMessage() {
  return {QStringLiteral("You must select at least one recipient for this reminder"),
          UserMessage::Icon::Information,
          QStringLiteral("No Recipient Selected"),
          UserMessage::Buttons::Ok,
          {}};
}

UserMessage NoValidTimesMessage() {
  return {QStringLiteral("You did not select any valid times to send this alert, please choose differnt send times!"),
          UserMessage::Icon::Critical,
          QStringLiteral("Invalid Send Times"),
          UserMessage::Buttons::Ok,
          {}};
}

// "Now" first, then every other ticked time in list order that is still
// ahead.
std::vector<QDateTime> DeliveryTimes(const std::vector<int>& ticked, const QDateTime& eventTime, const Clock& clock) {
  // Read once, so every send time is measured against the same now.
  const QDateTime now = WallClockNow(clock);
  const auto& choices = SendTimeChoices();
  std::vector<QDateTime> times;
  // Sorting and dropping duplicates makes the order that of SendTimeChoices() and keeps one index
  // from giving two rows.
  std::vector<int> order(ticked);
  std::sort(order.begin(), order.end());
  order.erase(std::unique(order.begin(), order.end()), order.end());
  // Out-of-range indexes are skipped; a ticked "Now" becomes one minute after now, placed first.
  for (int index : order)
    if (index >= 0 && index < static_cast<int>(choices.size()) && choices[static_cast<size_t>(index)].now)
      times.push_back(now.addSecs(60));
  for (int index : order) {
    if (index < 0 || index >= static_cast<int>(choices.size())) continue;
    const SendTimeChoice& choice = choices[static_cast<size_t>(index)];
    if (choice.now) continue;
    // Example: an event at 10:00 with "3 Hours before Event" ticked gives 07:00 the same day; the
    // product is computed in 64 bits.
    const QDateTime when = eventTime.addSecs(-3600LL * choice.hoursBefore);
    // Only times strictly after now are kept; times already passed are dropped, and if none are
    // left the save is refused.
    if (when > now) times.push_back(when);
  }
  return times;
}

}  // namespace

UserMessage NoMailServerMessage(bool offerSetUp) {
  QString text = QStringLiteral(
      "Your reminder has been saved, but no SMTP server is set up yet, so Brindale cannot send it: unless one is set "
      "up before then, it will be listed as undeliverable at its time.");
  // Without the offer it shows only Ok; with it, Yes/No with Answer::Yes in the last field.
  if (!offerSetUp)
    return {text, UserMessage::Icon::Warning, QStringLiteral("No SMTP Server"), UserMessage::Buttons::Ok, {}};
  text += QStringLiteral("  Would you like to set up your mail server now?");
  return {text, UserMessage::Icon::Warning, QStringLiteral("No SMTP Server"), UserMessage::Buttons::YesNo,
          UserMessage::Answer::Yes};
}

SaveOutcome SaveNewReminder(storage::Database& db, const NewReminder& reminder, const QString& user,
                            const Clock& clock) {
  SaveOutcome saved;
  // Unlike SaveNewAlarm, the texts are cleaned before the time check, so every refusal hands them
  // back.
  const QString subject = calendar::OneLineInput(calendar::ReplaceDoubleQuotes(reminder.subject));
  const QString details = calendar::ReplaceDoubleQuotes(reminder.details);
  saved.texts = {{FormField::Subject, subject}, {FormField::Details, details}};
  const QDateTime eventTime = calendar::ComposeClockTime(reminder.eventTime);
  if (!eventTime.isValid() || IsBeforeNow(eventTime, clock))
    return Refused(saved, BackInTimeMessage(QStringLiteral("reminders"), kInvalidTimeTitle));
  // Only emptiness is checked here; the addresses are not checked again.
  if (reminder.recipients.isEmpty()) return Refused(saved, NoRecipientMessage());
  const std::vector<QDateTime> times = DeliveryTimes(reminder.sendTimes, eventTime, clock);
  if (times.empty()) return Refused(saved, NoValidTimesMessage());
  ReminderRow row;
  row.user = user;
  row.subject = subject;
  row.details = details;
  row.eventTime = eventTime;
  // The event name is made one line but keeps its double quotes, unlike the subject.
  row.eventName = calendar::OneLineInput(reminder.eventName);
  row.recipients = reminder.recipients;
  // Writes one row for each time in `times`, in that order.
  const auto ids = AddReminders(db, row, times);
  if (!ids)
    return Refused(saved,
                   MessageOfError(ids.error(), UserMessage::Icon::Critical, QStringLiteral("Create New Reminder")));
  saved.ids = *ids;
  return saved;
}

}  // namespace brindale::alarms
