#pragma once
// Texts the calendar views show and use as keys: short dates, clock times,
// the month-notes key, captions. One spelling each, so a key written by a
// view reads back in the window that receives it.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace brindale::calendar {

inline const QString kVersionText = QStringLiteral("2.5");
// What a notes box holds for a month, week or day that has no notes yet.
inline const QString kNoteletHeading = QStringLiteral("Notelet\u2122:\r\n");
inline const QString kNoPicture = QStringLiteral("None Selected...");
inline constexpr int kDefaultPictureOpacity = 115;

// The short date of region keys and captions: month/day/year without
// leading zeros ("3/15/2004"). FromShortDateText reads it back (null date
// when the text is no date).
QString ShortDateText(QDate day);
QDate FromShortDateText(const QString& text);

// "mm/dd/yyyy", the form dates are compared in when items join cells.
QString MonthDayYearText(QDate day);

// The time as "h:mm AMPM" ("2:30 PM", "12:05 AM").
QString ClockText(QTime time);
// The text as one line: each line end (CR LF, CR, LF, and the other line
// and paragraph breaks) and each tab becomes one space. What the views
// measure, draw and print of the user's texts, so a caption is measured as
// it is drawn and cannot start a line of its own in line-oriented output.
QString SingleLineText(const QString& text);
// Text typed or pasted into a one-line box, as it is saved: SingleLineText,
// with every other control character (NUL, BEL, ESC, DEL, ...) dropped.
QString OneLineInput(const QString& text);
// A stored text as a terminal gets it: SingleLineText, with the control
// characters older files may still hold and the bidirectional overrides and
// isolates written as escapes ("\x1b", "\u202e"), so no text can move the
// cursor, ring, clear the screen or turn the line around.
QString TerminalLine(const QString& text);

// An event's line on the calendar: the clock time, a space, the text.
QString TimedText(QTime time, const QString& text);

// Month notes are keyed by "mmyy" ("0304" for March 2004).
QString MonthNotesKey(QDate anyDayOfMonth);

// "March 2004", "Monday March 15, 2004", "Mon": English whatever the locale.
QString MonthYearText(QDate day);
QString LongDayText(QDate day);
QString ShortWeekdayText(QDate day);

// "<text> -- Brindale\u2122 v 2.5" and the same without the trade mark, for
// the window's own title bar.
QString FrameCaption(const QString& title);
QString PlainCaption(const QString& frameCaption);

}  // namespace brindale::calendar
