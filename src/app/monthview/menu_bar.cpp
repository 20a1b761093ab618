/*
 * Paints the month view's menu bar and passes mouse movement and releases on as signals. SetMenus
 * stores the captions and colours and schedules a repaint. paintEvent fills a gradient from the
 * background to the text colour, then draws each caption centred in its box.
 */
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
  painter.setPen(QColor::fromRgba(QRgb(text)));
  painter.setFont(render::MakeFont(QStringLiteral("Verdana"), kCaptionPixels, true));
  for (const monthview::MenuBarMenu& menu : menus_) {
    // The letter that opens the menu with Alt is underlined, as desktop menu bars show it.
    QString caption = QString(menu.caption).replace(u'&', QStringLiteral("&&"));
    // Ampersands already in the caption are doubled so Qt draws them as text, then one & goes
    // before the access letter, shifted by the doubled ones before it. For "R&D Notes" with
    // accessKey 4, left(4) holds one &, so the & is inserted at 5 in "R&&D Notes", giving "R&&D
    // &Notes", which underlines N.
    if (menu.accessKey >= 0) caption.insert(menu.caption.left(menu.accessKey).count(u'&') + menu.accessKey, u'&');
    painter.drawText(menu.box, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
  }
}

void MenuBar::mouseMoveEvent(QMouseEvent* event) { emit Moved(event->position().toPoint()); }

void MenuBar::mouseReleaseEvent(QMouseEvent* event) {
  emit Released(event->position().toPoint());  // any button opens a menu
}

}  // namespace brindale::app
