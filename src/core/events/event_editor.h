#pragma once
// The event editor without widgets: a new event on a day or an event opened
// to edit, what Save refuses and writes (with the series a repeat kind
// gives), and what Delete asks and removes. The window and the command line
// both go through here, so they refuse and write the same.
#include <optional>
#include <vector>

#include "core/calendar/event_records.h"
#include "core/events/event_form.h"
#include "core/util/user_message.h"

namespace brindale::events {

// The box a refusal sends the focus back to.
enum class EditorField { None, Keywords, Count };

struct SaveOutcome {
  bool saved = false;
  std::optional<UserMessage> message;  // why not, when not saved
  // The count box also gets its whole text selected.
  EditorField focus = EditorField::None;
  // The boxes afterwards: double quotes replaced, an empty count "0". Set
  // once the keywords passed their blank test, refused or not.
  EventForm form;
  std::vector<int> eventIDs;  // of a new event, in time order
};

class EventEditor {
 public:
  explicit EventEditor(storage::Database& db);

  // A new event on the day with the editor's defaults.
  void CreateNewEvent(QDate day);
  // Loads a daily or special event to edit. Anything else (a holiday row,
  // an ID no row has) fails and leaves the editor as it was.
  Status OpenEventByID(int eventID);

  bool Editing() const { return opened_.eventID != 0; }
  // An event of a series: "Effect All Repeats" is offered.
  bool InSeries() const { return opened_.baseID > 0; }
  const calendar::EventRecord& opened() const { return opened_; }
  // The form as created or opened.
  const EventForm& form() const { return form_; }
  QString DateLabel() const { return DateLabelText(form_.date, Editing()); }

  SaveOutcome Save(const EventForm& form);

  // Yes / No with No as the default: the series' question when
  // "Effect All Repeats" is ticked on an event of a series.
  UserMessage DeleteQuestion(bool allRepeats) const;
  // After Yes.
  Status Delete(bool allRepeats);

 private:
  SaveOutcome Refused(SaveOutcome outcome, const Error& error) const;

  storage::Database& db_;
  calendar::EventRecord opened_;
  EventForm form_;
};

// The views' single-event question ("Delete Event?").
UserMessage DeleteEventQuestion();

}  // namespace brindale::events
