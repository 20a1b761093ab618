#include "render/view_printouts.h"

#include "core/calendar/calendar_text.h"
#include "core/monthview/month_menus.h"
#include "render/colors.h"
#include "render/day_render.h"
#include "render/drawing.h"
#include "render/week_render.h"

namespace brindale::render {
namespace {

// A view's window is captured from here: below the frame's caption bar,
// inside its left edge.
constexpr QPoint kCaptureOrigin{5, 30};
// The month capture leaves the window's lowest 35 pixels out, the week and
// day captures their lowest 5.
constexpr int kMonthCaptureCut = 65;
constexpr QSize kViewCaptureCut{10, 35};

// The month view's menu bar band on its window, where the caption goes,
// and the caption's distance from the window's right edge (100 twips).
constexpr int kMenuBarTop = 29;
constexpr int kCaptionRightGap = 7;
constexpr int kCaptionPixels = 13;  // 9.75 points

// The week and day windows, their drawings and notes boxes made large for
// the capture (window pixels).
constexpr QSize kWeekWindow{791, 545};
constexpr QPoint kWeekDrawing{8, 32};
const QRect kWeekPanel{585, 253, 190, 250};  // on the drawing
// The notes box keeps its width and fills the panel's height.
const QRect kWeekNotes{8, 8, 177, kWeekPanel.height() - 2 * 8};  // on the panel
constexpr QSize kDayWindow{744, 545};
constexpr QPoint kDayDrawing{15, 82};
constexpr int kDayNotesLeft = 16;  // the schedule button's left
const QRect kDayNotes{kDayNotesLeft, 480, kDayWindow.width() - 2 * kDayNotesLeft, 56};

// The notes as the views' notes box shows them: black Verdana on white in
// a thin rounded border, wrapped at its width.
void DrawNotesBox(QPainter& painter, const QRect& box, const QString& notes) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(frame, 3, 3);
  painter.setClipRect(box.adjusted(1, 1, -1, -1), Qt::IntersectClip);
  painter.setPen(Qt::black);
  painter.setFont(MakeFont(QStringLiteral("Verdana"), 11));
  painter.drawText(frame.adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString(notes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  painter.restore();
}

void DrawCaption(QPainter& window, const QString& caption, int windowWidth, int textColor) {
  QFont font = MakeFont(QStringLiteral("Verdana"), kCaptionPixels, true);
  window.save();
  window.setRenderHint(QPainter::TextAntialiasing);
  window.setFont(font);
  window.setPen(SkinColor(textColor));
  const QRect band(0, kMenuBarTop, windowWidth - kCaptionRightGap, monthview::kMenuBarHeight);
  window.drawText(band, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, caption);
  window.restore();
}

// Paints `draw` as the window at `size` would show it, from the capture's
// origin on.
Printout Captured(QSize windowSize, QSize cut, QString title, std::function<void(QPainter&)> draw) {
  const QSize size = windowSize - cut;
  return {size,
          [size, draw = std::move(draw)](QPainter& painter) {
            painter.save();
            painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
            painter.translate(-kCaptureOrigin);
            draw(painter);
            painter.restore();
          },
          calendar::PlainCaption(title)};
}

}  // namespace

QString MonthCaptureCaption(bool wallpaper) {
  return QStringLiteral("Brindale\u2122 ") + calendar::kVersionText +
         (wallpaper ? QStringLiteral(" Wallpaper") : QStringLiteral(" Print-Out"));
}

Printout MonthPrintout(const calendar::MonthModel& model, const skins::SkinSettings& skin,
                       const MonthViewPicture& picture, PictureCache& pictures, const QString& caption) {
  const QSize window = MonthViewSize(model.layoutClass);
  return Captured(window, {10, kMonthCaptureCut - 30}, model.caption, [&, window, caption](QPainter& painter) {
    MonthViewPicture shown = picture;
    shown.todayOutline = false;
    DrawMonthView(painter, model, skin, shown, pictures);
    DrawCaption(painter, caption, window.width(), skin.TextColor);
  });
}

Printout WeekPrintout(const calendar::WeekModel& model, const skins::SkinSettings& skin,
                      const calendarview::BackgroundPicture& picture, const QString& notes, PictureCache& pictures) {
  return Captured(kWeekWindow, kViewCaptureCut, model.caption, [&, notes](QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), kWeekWindow), SkinColor(skin.BackgroundColor));
    painter.translate(kWeekDrawing);
    DrawWeekView(painter, model, skin, picture, pictures);
    painter.fillRect(kWeekPanel, SkinColor(skin.BackgroundColor));
    DrawNotesBox(painter, kWeekNotes.translated(kWeekPanel.topLeft()), notes);
  });
}

Printout DayPrintout(const calendar::DayModel& model, const skins::SkinSettings& skin,
                     const calendarview::BackgroundPicture& picture, const QString& notes, PictureCache& pictures) {
  return Captured(kDayWindow, kViewCaptureCut, model.caption, [&, notes](QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), kDayWindow), SkinColor(skin.BackgroundColor));
    DrawDayTitle(painter, model.title, skin);
    painter.save();
    painter.translate(kDayDrawing);
    DrawDayView(painter, model, skin, picture, pictures);
    painter.restore();
    DrawNotesBox(painter, kDayNotes, notes);
  });
}

QImage PaintPrintout(const Printout& printout) {
  QImage image(printout.size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  printout.paint(painter);
  return image;
}

}  // namespace brindale::render
