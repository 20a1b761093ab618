/*
 * Checks the user's manual against the window classes in the source tree, all by
 * regular-expression text matching. ClassesUnder reads every header below the sources folder into
 * a map from class name to its bases, and WindowClasses grows from that map the set of classes
 * reachable from SkinnedWindow. SectionsOf maps each name in any page's data-window attribute to
 * that page and tag id. LinksOf collects the contents page's href values. ManualSectionFaults
 * joins these into one message per fault. ManualFigureFaults separately checks how each page
 * places its pictures. A declaration or tag the patterns do not match is simply not seen.
 */
#include "manual_sections.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace brindale::test {
namespace {

// A file that cannot be opened reads as empty text, so it yields no matches rather than an error.
QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Both fields fill in as the headers are scanned.
struct ClassDecl {
  QString file;  // shown in messages, from the sources' folder name on
  QStringList bases;
};

// The unqualified name of one base in a base clause ("public virtual ns::Host").
QString BaseName(QString base) {
  // Template arguments go first, so "Base<ns::T>" gives "Base" and not "T".
  base.remove(QRegularExpression(QStringLiteral("<.*>")));
  // Only the last word survives, so "public virtual ns::Host" gives "Host".
  static const QRegularExpression last(QStringLiteral(R"re((\w+)\s*$)re"));
  return last.match(base).captured(1);
}

QMap<QString, ClassDecl> ClassesUnder(const QString& sources) {
  // Only classes with a base clause are matched. The clause runs up to the first '{', so it may
  // span lines, and a trailing "final" is skipped.
  static const QRegularExpression decl(QStringLiteral(R"re(\bclass\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)\{)re"));
  QMap<QString, ClassDecl> classes;
  const QDir root(sources);
  const QString shownRoot = root.dirName() + u'/';
  QDirIterator it(sources, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    for (const auto& match : decl.globalMatch(ReadText(path))) {
      // A class matched in several headers keeps the last file seen and collects the bases from
      // all of them.
      ClassDecl& c = classes[match.captured(1)];
      c.file = shownRoot + root.relativeFilePath(path);
      for (const QString& base : match.captured(2).split(u','))
        if (const QString name = BaseName(base); !name.isEmpty()) c.bases << name;
    }
  }
  return classes;
}

// Every class that derives from SkinnedWindow, directly or not.
QSet<QString> WindowClasses(const QMap<QString, ClassDecl>& classes) {
  // Passes repeat until one adds nothing, because the map is walked in name order. With
  // LedgerWindow deriving from SkinnedWindow and ExpensesWindow from LedgerWindow, the first pass
  // reaches ExpensesWindow before LedgerWindow is in the set. Only the second pass adds it.
  QSet<QString> windows{QStringLiteral("SkinnedWindow")};
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = classes.begin(); it != classes.end(); ++it)
      if (!windows.contains(it.key()) &&
          std::any_of(it->bases.begin(), it->bases.end(), [&](const QString& b) { return windows.contains(b); })) {
        windows.insert(it.key());
        grew = true;
      }
  }
  return windows;
}

struct Section {
  QString page;
  QString id;
};

// A name that appears in several tags keeps the last one met, in page-name order. The id comes
// from the same opening tag and is empty if that tag has none.
QMap<QString, Section> SectionsOf(const QString& manual) {
  static const QRegularExpression tag(QStringLiteral(R"re(<\w+\b[^>]*\bdata-window="([^"]*)"[^>]*>)re"));
  static const QRegularExpression id(QStringLiteral(R"re(\bid="([^"]+)")re"));
  QMap<QString, Section> sections;
  for (const QString& page : QDir(manual).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
    for (const auto& match : tag.globalMatch(ReadText(manual + u'/' + page)))
      for (const QString& name : match.captured(1).split(u' ', Qt::SkipEmptyParts))
        sections.insert(name, {page, id.match(match.captured(0)).captured(1)});
  return sections;
}

// Links are kept verbatim, so a section counts as listed only when a link reads exactly "page#id".
QSet<QString> LinksOf(const QString& page) {
  static const QRegularExpression href(QStringLiteral(R"re(\bhref="([^"]+)")re"));
  QSet<QString> links;
  for (const auto& match : href.globalMatch(ReadText(page))) links.insert(match.captured(1));
  return links;
}

}  // namespace

QStringList ManualSectionFaults(const QString& sources, const QString& manual, const QString& contents) {
  const QMap<QString, ClassDecl> classes = ClassesUnder(sources);
  QSet<QString> windows = WindowClasses(classes);
  // SkinnedWindow itself needs no section, and a section naming it is reported as no window class.
  windows.remove(QStringLiteral("SkinnedWindow"));
  // A class other windows derive from is part of them, not a window of its own.
  QSet<QString> shared;
  // This collects the bases of every window, non-window bases such as Host included. Only window
  // names are ever looked up in `shared`, so a window that another window derives from needs no
  // section.
  for (const QString& window : windows)
    for (const QString& base : classes.value(window).bases) shared.insert(base);
  const QMap<QString, Section> sections = SectionsOf(manual);
  const QSet<QString> listed = LinksOf(manual + u'/' + contents);

  QStringList faults;
  QStringList names(windows.begin(), windows.end());
  names.sort();
  // Window messages come in class-name order, followed by the stray-section messages in name
  // order.
  for (const QString& name : names) {
    if (shared.contains(name)) continue;
    const auto section = sections.find(name);
    if (section == sections.end()) {
      faults << QStringLiteral(
                    "%1 (%2) has no section in the manual: give the heading of the section that "
                    "describes it data-window=\"%1\" and an id, and link that from %3")
                    .arg(name, classes.value(name).file, contents);
    } else if (section->id.isEmpty()) {
      faults << QStringLiteral("%1: its section in %2 has no id for %3 to link to").arg(name, section->page, contents);
    } else if (!listed.contains(section->page + u'#' + section->id)) {
      faults << QStringLiteral("%1: its section %2#%3 is not linked from %4")
                    .arg(name, section->page, section->id, contents);
    }
  }
  // Shared windows are still in `windows`, so a section naming one is not reported.
  for (auto it = sections.begin(); it != sections.end(); ++it)
    if (!windows.contains(it.key()))
      faults << QStringLiteral("%1, named by a section in %2, is no window class").arg(it.key(), it->page);
  return faults;
}

// Only the first img inside a figure is checked. With no img, `name` is empty, and the caption
// message then names no picture.
QStringList ManualFigureFaults(const QString& manual) {
  static const QRegularExpression figure(QStringLiteral(R"re(<figure\b.*?</figure>)re"),
                                         QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression image(QStringLiteral(R"re(<img\b[^>]*>)re"));
  // Alt text needs at least one word character, so alt="" and alt=" " both count as missing.
  static const QRegularExpression alt(QStringLiteral(R"re(\balt="[^"]*\w[^"]*")re"));
  static const QRegularExpression src(QStringLiteral(R"re(\bsrc="([^"]*)")re"));
  QStringList faults;
  for (const QString& page : QDir(manual).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    QString text = ReadText(manual + u'/' + page);
    for (const auto& match : figure.globalMatch(text)) {
      const QString shown = match.captured(0);
      const auto picture = image.match(shown);
      const QString name = src.match(picture.captured(0)).captured(1);
      if (!picture.hasMatch()) faults << QStringLiteral("%1: a figure without a picture").arg(page);
      if (picture.hasMatch() && !alt.match(picture.captured(0)).hasMatch())
        faults << QStringLiteral("%1: %2 has no alt text").arg(page, name);
      if (!shown.contains(QStringLiteral("<figcaption")))
        faults << QStringLiteral("%1: %2 has no caption").arg(page, name);
    }
    // Figures are removed before the loose-image scan, so an img inside any figure is never
    // reported as outside one.
    text.remove(figure);
    for (const auto& match : image.globalMatch(text))
      faults << QStringLiteral("%1: %2 is not in a figure").arg(page, src.match(match.captured(0)).captured(1));
  }
  return faults;
}

}  // namespace brindale::test
