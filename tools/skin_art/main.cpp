// skin_art: draws the look the install ships (skin pictures, seasonal
// backgrounds, icons, button styles, monthly themes) from the sources in
// data/skin and data/icons.
//   skin_art --data DATA_DIR --out STAGE_DIR --years 2025 2026
//   skin_art --out STAGE_DIR --sheet FILE.png   (a contact sheet to look at)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

#include "backgrounds.h"
#include "render/drawing.h"
#include "controls/moviebutton/button_style.h"
#include "core/skins/skin_file.h"
#include "core/skins/skin_locations.h"
#include "sheet.h"
#include "skin_pictures.h"

namespace {

using namespace skin_art;
using brindale::skins::SkinSettings;

// Stands in for the install folder while writing themes: every path under
// it is stored with the install-folder marker.
const QString kInstall = QStringLiteral("/brindale-install/");
// The window colour of the default look; DrawParts derives its whole palette from it.
const QColor kDefaultBackground("#4d739a");

// One row of months.tsv: the month number, the name every picture and theme file is called by,
// nine skin colours in the order ThemeSkin assigns them, the motif with its two colours, and the
// visibility passed to DefaultSkin.
struct MonthLook {
  int month = 0;
  QString name;
  QColor colours[9];
  QString motif;
  QColor motifLight, motifDark;
  int visibility = 64;
};

// The folder is created first; .jpg files are saved as RGB32 at quality 92 and all others as PNG.
// On failure a message is printed and false is returned; callers add it to their ok flag with &=,
// so later files are still written.
bool Save(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Pictures go through the program's own PNG writer, which reads back fastest.
  const bool saved = path.endsWith(".jpg") ? image.convertToFormat(QImage::Format_RGB32).save(path, nullptr, 92)
                                           : brindale::render::SaveImageAsPng(image, path).ok();
  if (!saved) std::fprintf(stderr, "skin_art: cannot write %s\n", qPrintable(path));
  return saved;
}

// Puts red in the lowest byte and blue in the third; #4d739a becomes 0x9a734d.
int SkinColourOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Returns an empty list if the file cannot open, and skips lines starting with #, blank lines and
// rows with fewer than 15 tab-separated fields. Nothing else is checked: a bad number reads as 0
// and a bad colour as an invalid QColor.
QList<MonthLook> ReadMonths(const QString& path) {
  QList<MonthLook> months;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return months;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
    const QStringList f = line.split('\t');
    if (f.size() < 15) continue;
    MonthLook m;
    m.month = f[0].toInt();
    m.name = f[1];
    for (int i = 0; i < 9; ++i) m.colours[i] = QColor(f[2 + i]);
    m.motif = f[11];
    m.motifLight = QColor(f[12]);
    m.motifDark = QColor(f[13]);
    m.visibility = f[14].toInt();
    months << m;
  }
  return months;
}

// Only the default stem gets a PNG border; the week and day view boxes are drawn only with
// withViews, which main sets for the default look and WriteThemes does not.
bool DrawParts(const QString& skin, const Palette& palette, const QString& stem, bool withViews) {
  const bool png = stem == "default";
  bool ok = Save(DrawBorder(palette), skin + "border/" + stem + (png ? ".png" : ".jpg"));
  ok &= Save(DrawDateBox(palette), skin + "datebox/" + stem + ".jpg");
  ok &= Save(DrawActiveDay(palette), skin + "activeday/" + stem + ".jpg");
  ok &= Save(DrawInactiveDay(palette), skin + "inactiveday/" + stem + ".jpg");
  if (withViews) {
    ok &= Save(DrawWeekBox(palette), skin + "week/" + stem + ".png");
    ok &= Save(DrawDayViewBox(palette), skin + "dayview/" + stem + ".png");
  }
  return ok;
}

// Starts from the default skin at the month's visibility and then writes over its nine colours
// through a table of pointers, so this table must stay in the same order as the file's colour
// columns.
SkinSettings ThemeSkin(const MonthLook& m) {
  SkinSettings s = brindale::skins::DefaultSkin(kInstall, m.visibility);
  int* colours[] = {&s.TextColor,        &s.BackgroundColor,   &s.FrameColor,
                    &s.FrameTextColor,   &s.TodayOutlineColor, &s.SelectionBoxColor,
                    &s.SelectedDayColor, &s.NormalDayColor,    &s.EventTextColor};
  for (int i = 0; i < 9; ++i) *colours[i] = SkinColourOf(m.colours[i]);
  // Every picture path sits under the kInstall marker and uses the month's name, matching the
  // files WriteThemes draws.
  const QString skin = kInstall + "skin/";
  s.BorderPicture = skin + "border/" + m.name + ".jpg";
  s.DateBoxPicture = skin + "datebox/" + m.name + ".jpg";
  s.ActiveDayPicture = skin + "activeday/" + m.name + ".jpg";
  s.InactiveDayPicture = skin + "inactiveday/" + m.name + ".jpg";
  s.BackgroundPicture = skin + "backgrounds/" + m.name + ".jpg";
  s.StretchBackground = true;
  return s;
}

// Each month's pictures are drawn once, with its second colour as the palette base and 1000 plus
// the month as the background seed; the same theme bytes are then written under one file name for
// each year.
bool WriteThemes(const QString& out, const QList<MonthLook>& months, const QList<int>& years) {
  bool ok = true;
  for (const MonthLook& m : months) {
    const QString skin = out + "skin/";
    ok &= DrawParts(skin, Palette{m.colours[1]}, m.name, false);
    ok &= Save(DrawSeasonalBackground(m.motif, m.motifLight, m.motifDark, 1000 + m.month),
               skin + "backgrounds/" + m.name + ".jpg");
    const QByteArray theme =
        brindale::skins::FormatSkinFile(ThemeSkin(m), kInstall, brindale::skins::SkinFileKind::Theme);
    for (int year : years) {
      QFile file(skin + "themes/" + brindale::skins::ShippedThemeName(m.month, year) + ".thm");
      QDir().mkpath(QFileInfo(file).absolutePath());
      ok &= file.open(QIODevice::WriteOnly) && file.write(theme) == theme.size();
    }
  }
  return ok;
}

// Each SVG is rendered into a transparent 16-by-16 image; an invalid one is reported, marks the
// run as failed and is skipped, and the others still render.
bool RenderIcons(const QString& sourceDir, const QString& targetDir) {
  bool ok = true;
  QDir().mkpath(targetDir);
  for (const QFileInfo& svg : QDir(sourceDir).entryInfoList({"*.svg"}, QDir::Files)) {
    QSvgRenderer renderer(svg.absoluteFilePath());
    if (!renderer.isValid()) {
      std::fprintf(stderr, "skin_art: bad icon %s\n", qPrintable(svg.fileName()));
      ok = false;
      continue;
    }
    QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    renderer.render(&p, QRectF(0, 0, 16, 16));
    p.end();
    ok &= Save(icon, targetDir + svg.completeBaseName() + ".png");
  }
  return ok;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Button styles are text; the install keeps the movie file names. The
// default of each kind is the buttons' own built-in look.
bool CopyButtonStyles(const QString& sourceDir, const QString& skin) {
  using brindale::moviebutton::BuiltInButtonStyleText;
  using brindale::moviebutton::ButtonKind;
  // The built-in defaults are written first, so a default.style in a kind folder replaces them.
  bool ok = WriteFile(skin + "button/default.swf", BuiltInButtonStyleText(ButtonKind::Command));
  ok &= WriteFile(skin + "larrow/default.swf", BuiltInButtonStyleText(ButtonKind::LeftArrow));
  ok &= WriteFile(skin + "rarrow/default.swf", BuiltInButtonStyleText(ButtonKind::RightArrow));
  for (const QString& kind : QDir(sourceDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    for (const QFileInfo& style : QDir(sourceDir + kind).entryInfoList({"*.style"}, QDir::Files)) {
      const QString target = skin + kind + "/" + style.completeBaseName() + ".swf";
      QDir().mkpath(skin + kind);
      // QFile::copy does not overwrite an existing file, so the old target is removed first.
      QFile::remove(target);
      ok &= QFile::copy(style.absoluteFilePath(), target);
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform unless one is already set, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString data, out, sheet;
  QList<int> years;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    // Unknown arguments are ignored; --years takes every value up to the next option, and a value
    // that is not a number adds year 0.
    if (args[i] == "--data" && i + 1 < args.size())
      data = args[++i] + "/";
    else if (args[i] == "--out" && i + 1 < args.size())
      out = args[++i] + "/";
    else if (args[i] == "--sheet" && i + 1 < args.size())
      sheet = args[++i];
    else if (args[i] == "--years")
      while (i + 1 < args.size() && !args[i + 1].startsWith("--")) years << args[++i].toInt();
  }
  // With --sheet, draws a contact sheet of what an earlier run wrote to --out.
  if (!sheet.isEmpty() && !out.isEmpty()) return DrawContactSheet(out, sheet) ? 0 : 1;
  // Sheet mode needs only --out; a full run needs --data, --out and at least one year, or it
  // prints usage and exits with 2.
  if (data.isEmpty() || out.isEmpty() || years.isEmpty()) {
    std::fprintf(stderr,
                 "usage: skin_art --data DATA_DIR --out STAGE_DIR --years YEAR...\n"
                 "       skin_art --out STAGE_DIR --sheet FILE.png\n");
    return 2;
  }
  const QString skin = out + "skin/";
  // Every step runs even when an earlier one fails, and the exit code is 1 if any of them did.
  bool ok = DrawParts(skin, Palette{kDefaultBackground}, "default", true);
  ok &= Save(DrawQuickCalendar(), skin + "quickcal/default.png");
  ok &= WriteThemes(out, ReadMonths(data + "skin/months.tsv"), years);
  ok &= RenderIcons(data + "icons/", out + "data/icons/");
  ok &= CopyButtonStyles(data + "skin/buttons/", skin);
  return ok ? 0 : 1;
}
