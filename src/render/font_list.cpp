/*
 * Maps the platform font names that skins use onto installed free fonts, and keeps a cached list
 * of installed font names. One fixed substitute table drives three paths: InstallFontSubstitutes
 * registers Qt substitutions once per process, InstalledFontNames adds the platform names whose
 * substitute exists, and FontStandIn reports the chosen family. LoadFontList reads the cache file
 * when the stored font count matches the installed count, and otherwise rewrites the file and
 * stores the new count. Progress goes to the given reporter or to a no-op one.
 */
#include "render/font_list.h"

#include "core/paths/install_paths.h"
#include "core/util/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QSaveFile>
#include <QTextStream>

namespace brindale::render {
namespace {

struct Substitute {
  const char* platformName;
  QStringList candidates;  // metric-compatible first
};

const QList<Substitute>& Substitutes() {
  static const QList<Substitute> table = {
      {"Arial", {"Liberation Sans", "Arimo"}},
      {"Times New Roman", {"Liberation Serif", "Tinos"}},
      {"Courier New", {"Liberation Mono", "Cousine"}},
      {"Book Antiqua", {"P052", "TeX Gyre Pagella", "URW Palladio L", "Palatino"}},
      {"Palatino Linotype", {"P052", "TeX Gyre Pagella", "URW Palladio L", "Palatino"}},
      {"Verdana", {"DejaVu Sans"}},
      {"Tahoma", {"DejaVu Sans"}},
      // A small sans whose line box leaves a blank row above and below its
      // glyphs at 8 pixels, as the original's bitmap font did: the month
      // view's 800 layout steps its label lines one pixel less than a line.
      {"Small Fonts", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
  };
  return table;
}

// The font database tells families of the same name apart by foundry:
// "P052 [urw]". Skins name the family alone.
QString BaseFamily(const QString& family) {
  const int bracket = family.lastIndexOf(" [");
  // The bracket must follow at least one character and the name must end in ']', so "[urw]" alone
  // or "Foo [x" stay unchanged, while "P052 [urw]" gives "P052".
  return bracket > 0 && family.endsWith(']') ? family.left(bracket) : family;
}

// The listed names of the candidates that are installed, foundry included.
QStringList InstalledOf(const QStringList& candidates, const QStringList& families) {
  QStringList found;
  // Candidate order is kept and each candidate adds at most its first matching family, so the
  // result lists the preferred fonts first.
  for (const QString& c : candidates)
    for (const QString& f : families)
      if (BaseFamily(f).compare(c, Qt::CaseInsensitive) == 0) {
        found << f;
        break;
      }
  return found;
}

void ReportRow(ProgressReporter& progress, int row, int count) { progress.SetPercent(100.0 * row / count); }

QStringList ReadFontFile(const QString& path, int count, ProgressReporter& progress) {
  QStringList fonts;
  const Result<QByteArray> content = ReadRegularFile(path);
  if (!content) return fonts;
  const QList<QByteArray> lines = content->split('\n');
  // The piece after the last line end is a line only when it holds text.
  const qsizetype lineCount = lines.size() - (lines.last().isEmpty() ? 1 : 0);
  // Lines beyond the expected count are ignored, and a shorter file yields a shorter list.
  for (qsizetype i = 0; i < lineCount && fonts.size() < count; ++i) {
    QString line = QString::fromUtf8(lines[i]);
    while (line.endsWith('\r')) line.chop(1);
    fonts << line;
    ReportRow(progress, int(fonts.size()), count);
  }
  return fonts;
}

void WriteFontFile(const QString& path, const QStringList& fonts, ProgressReporter& progress) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;  // the list still serves this run
  for (int i = 0; i < fonts.size(); ++i) {
    file.write(fonts[i].toUtf8() + "\r\n");
    ReportRow(progress, i + 1, fonts.size());
  }
  file.commit();
}

}  // namespace

void InstallFontSubstitutes() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  const QStringList families = QFontDatabase::families();
  for (const Substitute& s : Substitutes()) {
    const QStringList found = InstalledOf(s.candidates, families);
    QStringList names;
    for (const QString& f : found) names << BaseFamily(f);
    // A platform name that is itself installed gets no substitution, so the real font is used.
    if (!names.isEmpty() && !IsFontInList(families, s.platformName)) QFont::insertSubstitutions(s.platformName, names);
  }
}

QStringList InstalledFontNames() {
  QStringList names = QFontDatabase::families();
  const QStringList families = names;
  for (const Substitute& s : Substitutes())
    if (!IsFontInList(names, s.platformName) && !InstalledOf(s.candidates, families).isEmpty()) names << s.platformName;
  return names;
}

QString FontStandIn(const QString& name) {
  const QStringList families = QFontDatabase::families();
  if (IsFontInList(families, name)) return {};
  for (const Substitute& s : Substitutes()) {
    if (name.compare(QLatin1String(s.platformName), Qt::CaseInsensitive) != 0) continue;
    const QStringList found = InstalledOf(s.candidates, families);
    return found.isEmpty() ? QString() : BaseFamily(found.first());
  }
  return {};
}

QString FontListFile(const QString& installFolder) { return InstallPaths(installFolder).FontListCache(); }

QStringList LoadFontList(const QString& installFolder, const FontListStore& store, ProgressReporter* progress,
                         const QStringList& installed) {
  NoProgress none;
  ProgressReporter& p = progress ? *progress : none;
  p.Open("Getting System Font Count...");
  // The count compared with the stored FontCount is only the size of the installed list, so adding
  // or removing a font forces a rewrite, while a change that keeps the size reads the old cache.
  const int count = int(installed.size());
  p.SetBarTwips(15);
  p.SetStatus("Itemizing System Fonts...");
  p.SetBarTwips(60);
  const QString path = FontListFile(installFolder);
  QStringList fonts;
  if (store.readFontCount() == count && QFileInfo::exists(path)) {
    fonts = ReadFontFile(path, count, p);
  } else {
    fonts = installed;
    WriteFontFile(path, fonts, p);
    store.storeFontCount(count);
  }
  p.Close();
  return fonts;
}

bool IsFontInList(const QStringList& fonts, const QString& name) {
  for (const QString& f : fonts)
    if (f.compare(name, Qt::CaseInsensitive) == 0 || BaseFamily(f).compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Asks the font database afresh on every call.
bool IsFontInstalled(const QString& name) { return IsFontInList(InstalledFontNames(), name); }

QStringList& ProgramFontList() {
  static QStringList fonts;
  return fonts;
}

}  // namespace brindale::render
