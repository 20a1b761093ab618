#pragma once
// The names of the installed fonts, kept in data/globalcache/fonts.ccc so
// start-up only asks the system again when the number of fonts changed.
#include <QString>
#include <QStringList>
#include <functional>

#include "render/progress.h"

namespace brindale::render {

// Skins name the fonts of the original platform; each resolves to a
// metric-compatible free font where one is installed ("Arial" to Liberation
// Sans, "Book Antiqua" to P052, ...), whatever the system's font
// configuration makes of the name. The one font set-up of every path that
// measures or draws text, so the models' measured labels and the pictures
// agree on every machine; QtTextMeasure calls it. Later calls do nothing.
void InstallFontSubstitutes();

// Installed families, plus the platform names above whose substitute is
// installed, in the order the font database lists them.
QStringList InstalledFontNames();

struct FontListStore {
  std::function<int()> readFontCount;  // setting "FontCount", 0 when missing
  std::function<void(int)> storeFontCount;
};

QString FontListFile(const QString& installFolder);

// Reads the cached list when the count still matches and the file exists,
// else writes the file anew from the installed fonts.
QStringList LoadFontList(const QString& installFolder, const FontListStore& store, ProgressReporter* progress,
                         const QStringList& installed = InstalledFontNames());

bool IsFontInList(const QStringList& fonts, const QString& name);
// True when the font, or the free font that stands in for it, is installed
// (letter case ignored).
bool IsFontInstalled(const QString& name);

// The free font a platform name is drawn with ("P052" for "Book Antiqua"),
// or "" when the name is installed itself or has no stand-in installed.
QString FontStandIn(const QString& name);

// The program's own font list, filled at start-up.
QStringList& ProgramFontList();

}  // namespace brindale::render
