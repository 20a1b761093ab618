#include "app/monthview/menu_bar.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/colors.h"
#include "render/drawing.h"

namespace brindale::app {
namespace {

constexpr int kCaptionPixels = 14;

}  // namespace

MenuBar::MenuBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picMenuBar"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MenuBar::SetMenus(const std::vector<monthview::MenuBarMenu>& menus, int backColor, int textColor) {
  menus_ = menus;
  backColor_ = backColor;
  textColor_ = textColor;
  update();
}

void MenuBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const qint32 text = render::ColorToArgb(textColor_);
  render::FillGradient(painter, 0, 0, width(), monthview::kMenuBarHeight, render::ColorToArgb(backColor_), text);
  const render::TextStyle caption{QStringLiteral("Verdana"), kCaptionPixels, true, false, false, true, true};
  for (const monthview::MenuBarMenu& menu : menus_) {
    const QRect box = menu.box;
    render::DrawTextBox(painter, menu.caption, text, caption, box.x(), box.y(), box.width(), box.height());
  }
}

void MenuBar::mouseMoveEvent(QMouseEvent* event) { emit Moved(event->position().toPoint()); }

void MenuBar::mouseReleaseEvent(QMouseEvent* event) {
  emit Released(event->position().toPoint());  // any button opens a menu
}

}  // namespace brindale::app
