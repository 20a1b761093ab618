/*
 * Converts between the form's clock texts and a date-time through the calendar's 12-hour clock
 * helpers, maps colour choices to stored values, and derives the date label and which controls are
 * enabled.
 */
#include "core/events/event_form.h"

#include "core/calendar/event_repeats.h"

namespace brindale::events {
QDateTime FormTime(const EventForm& form) {
  return calendar::ComposeClockTime({form.date, form.hour, form.minute, form.ampm});
}

void SetFormTime(EventForm& form, QTime time) {
  const calendar::ClockTime texts = calendar::ClockTimeOf(form.date, time);
  form.hour = texts.hour;
  form.minute = texts.minute;
  form.ampm = texts.amPm;
}

// A default option stores 1 whatever colour the box holds; a custom choice stores its colour as
// is.
qint32 StoredTextColor(const EventForm& form) { return form.customText ? form.textColor : 1; }
qint32 StoredHighlightColor(const EventForm& form) { return form.customHighlight ? form.highlightColor : 1; }

QString DateLabelText(QDate date, bool twoDigitYear) {
  return date.toString(twoDigitYear ? QStringLiteral("MM/dd/yy") : QStringLiteral("MM/dd/yyyy"));
}

bool CountEnabled(const EventForm& form) { return calendar::RepeatCountApplies(form.repeat); }
// Ticking "Effect All Repeats" locks the time, whatever the repeat kind.
bool TimeEditable(const EventForm& form) { return !form.allRepeats; }

}  // namespace brindale::events
