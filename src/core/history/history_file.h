#pragma once
// The user's Today in History file: plain text, a date line "mm/dd" and
// the day's note on the line after it, "heading - text". Only the first
// date line that matches counts; every other line is ignored.
#include <QDate>
#include <QString>
#include <optional>

namespace brindale::history {

struct HistoryNote {
  QString heading;
  QString text;
};

// The heading a note line without a "-" is shown under (the whole line
// is then its text).
inline const QString kDefaultHeading = QStringLiteral("Today in History");

// Lines are read up to this many bytes; the rest of a longer line is
// skipped, so a damaged file cannot fill the memory.
inline constexpr qsizetype kMaxLineBytes = 8192;

// The heading is everything before the first "-" and the text everything
// after it, blanks next to the "-" kept.
HistoryNote SplitNoteLine(const QString& line);

// The note for `day`, or nothing when the file is missing, no regular
// file, unreadable, has no date line for the day, or that line is its
// last or is followed by a blank line.
std::optional<HistoryNote> FindHistoryNote(const QString& path, QDate day);

}  // namespace brindale::history
