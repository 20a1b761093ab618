/*
 * Reads the primary screen's size, colour depth and logical DPI through Qt; with no primary screen
 * the ScreenInfo defaults (zero size, 96 DPI) come back. Font families are Qt's font database
 * list.
 */
#include "platform/linux/linux_display.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace brindale::platform {

ScreenInfo LinuxDisplay::Screen() const {
  ScreenInfo info;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return info;
  const QSize size = screen->size();
  info.width = size.width();
  info.height = size.height();
  info.colourDepth = screen->depth();
  info.dpiX = screen->logicalDotsPerInchX();
  info.dpiY = screen->logicalDotsPerInchY();
  return info;
}

QStringList LinuxDisplay::FontFamilies() const { return QFontDatabase::families(); }

}  // namespace brindale::platform
