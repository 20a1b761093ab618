/*
 * Turns an EventForm into calendar writes. OpenEventByID copies a stored daily or special event
 * into form_ and keeps the record in opened_. Save then either changes that record or creates new
 * events from the form's repeat kind and count. Calendar errors come back as a refused SaveOutcome
 * whose icon, title and focused field are chosen by error code. Editing and InSeries read opened_,
 * so what was opened last decides both whether Save inserts and whether Delete can take a whole
 * series.
 */
#include "core/events/event_editor.h"

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/event_repeats.h"
#include "core/calendar/view_years.h"

namespace brindale::events {
namespace {

using Icon = UserMessage::Icon;

// Only the keyword and count errors name a box to focus; every other error names none.
QString FieldOf(const Error& error) {
  switch (error.code) {
    case calendar::kEventNoKeywords:
    case calendar::kEventKeywordsTooLong:
      return EditorField::Keywords;
    case calendar::kEventBadRepeatCount:
      return EditorField::Count;
    default:
      return EditorField::None;
  }
}

// Codes not listed, such as database failures, get the critical icon.
Icon IconOf(const Error& error) {
  switch (error.code) {
    case calendar::kEventNoKeywords:
      return Icon::Information;
    case calendar::kEventBadRepeatCount:
    case calendar::kEventKeywordsTooLong:
    case calendar::kDateOutsideViewYears:
      return Icon::Warning;
    default:
      return Icon::Critical;
  }
}

calendar::EventInput InputOf(const EventForm& form, calendar::EventKind kind) {
  // The kind comes from the caller, not from form.kind, so an edit keeps the stored kind.
  calendar::EventInput input;
  input.kind = kind;
  input.keywords = form.keywords;
  input.details = form.details;
  input.when = FormTime(form);
  // Colours go through StoredTextColor and StoredHighlightColor, so a default option is stored as
  // 1.
  input.foreColor = StoredTextColor(form);
  input.backColor = StoredHighlightColor(form);
  input.icon = form.icon;
  return input;
}

}  // namespace

EventEditor::EventEditor(storage::Database& db) : db_(db) {}

void EventEditor::CreateNewEvent(QDate day) {
  // Resets the opened record and the form to their defaults, keeping only the chosen day.
  opened_ = {};
  form_ = {};
  form_.date = day;
}

Status EventEditor::OpenEventByID(int eventID) {
  Result<calendar::EventRecord> record = calendar::OpenEventByID(db_, eventID);
  if (!record) return record.error();
  const bool special = record->type == calendar::kSpecialType;
  // Holiday rows hold a rule in their time column; saving one here would
  // overwrite it with a date.
  if (!special && record->type != calendar::kDailyType)
    return MakeError(calendar::kEventNotFound, QStringLiteral("There is no event %1 to edit.").arg(eventID));
  // Copied only after the type check, so a refused ID leaves opened_ and form_ as they were.
  opened_ = *record;
  form_ = {};
  form_.date = opened_.when.date();
  SetFormTime(form_, opened_.when.time());
  form_.keywords = opened_.description;
  form_.details = opened_.details;
  if (special) {
    form_.kind = calendar::EventKind::Special;
    form_.icon = opened_.icon;
  } else {
    // A colour box keeps its starting colour while its option is the
    // default, so choosing "Custom ->" never picks the stand-in value 1.
    form_.customText = opened_.foreColor != 1;
    if (form_.customText) form_.textColor = opened_.foreColor;
    form_.customHighlight = opened_.backColor != 1;
    if (form_.customHighlight) form_.highlightColor = opened_.backColor;
  }
  return Status::Ok();
}

SaveOutcome EventEditor::Refused(SaveOutcome outcome, const Error& error) const {
  // Only the view-years error gets the "Invalid Entry..." title; every other error gets "Error!".
  const QString title =
      error.code == calendar::kDateOutsideViewYears ? QStringLiteral("Invalid Entry...") : QStringLiteral("Error!");
  const QString field = FieldOf(error);
  return brindale::Refused(std::move(outcome), MessageOfError(error, IconOf(error), title), field,
                           field == EditorField::Count);
}

SaveOutcome EventEditor::Save(const EventForm& entered) {
  SaveOutcome out;
  // The texts start as entered, so a refusal at the keyword test puts back exactly what was typed.
  out.texts = {{EditorField::Keywords, entered.keywords},
               {EditorField::Details, entered.details},
               {EditorField::Count, entered.count}};
  if (Status s = calendar::CheckKeywords(entered.keywords); !s) return Refused(out, s.error());
  // The boxes show what is stored.
  out.texts[EditorField::Keywords] = calendar::OneLineInput(calendar::ReplaceDoubleQuotes(entered.keywords));
  out.texts[EditorField::Details] = calendar::ReplaceDoubleQuotes(entered.details);
  // An empty count is saved as "0" and shown back as "0".
  const QString count = entered.count.isEmpty() ? QStringLiteral("0") : entered.count;
  out.texts[EditorField::Count] = count;

  if (Editing()) {
    // The kind follows the stored type, so editing cannot turn a daily event into a special one or
    // back.
    const auto kind =
        opened_.type == calendar::kSpecialType ? calendar::EventKind::Special : calendar::EventKind::Daily;
    if (Status s = calendar::SaveEventChanges(db_, opened_, entered.allRepeats, InputOf(entered, kind)); !s)
      return Refused(out, s.error());
  } else {
    const calendar::RepeatKind repeat =
        calendar::RepeatKindFromText(entered.repeat).value_or(calendar::RepeatKind::OneTime);
    auto ids = calendar::SaveNewEvent(db_, InputOf(entered, entered.kind), repeat, count);
    if (!ids) return Refused(out, ids.error());
    out.ids = std::move(*ids);
  }
  return out;
}

UserMessage DeleteEventQuestion() {
  return YesNoQuestion(QStringLiteral("Are you sure you want to delete this event?"), QStringLiteral("Delete Event?"),
                       Icon::Critical);
}

UserMessage EventEditor::DeleteQuestion(bool allRepeats) const {
  // The series question only when both the event is in a series and "Effect All Repeats" is
  // ticked; otherwise the single-event one.
  if (InSeries() && allRepeats)
    return YesNoQuestion(QStringLiteral("Are you sure you want to delete ALL REPEATED OCCURANCES of this event?"),
                         QStringLiteral("Delete Repeated Events?"), Icon::Critical);
  return DeleteEventQuestion();
}

Status EventEditor::Delete(bool allRepeats) {
  // A series is removed through its baseID; everything else removes just the opened eventID.
  if (InSeries() && allRepeats) return calendar::DeleteSeries(db_, opened_.baseID);
  return calendar::DeleteEvent(db_, opened_.eventID);
}

}  // namespace brindale::events
