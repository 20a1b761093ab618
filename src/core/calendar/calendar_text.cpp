/*
 * Turns dates, times and user texts into the fixed spellings the calendar views draw, compare and
 * use as keys, and reads the short date back. SingleLineText is the base of both cleaning steps:
 * OneLineInput drops the remaining control characters, and TerminalLine writes them and the
 * bidirectional controls as visible escapes. Names of months and weekdays come from the C locale,
 * so they are English on any system.
 */
#include "core/calendar/calendar_text.h"

#include <QLocale>
#include <algorithm>

namespace brindale::calendar {
namespace {

bool BreaksTheLine(QChar c) {
  switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':  // next line
    case u'\u2028':  // line separator
    case u'\u2029':  // paragraph separator
      return true;
    default:
      return false;
  }
}

}  // namespace

QString SingleLineText(const QString& text) {
  // Text without any line or tab character is returned as it is, without building a new string.
  if (std::none_of(text.begin(), text.end(), BreaksTheLine)) return text;
  QString line;
  line.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skipping the CR and letting the LF become the space turns "a\r\nb" into "a b" rather than "a
    // b"; a lone CR still becomes a space.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;  // CR LF is one line end
    line += BreaksTheLine(text[i]) ? QChar(u' ') : text[i];
  }
  return line;
}

QString OneLineInput(const QString& text) {
  QString line = SingleLineText(text);
  // Tabs and line ends are already spaces here, so only the other Cc characters, such as NUL or
  // ESC, are removed.
  line.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  return line;
}

QString TerminalLine(const QString& text) {
  const auto bidiControl = [](char16_t c) {
    return (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
  };
  const QString line = SingleLineText(text);
  QString shown;
  shown.reserve(line.size());
  for (const QChar c : line) {
    // Line breaks and tabs are spaces by now, and the other control characters lie below 0x100, so
    // two hex digits are enough: ESC becomes "\x1b".
    if (c.category() == QChar::Other_Control)
      shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else if (bidiControl(c.unicode()))
      shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else
      shown += c;
  }
  return shown;
}

QString ShortDateText(QDate day) {
  if (!day.isValid()) return {};
  return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
}

QDate FromShortDateText(const QString& text) {
  const QStringList parts = text.trimmed().split(u'/');
  if (parts.size() != 3) return {};
  bool okMonth = false, okDay = false, okYear = false;
  const int month = parts[0].toInt(&okMonth);
  const int day = parts[1].toInt(&okDay);
  const int year = parts[2].toInt(&okYear);
  // toInt fails on an empty or non-numeric part, so "3//2004" gives a null date; numbers that form
  // no day, such as 2/30/2004, give an invalid one.
  if (!okMonth || !okDay || !okYear) return {};
  return QDate(year, month, day);  // invalid when the day does not exist
}

QString MonthDayYearText(QDate day) {
  return QStringLiteral("%1/%2/%3")
      .arg(day.month(), 2, 10, QChar(u'0'))
      .arg(day.day(), 2, 10, QChar(u'0'))
      .arg(day.year(), 4, 10, QChar(u'0'));
}

QString ClockText(QTime time) {
  // Built by hand: this runs for every item of every rebuilt view.
  const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  QString text;
  text.reserve(8);
  if (hour >= 10) text += QChar(u'0' + hour / 10);
  text += QChar(u'0' + hour % 10);
  text += u':';
  text += QChar(u'0' + time.minute() / 10);
  text += QChar(u'0' + time.minute() % 10);
  text += time.hour() < 12 ? QLatin1String(" AM") : QLatin1String(" PM");
  return text;
}

QString TimedText(QTime time, const QString& text) { return ClockText(time) + u' ' + text; }

QString MonthNotesKey(QDate anyDayOfMonth) {
  return QStringLiteral("%1%2")
      .arg(anyDayOfMonth.month(), 2, 10, QChar(u'0'))
      .arg(anyDayOfMonth.year() % 100, 2, 10, QChar(u'0'));
}

QString MonthYearText(QDate day) { return QLocale::c().toString(day, QStringLiteral("MMMM yyyy")); }

QString LongDayText(QDate day) { return QLocale::c().toString(day, QStringLiteral("dddd MMMM dd, yyyy")); }

QString ShortWeekdayText(QDate day) { return QLocale::c().toString(day, QStringLiteral("ddd")); }

QString FrameCaption(const QString& title) { return title + QStringLiteral(" -- Brindale\u2122 v ") + kVersionText; }

QString PlainCaption(const QString& frameCaption) {
  return QString(frameCaption).replace(QStringLiteral("Brindale\u2122"), QStringLiteral("Brindale"));
}

}  // namespace brindale::calendar
