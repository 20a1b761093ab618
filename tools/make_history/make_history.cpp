// Build-time converter: the dated entries of BSD calendar's history list
// become the shipped Today in History file, one note a day, each a date
// line "mm/dd" and a note line "heading - text".
//
//   make_history <calendar.history> <excluded.txt> <TodayInHistory.dat>
//
// The heading is the entry's year when the entry ends with one, otherwise
// "Today in History". Of a day's entries the first with a year is used,
// else the first one; entries named in the exclusion list never are. Every
// note is an entry of the source, only cleaned of its layout.
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <map>
#include <optional>
#include <vector>

namespace {

const QString kDefaultHeading = QStringLiteral("Today in History");

struct Entry {
  QString day;   // "mm/dd"
  QString text;  // as the exclusion list names it
};

struct Note {
  QString heading;
  QString text;
};

QTextStream& Err() {
  static QTextStream err(stderr);
  return err;
}

std::optional<QStringList> ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Err() << "cannot read " << path << "\n";
    return std::nullopt;
  }
  QString all = QString::fromUtf8(file.readAll());
  all.remove(QLatin1Char('\r'));
  return all.split(QLatin1Char('\n'));
}

// The source marks quotes the troff way (``like this'' and `this').
QString CleanText(const QString& raw) {
  QString text = raw.simplified();
  text.replace(QStringLiteral("``"), QStringLiteral("\""));
  text.replace(QStringLiteral("''"), QStringLiteral("\""));
  text.replace(QLatin1Char('`'), QLatin1Char('\''));
  return text;
}

// Entries start with "mm/dd" and a tab; lines that start with a tab carry
// an entry on. Comments, preprocessor lines and dates of other forms
// ("Jan Sun+3", "01/*") are not dated events and are skipped.
std::vector<Entry> ParseEntries(const QStringList& lines) {
  static const QRegularExpression dated(QStringLiteral("^(\\d\\d/\\d\\d)\\t(.*)$"));
  std::vector<Entry> entries;
  bool inComment = false;
  bool continues = false;
  for (const QString& line : lines) {
    if (inComment) {
      inComment = !line.contains(QStringLiteral("*/"));
      continue;
    }
    if (line.startsWith(QStringLiteral("/*"))) {
      inComment = !line.contains(QStringLiteral("*/"));
      continues = false;
      continue;
    }
    if (const auto m = dated.match(line); m.hasMatch()) {
      entries.push_back({m.captured(1), m.captured(2)});
      continues = true;
    } else if (continues && line.startsWith(QLatin1Char('\t'))) {
      entries.back().text += QLatin1Char(' ') + line;
    } else {
      continues = false;
    }
  }
  for (Entry& e : entries) e.text = e.text.simplified();
  return entries;
}

// "…, 1959", "…, 44BC", "… 753 BC", "… 323 B.C.", "…. 1936", "… (1966)".
Note SplitYear(const QString& entryText) {
  static const QRegularExpression year(QStringLiteral("(?:, ?|\\. |\\()(\\d{1,4}) ?(BC|B\\.C\\.)?\\)?\\.?$"));
  const QString text = CleanText(entryText);
  const auto m = year.match(text);
  if (!m.hasMatch()) return {kDefaultHeading, text};
  const QString rest = text.left(m.capturedStart()).trimmed();
  if (rest.isEmpty()) return {kDefaultHeading, text};
  const QString number = m.captured(1);
  QString heading = number;
  if (!m.captured(2).isEmpty())
    heading = number + QStringLiteral(" BC");
  else if (number.size() < 4)
    heading = QStringLiteral("AD ") + number;
  return {heading, rest};
}

bool HasYear(const Note& n) { return n.heading != kDefaultHeading; }

std::optional<QSet<QString>> ReadExclusions(const QString& path) {
  auto lines = ReadLines(path);
  if (!lines) return std::nullopt;
  QSet<QString> excluded;
  for (const QString& line : *lines) {
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    excluded.insert(line);
  }
  return excluded;
}

QString Key(const Entry& e) { return e.day + QLatin1Char('\t') + e.text; }

bool IsCalendarDay(const QString& day) {
  // A leap year, so 02/29 counts.
  return QDate::fromString(day + QStringLiteral("/2000"), QStringLiteral("MM/dd/yyyy")).isValid();
}

// One note per day: the first entry with a year, else the first entry.
std::map<QString, Note> ChooseNotes(const std::vector<Entry>& entries, const QSet<QString>& excluded) {
  std::map<QString, Note> chosen;
  for (const Entry& e : entries) {
    if (excluded.contains(Key(e)) || !IsCalendarDay(e.day)) continue;
    const Note note = SplitYear(e.text);
    auto it = chosen.find(e.day);
    if (it == chosen.end())
      chosen.emplace(e.day, note);
    else if (!HasYear(it->second) && HasYear(note))
      it->second = note;
  }
  return chosen;
}

bool Write(const QString& path, const std::map<QString, Note>& notes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QTextStream out(&file);
  out << "Today in History notes for Brindale: a date line (month/day) and the day's note after it.\n"
         "Taken from calendar.history of the BSD calendar program (Debian package \"calendar\"),\n"
         "Copyright (C) 1980 -1998 The Regents of the University of California;\n"
         "redistributed under the BSD licence in TodayInHistory-LICENSE.txt.\n";
  for (const auto& [day, note] : notes) out << "\n" << day << "\n" << note.heading << " - " << note.text << "\n";
  out.flush();
  return file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    Err() << "usage: make_history <calendar.history> <excluded.txt> <TodayInHistory.dat>\n";
    return 2;
  }
  const auto source = ReadLines(QString::fromLocal8Bit(argv[1]));
  const auto excluded = ReadExclusions(QString::fromLocal8Bit(argv[2]));
  if (!source || !excluded) return 1;
  const std::vector<Entry> entries = ParseEntries(*source);

  QSet<QString> known;
  for (const Entry& e : entries) known.insert(Key(e));
  bool stale = false;
  for (const QString& x : *excluded) {
    if (known.contains(x)) continue;
    Err() << "excluded entry not in the source: " << x << "\n";
    stale = true;
  }
  if (stale) return 1;

  const auto notes = ChooseNotes(entries, *excluded);
  if (!Write(QString::fromLocal8Bit(argv[3]), notes)) {
    Err() << "cannot write " << argv[3] << "\n";
    return 1;
  }
  QTextStream(stdout) << notes.size() << " of 366 days have a Today in History note\n";
  return 0;
}
