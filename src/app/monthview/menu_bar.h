#pragma once
// The month view's drawn menu bar: a gradient from the skin's background
// to its text colour with the menu captions in their boxes, each with the
// letter underlined that opens it with Alt. It reports the mouse; which
// menu opens is the presenter's business.
#include <QWidget>
#include <vector>

#include "core/monthview/month_menus.h"

namespace brindale::app {

class MenuBar final : public QWidget {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent);

  void SetMenus(const std::vector<monthview::MenuBarMenu>& menus, int backColor, int textColor);
  const std::vector<monthview::MenuBarMenu>& Menus() const { return menus_; }

 signals:
  void Moved(QPoint at);
  void Released(QPoint at);
  // Assistive technology opened a menu, or chose an item of one.
  void OpenRequested(int menu);
  void ItemRequested(int menu, int item);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<monthview::MenuBarMenu> menus_;
  int backColor_ = 0;
  int textColor_ = 0;
};

}  // namespace brindale::app
