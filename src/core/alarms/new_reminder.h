#pragma once
// A new e-mail reminder as its window holds it: the send-time choices, the
// recipient list and its rules, and saving one row per send time.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/alarms/schedule_time.h"
#include "core/util/clock.h"
#include "core/util/save_outcome.h"
#include "core/util/tick_list_model.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::alarms {

// A send time: so many hours before the event, or "Now" (a minute after
// saving).
struct SendTimeChoice {
  QString text;
  int hoursBefore = 0;
  bool now = false;
};
const std::vector<SendTimeChoice>& SendTimeChoices();

// The recipients the window lists, each with its tick: the window shows
// rows() and the user ticks there; what is ticked is read here.
class RecipientList {
 public:
  // Appends the address ticked, unless the list holds it already in any
  // letter case. Blanks around it go; an empty address is no recipient.
  // True when it was added.
  bool Add(const QString& address);
  // Every part of a chooser's answer ("a@b.c,d@e.f").
  void AddAll(const QString& joined);
  TickListModel& rows() { return rows_; }
  // The ticked addresses in list order, joined by ",".
  QString Ticked() const;

 private:
  TickListModel rows_{{QStringLiteral("Recipient")}};
};

// The send times the window lists, none ticked; a tick's value is the
// choice's place in SendTimeChoices().
std::vector<TickRow> SendTimeRows();

// "Add Custom": the prompt's texts and the refusal of what is no address.
inline const QString kCustomAddressPrompt =
    QStringLiteral("Enter the e-mail address you'd like to send the reminder to.");
inline const QString kCustomAddressTitle = QStringLiteral("Enter E-mail Address");
// Something, "@", something, ".", something, without control characters,
// spaces, angle or other brackets, quotes, backslashes, commas or semicolons.
bool LooksLikeAddress(const QString& text);
UserMessage NotAnAddressMessage();

struct NewReminder {
  ClockTime eventTime;
  QString eventName;
  QString subject;
  QString details;
  QString recipients;          // ticked, joined by ","
  std::vector<int> sendTimes;  // indexes into SendTimeChoices(), ticked ones
};

// Told once a reminder is saved while its user has no mail server: the
// alarm clock can mail nothing without one. Offering the set-up, it asks
// Yes (open the mail set-up) or No.
UserMessage NoMailServerMessage(bool offerSetUp);

// Refused or the rows written; either way the subject and details as
// saved (double quotes made two apostrophes) for the window's boxes.
SaveOutcome SaveNewReminder(storage::Database& db, const NewReminder& reminder, const QString& user,
                            const Clock& clock = ProgramClock());

}  // namespace brindale::alarms
