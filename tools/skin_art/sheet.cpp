/*
 * Draws a contact sheet of a staged install on one 1900-by-1500 image: first the icons in rows,
 * then each button style in four window colours and four states, then the default skin parts side
 * by side. The icon and button sections take the y to start at and return the y for the next
 * section, so the three stack from top to bottom. Nothing is limited to the sheet's size.
 */
#include "sheet.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "controls/moviebutton/button_style.h"

namespace skin_art {
namespace {

using namespace brindale::moviebutton;

// Each icon is drawn at its own size and again at 64 pixels beside it, on an 88-pixel white tile
// with its name below; once x passes 1100, the next tile starts a new row 100 pixels lower.
int DrawIcons(QPainter& p, const QString& folder, int y) {
  int x = 10;
  for (const QFileInfo& file : QDir(folder).entryInfoList({"*.png"}, QDir::Files, QDir::Name)) {
    const QImage icon(file.absoluteFilePath());
    p.fillRect(x - 2, y - 2, 88, 92, Qt::white);
    p.drawImage(x, y, icon);
    p.drawImage(QRect(x + 20, y, 64, 64), icon);
    p.setPen(Qt::black);
    p.setFont(QFont("DejaVu Sans", 7));
    p.drawText(QRect(x - 2, y + 66, 88, 22), Qt::AlignCenter | Qt::TextWordWrap, file.completeBaseName());
    x += 96;
    if (x > 1100) x = 10, y += 100;
  }
  return y + 110;
}

// Styles that fail to load are skipped; the Hover state is drawn with the hover flag set, and
// arrow buttons are 74 pixels wide against 92 for command buttons.
int DrawButtons(QPainter& p, const QString& skin, int y) {
  const QColor windows[] = {QColor("#4d739a"), QColor("#8e3b5a"), QColor("#2f6b45"), QColor("#b5771a")};
  const ButtonState states[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed, ButtonState::Disabled};
  for (const char* kind : {"button", "larrow", "rarrow"}) {
    for (const QFileInfo& file : QDir(skin + kind).entryInfoList({"*.swf"}, QDir::Files, QDir::Name)) {
      const auto style = LoadButtonStyle(file.absoluteFilePath());
      if (!style) continue;
      int x = 10;
      p.setPen(Qt::white);
      p.drawText(x, y + 18, QString(kind) + "/" + file.fileName());
      x += 150;
      for (const QColor& window : windows) {
        p.fillRect(x - 6, y - 6, 4 * 100 + 8, 40, window);
        for (ButtonState state : states) {
          const QRect r(x, y, QString(kind) == "button" ? 92 : 74, 28);
          PaintButton(p, r, *style, state, window, "Apply", state == ButtonState::Hover);
          x += 100;
        }
        x += 16;
      }
      y += 44;
    }
  }
  return y + 10;
}

void DrawParts(QPainter& p, const QString& skin, int y) {
  int x = 10;
  for (const char* part : {"quickcal/default.png", "datebox/default.jpg", "activeday/default.jpg",
                           "inactiveday/default.jpg", "week/default.png", "dayview/default.png"}) {
    const QImage image(skin + part);
    p.drawImage(x, y, image);
    x += image.width() + 12;
  }
}

}  // namespace

bool DrawContactSheet(const QString& stageDir, const QString& path) {
  QImage sheet(1900, 1500, QImage::Format_RGB32);
  sheet.fill(QColor("#39424e"));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  int y = DrawIcons(p, stageDir + "data/icons/", 10);
  y = DrawButtons(p, stageDir + "skin/", y);
  DrawParts(p, stageDir + "skin/", y);
  p.end();
  return sheet.save(path);
}

}  // namespace skin_art
