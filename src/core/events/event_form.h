#pragma once
// What the event editor's controls hold, and the texts of its lists: the
// window copies its controls into an EventForm and shows the one it gets
// back, so every default and every rule is decided without widgets.
#include <QDate>
#include <QString>
#include <QStringList>

#include "core/calendar/event_records.h"
#include "core/calendar/twelve_hour_clock.h"

namespace brindale::events {

// The lists of the time and repeat: the suite's one 12-hour clock.
using calendar::AmPmTexts;
using calendar::HourTexts;
using calendar::MinuteTexts;
using calendar::RepeatTexts;

// The keywords box takes this many characters from the keyboard.
inline constexpr int kKeywordsBoxLength = 50;

// The colour boxes before the user picks a colour (24-bit, red low).
inline constexpr qint32 kInitialTextColor = 0x000000;       // black
inline constexpr qint32 kInitialHighlightColor = 0x00FFFF;  // yellow

struct EventForm {
  QDate date;
  QString hour = QStringLiteral("12");
  QString minute = QStringLiteral("00");
  QString ampm = QStringLiteral("AM");
  QString repeat = QStringLiteral("One Time");
  QString count = QStringLiteral("0");
  calendar::EventKind kind = calendar::EventKind::Daily;
  QString keywords;
  QString details;
  // "Custom ->" rather than "Skin Default" / "Transparent".
  bool customText = false;
  qint32 textColor = kInitialTextColor;
  bool customHighlight = false;
  qint32 highlightColor = kInitialHighlightColor;
  QString icon;             // the icon list's text: a file in the icons folder or a full path
  bool allRepeats = false;  // "Effect All Repeats"

  bool operator==(const EventForm&) const = default;
};

// The event's date and time on the form's 12-hour clock; invalid when the
// hour, minute or AM/PM text is none the lists hold.
QDateTime FormTime(const EventForm& form);
// The form's hour, minute and AM/PM set from a time of day.
void SetFormTime(EventForm& form, QTime time);

// ForeColor and BackColor as stored: 1 for the skin's text colour and for
// no highlight. A custom colour whose value is 1 is the default too.
qint32 StoredTextColor(const EventForm& form);
qint32 StoredHighlightColor(const EventForm& form);

// The date label: "mm/dd/yyyy", or "mm/dd/yy" for an event opened to edit.
QString DateLabelText(QDate date, bool twoDigitYear = false);

// The repeat count box is enabled for every kind but "One Time".
bool CountEnabled(const EventForm& form);
// While "Effect All Repeats" is ticked the time lists are disabled and
// "Change Date" is hidden: a series' times never change in the editor.
bool TimeEditable(const EventForm& form);

}  // namespace brindale::events
