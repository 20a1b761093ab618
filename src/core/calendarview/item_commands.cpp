/*
 * Turns left clicks and context-menu command texts on week and day view items into actions.
 * Opening other windows becomes a ViewRequest sent through host_.Perform, and messages go through
 * host_.Ask. Changes to the database end in ChangeAndRedraw, which reports the change and redraws.
 * Run tries the manager commands first, then a table of requests, then a table of member
 * functions.
 */
#include "core/calendarview/item_commands.h"

#include <QHash>

#include "core/calendar/event_records.h"
#include "core/monthview/calendar_item_actions.h"

namespace brindale::calendarview {
namespace {

using monthview::Request;
using Command = void (ItemCommands::*)(const ViewItem&);

}  // namespace

UserMessage DeleteEventQuestion() {
  return YesNoQuestion(QStringLiteral("Are you sure you want to delete this event?"), QStringLiteral("Delete Event?"),
                       UserMessage::Icon::Critical);
}

UserMessage DeleteAllRepeatsQuestion() {
  return YesNoQuestion(QStringLiteral("Are you sure you want to delete ALL REPEATED OCCURANCES of this event?"),
                       QStringLiteral("Delete All Repeated Events?"), UserMessage::Icon::Critical);
}

bool ItemCommands::Click(const ViewItem& item) {
  switch (item.kind) {
    case ItemKind::Journal:
      RequestFor(Request::JournalManager, item);
      return true;
    case ItemKind::Alarm:
      RequestFor(Request::AlarmManager, item);
      return true;
    case ItemKind::Reminder:
      RequestFor(Request::ReminderManager, item);
      return true;
    case ItemKind::Holiday:
      ShowHolidayMessage(item);
      return true;
    case ItemKind::Birthday:
      Tell(QStringLiteral("You clicked on: ") + item.text, UserMessage::Icon::Information);
      return true;
    // Events open by their ID with no date; the other requests carry the item's date.
    case ItemKind::Event:
      host_.Perform({Request::EditEvent, {}, item.eventID});
      return true;
    case ItemKind::DayView:
      RequestFor(Request::DayView, item);
      return true;
    case ItemKind::NewEvent:
      RequestFor(Request::NewEvent, item);
      return true;
    // False leaves these kinds for the view to handle.
    case ItemKind::OverloadIcons:
    case ItemKind::None:
      break;
  }
  return false;
}

bool ItemCommands::Run(const QString& command, const ViewItem& item) {
  // These three commands behave like a left click, so the manager that opens follows item.kind,
  // not the command text: "alarm manager" on a journal item opens the journal manager.
  if (command == QStringLiteral("journal manager") || command == QStringLiteral("alarm manager") ||
      command == QStringLiteral("reminder manager"))
    return Click(item);
  // The bool marks whether a request is sent with item.date (true) or with item.eventID (false).
  static const QHash<QString, std::pair<Request, bool>> requests{
      {"open day view", {Request::DayView, true}},
      {"schedule event", {Request::NewEvent, true}},
      {"journal entry", {Request::NewJournalEntry, true}},
      {"edit event", {Request::EditEvent, false}},
  };
  if (auto found = requests.constFind(command); found != requests.cend()) {
    const auto [what, dated] = *found;
    if (dated)
      RequestFor(what, item);
    else
      host_.Perform({what, {}, item.eventID});
    return true;
  }
  // Commands not found in either table make Run return false; both tables are built on the first
  // call.
  static const QHash<QString, Command> commands{
      {"open contact", &ItemCommands::OpenContact},
      {"email contact", &ItemCommands::EmailContact},
      {"hide birthday", &ItemCommands::HideBirthday},
      {"delete event", &ItemCommands::DeleteEvent},
      {"delete all repeats", &ItemCommands::DeleteAllRepeats},
      {"hide holiday", &ItemCommands::HideHoliday},
      {"holiday details", &ItemCommands::ShowHolidayMessage},
  };
  const auto found = commands.constFind(command);
  if (found == commands.cend()) return false;
  (this->**found)(item);
  return true;
}

void ItemCommands::RequestFor(monthview::Request what, const ViewItem& item) { host_.Perform({what, item.date}); }

void ItemCommands::ShowHolidayMessage(const ViewItem& item) {
  // The holiday is looked up by the item's text; a failed lookup is shown as an error message
  // instead.
  auto message = monthview::HolidayMessage(db_, item.text);
  if (!message) return TellError(message.error());
  Tell(*message, UserMessage::Icon::Information);
}

void ItemCommands::OpenContact(const ViewItem& item) {
  // Only the contact is set; the date is left empty and the event ID is 0.
  host_.Perform({Request::AddressBook, {}, 0, monthview::BirthdayContact(item.text)});
}

void ItemCommands::EmailContact(const ViewItem& item) {
  auto address = monthview::ContactEmailAddress(db_, monthview::BirthdayContact(item.text));
  if (!address) return TellError(address.error());
  // An empty address gives a warning instead of opening a bare "mailto:".
  if (address->isEmpty())
    return Tell(QStringLiteral("You don't have an email address entered for that contact!"), UserMessage::Icon::Warning,
                QStringLiteral("No Email Address Found!"));
  host_.OpenAddress(QStringLiteral("mailto:") + *address);
}

void ItemCommands::HideBirthday(const ViewItem& item) {
  ChangeAndRedraw(monthview::HideBirthday(db_, monthview::BirthdayContact(item.text)));
}

void ItemCommands::HideHoliday(const ViewItem& item) { ChangeAndRedraw(monthview::HideHoliday(db_, item.text)); }

// The event is deleted only when the user answers Yes.
void ItemCommands::DeleteEvent(const ViewItem& item) {
  if (host_.Ask(DeleteEventQuestion())) ChangeAndRedraw(calendar::DeleteEvent(db_, item.eventID));
}

void ItemCommands::DeleteAllRepeats(const ViewItem& item) {
  if (host_.Ask(DeleteAllRepeatsQuestion())) ChangeAndRedraw(calendar::DeleteAllRepeats(db_, item.eventID));
}

// Success tells the host that the month changed; failure shows the error. The view is redrawn in
// both cases.
void ItemCommands::ChangeAndRedraw(const Status& changed) {
  if (changed)
    host_.MonthChanged();
  else
    TellError(changed.error());
  redraw_();
}

void ItemCommands::Tell(const QString& text, UserMessage::Icon icon, const QString& title) {
  // Only an Ok button is offered, so the answer is ignored.
  host_.Ask({text, icon, title, UserMessage::Buttons::Ok, {}});
}

void ItemCommands::TellError(const Error& error) {
  // Every error is shown with the critical icon and the title "Error!".
  host_.Ask(MessageOfError(error, UserMessage::Icon::Critical, QStringLiteral("Error!")));
}

}  // namespace brindale::calendarview
