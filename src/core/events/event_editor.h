#pragma once
// The event editor without widgets: a new event on a day or an event opened
// to edit, what Save refuses and writes (with the series a repeat kind
// gives), and what Delete asks and removes. The window and the command line
// both go through here, so they refuse and write the same.
#include <optional>
#include <vector>

#include "core/calendar/event_records.h"
#include "core/events/event_form.h"
#include "core/util/save_outcome.h"
#include "core/util/user_message.h"

namespace brindale::events {

// The form fields a save names: the boxes it puts texts back into and
// the one a refusal sends the focus to. The texts afterwards have double
// quotes replaced and an empty count "0" once the keywords passed their
// blank test, refused or not; the ids are a new event's, in time order.
struct EditorField {
  static inline const QString None{};
  static inline const QString Keywords{QStringLiteral("keywords")};
  static inline const QString Details{QStringLiteral("details")};
  static inline const QString Count{QStringLiteral("count")};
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
