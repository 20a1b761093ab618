#include "core/exchange/ical_aside.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace brindale::exchange {
namespace {

constexpr char kOwnPrefix[] = "X-BRINDALE-";

// The place of a name in IcsAside::kNames, -1 for none.
int PlaceOf(const char* name, const char* nameEnd) {
  const size_t n = size_t(nameEnd - name);
  for (size_t i = 0; i < std::size(IcsAside::kNames); ++i)
    if (std::strlen(IcsAside::kNames[i]) == n && qstrnicmp(name, IcsAside::kNames[i], n) == 0) return int(i);
  return -1;
}
// The lines of an event the import reads (ical_import.cpp).
constexpr const char* kRead[] = {"DTSTART", "DTEND",  "DURATION", "RRULE",         "RDATE",       "EXDATE",       "UID",
                                 "SUMMARY", "STATUS", "SEQUENCE", "RECURRENCE-ID", "DESCRIPTION", "LAST-MODIFIED"};

bool IsRead(const char* name, const char* nameEnd) {
  const size_t n = size_t(nameEnd - name);
  return std::any_of(std::begin(kRead), std::end(kRead),
                     [&](const char* r) { return std::strlen(r) == n && qstrnicmp(name, r, n) == 0; });
}

bool StartsWith(const char* line, const char* end, const char* word) {
  const size_t n = std::strlen(word);
  return size_t(end - line) >= n && qstrnicmp(line, word, n) == 0;
}

// Just after the line's LF, or the end.
const char* LineEnd(const char* line, const char* end) {
  const void* lf = std::memchr(line, '\n', size_t(end - line));
  return lf ? static_cast<const char*>(lf) + 1 : end;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

QByteArray Trimmed(const char* from, const char* to) {
  while (from < to && IsBlank(*from)) ++from;
  while (to > from && IsBlank(to[-1])) --to;
  return QByteArray(from, to - from);
}

// A line without its line break.
QByteArray Bare(const char* from, const char* to) {
  if (to > from && to[-1] == '\n') --to;
  if (to > from && to[-1] == '\r') --to;
  return QByteArray(from, to - from);
}

// The backslash escapes of a value undone as libical undoes them: one it
// does not know becomes a blank.
QByteArray Dequoted(const QByteArray& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) break;
    switch (text[i]) {
      case 'n':
      case 'N':
        out += '\n';
        break;
      case 't':
      case 'T':
        out += '\t';
        break;
      case 'r':
      case 'R':
        out += '\r';
        break;
      case 'b':
      case 'B':
        out += '\b';
        break;
      case 'f':
      case 'F':
        out += '\f';
        break;
      case ';':
      case ',':
      case '"':
      case '\\':
        out += text[i];
        break;
      default:
        out += ' ';
    }
  }
  return out;
}

// The value of "NAME;PARAM=\"a:b\":value" as libical gives it: after the
// first colon outside quotes, blanks at either end dropped, escapes undone.
QByteArray ValueOf(const QByteArray& line) {
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ':' && !quoted) return Dequoted(Trimmed(line.constData() + i + 1, line.constData() + line.size()));
  }
  return {};
}

}  // namespace

const char* IcsAside::Look(const char* line, const char* end, bool& taken) {
  taken = false;
  const char* lineEnd = LineEnd(line, end);
  const bool begins = StartsWith(line, lineEnd, "BEGIN:");
  const bool ends = StartsWith(line, lineEnd, "END:");
  const bool inEvent = !open_.empty() && open_.back() >= 0;
  if (leftOut_ > 0 || (begins && inEvent)) {
    // A component inside an event (its alarm), left out whole.
    leftOut_ += begins ? 1 : ends ? -1 : 0;
    taken = true;
  } else if (begins) {
    const bool event = Trimmed(line + 6, lineEnd).compare("VEVENT", Qt::CaseInsensitive) == 0;
    open_.push_back(event ? int(firstLine_.size()) : -1);
    if (event) firstLine_.push_back(lines_.size());
    return lineEnd;
  } else if (ends) {
    if (!open_.empty()) open_.pop_back();
    return lineEnd;
  }
  if (!taken && !inEvent) return lineEnd;
  const char* nameEnd = line;
  while (nameEnd < lineEnd && *nameEnd != ':' && *nameEnd != ';') ++nameEnd;
  const bool own = !taken && StartsWith(line, lineEnd, kOwnPrefix);
  if (!taken && !own && IsRead(line, nameEnd)) return lineEnd;
  // The whole line: each continuation begins with a blank, which the fold takes away.
  QByteArray whole = own ? Bare(line, lineEnd) : QByteArray();
  while (lineEnd < end && (*lineEnd == ' ' || *lineEnd == '\t')) {
    const char* next = LineEnd(lineEnd, end);
    if (own) whole += Bare(lineEnd + 1, next);
    lineEnd = next;
  }
  if (const int name = own ? PlaceOf(line, nameEnd) : -1; name >= 0) lines_.push_back({name, ValueOf(whole)});
  taken = true;
  return lineEnd;
}

std::span<const IcsAside::Line> IcsAside::Of(int event) const {
  const size_t first = firstLine_[size_t(event)];
  const size_t last = size_t(event) + 1 < firstLine_.size() ? firstLine_[size_t(event) + 1] : lines_.size();
  return {lines_.data() + first, last - first};
}

}  // namespace brindale::exchange
