/*
 * Draws a fixed-size, frameless, always-on-top tool window that shows a status line and a progress
 * bar in the skin's colours. Sizes are given in twips and converted at 15 twips per pixel. Open
 * centres the window on the primary screen and resets the bar. Each setter repaints at once, but
 * only while the window is visible. Close hides the window and emits closed.
 */
#include "controls/cache_progress/cache_progress_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "render/colors.h"
#include "render/drawing.h"

namespace brindale::cache_progress {
namespace {

constexpr int kTwipsPerPixel = 15;
// 4830 / 15 = 322 by 855 / 15 = 57 pixels, so the track is 322 - 24 = 298 px wide.
const QSize kWindow(4830 / kTwipsPerPixel, 855 / kTwipsPerPixel);
const QRect kStatus(8, 6, kWindow.width() - 16, 20);
const QRect kTrack(12, 32, kWindow.width() - 24, 13);

}  // namespace

CacheProgressWindow::CacheProgressWindow(QWidget* owner, const skins::SkinSettings& skin)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), skin_(skin) {
  setFixedSize(kWindow);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle("Brindale");
}

int CacheProgressWindow::TrackWidth() const { return kTrack.width(); }

void CacheProgressWindow::Open(const QString& status) {
  status_ = status;
  barWidth_ = 1;  // 15 twips
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  show();
  Repaint();
}

void CacheProgressWindow::SetStatus(const QString& status) {
  status_ = status;
  Repaint();
}

void CacheProgressWindow::SetPercent(double percent) {
  // Out-of-range percents are clamped first: 50 gives 298 * 0.5 = 149 px, and 150 gives the full
  // 298.
  barWidth_ = int(kTrack.width() * std::clamp(percent, 0.0, 100.0) / 100.0);
  Repaint();
}

void CacheProgressWindow::SetBarTwips(int twips) {
  // 1500 twips gives 100 px. The result is clamped to between 0 and the track width.
  barWidth_ = std::clamp(twips / kTwipsPerPixel, 0, kTrack.width());
  Repaint();
}

void CacheProgressWindow::Close() {
  hide();
  emit closed();
}

void CacheProgressWindow::Repaint() {
  // repaint() paints at once instead of waiting for the event loop. A hidden window is skipped.
  if (isVisible()) repaint();
}

void CacheProgressWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), render::SkinColor(skin_.BackgroundColor));
  p.setPen(render::SkinColor(skin_.FrameColor));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setFont(render::MakeFont("Verdana", 13, true));  // 9.75 points
  p.setPen(render::SkinColor(skin_.TextColor));
  p.drawText(kStatus, Qt::AlignCenter, status_);
  p.fillRect(kTrack, render::SkinColor(skin_.FrameColor));
  // The bar is drawn over the track from its left edge.
  p.fillRect(QRect(kTrack.topLeft(), QSize(barWidth_, kTrack.height())), render::SkinColor(skin_.FrameTextColor));
}

}  // namespace brindale::cache_progress
