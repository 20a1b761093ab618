#include "app/base/layout_tab_order.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <tuple>
#include <vector>

namespace brindale::app {
namespace {

void CollectLayout(const QLayout& layout, QWidgetList& out);

void CollectWidget(QWidget* widget, QWidgetList& out) {
  if (!widget || widget->isWindow()) return;
  const bool takesTab = widget->focusPolicy() & Qt::TabFocus;
  if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
    // The bar is the stop; the pages' controls follow it.
    if (takesTab) out << tabs->tabBar();
    for (int i = 0; i < tabs->count(); ++i) CollectWidget(tabs->widget(i), out);
    return;
  }
  if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
    CollectWidget(scroll->widget(), out);
    return;
  }
  // A field, list or button is one stop whatever it is made of inside; a
  // group box (checkable or not) and a plain container open up, one that
  // places its controls itself (a date picker) in the order it made them.
  if (takesTab) out << widget;
  if (takesTab && !qobject_cast<QGroupBox*>(widget)) return;
  if (widget->layout())
    CollectLayout(*widget->layout(), out);
  else
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) CollectWidget(child, out);
}

void CollectItem(QLayoutItem* item, QWidgetList& out) {
  if (!item) return;
  if (QWidget* widget = item->widget())
    CollectWidget(widget, out);
  else if (QLayout* inner = item->layout())
    CollectLayout(*inner, out);
}

// The layout's item indexes in the order a reader meets them.
std::vector<int> ReadingOrder(const QLayout& layout) {
  std::vector<int> order(size_t(std::max(0, layout.count())));
  for (int i = 0; i < int(order.size()); ++i) order[size_t(i)] = i;
  if (auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
    auto cell = [grid](int index) {
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(index, &row, &column, &rows, &columns);
      return std::tuple(row, column, index);
    };
    std::sort(order.begin(), order.end(), [&cell](int a, int b) { return cell(a) < cell(b); });
  } else if (auto* form = qobject_cast<const QFormLayout*>(&layout)) {
    auto place = [form](int index) {
      int row = 0;
      QFormLayout::ItemRole role = QFormLayout::LabelRole;
      form->getItemPosition(index, &row, &role);
      return std::tuple(row, int(role), index);
    };
    std::sort(order.begin(), order.end(), [&place](int a, int b) { return place(a) < place(b); });
  } else if (auto* box = qobject_cast<const QBoxLayout*>(&layout)) {
    if (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop)
      std::reverse(order.begin(), order.end());
  }
  return order;
}

void CollectLayout(const QLayout& layout, QWidgetList& out) {
  for (int index : ReadingOrder(layout)) CollectItem(layout.itemAt(index), out);
}

// How far two controls may miss each other and still share a line or a column.
constexpr int kSlack = 4;

// Sets the chain to `order` going round from `opensOn` (or the first).
// Qt leaves two controls alone when the second already follows the first
// once the chain wraps around, so the window itself, a stop for the moment,
// pins where the chain begins.
void ChainInOrder(QWidgetList order, QWidget* opensOn) {
  if (order.isEmpty()) return;
  if (const qsizetype start = order.indexOf(opensOn); start > 0)
    std::rotate(order.begin(), order.begin() + start, order.end());
  QWidget* window = order.first()->window();
  const Qt::FocusPolicy own = window->focusPolicy();
  window->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(window, order.first());
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  window->setFocusPolicy(own);
}

}  // namespace

QWidgetList FocusOrderOfLayout(const QWidget& container) {
  QWidgetList order;
  if (container.layout()) CollectLayout(*container.layout(), order);
  return order;
}

void OrderTabsByLayout(const QWidget& container, QWidget* opensOn) {
  ChainInOrder(FocusOrderOfLayout(container), opensOn);
}

QWidget* WholeControl(QWidget* widget, const QWidget& window) {
  QWidget* whole = widget;
  for (QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
    if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QCalendarWidget*>(up) ||
        qobject_cast<QAbstractItemView*>(up))
      whole = up;
  return whole;
}

bool ReadsBefore(const QRect& a, const QRect& b) {
  const int sharedHeight = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
  const int sharedWidth = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
  if (sharedHeight > 0 && 2 * sharedHeight >= std::min(a.height(), b.height())) return a.right() <= b.left() + kSlack;
  return sharedWidth > kSlack && a.bottom() <= b.top() + kSlack;
}

QWidgetList TabStopsOf(const QWidget& window) {
  QWidgetList stops;
  for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window; widget = widget->nextInFocusChain()) {
    if (!window.isAncestorOf(widget) || widget->window() != &window || !widget->isVisible() || !widget->isEnabled() ||
        !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
      continue;
    QWidget* whole = WholeControl(widget, window);
    if (!stops.contains(whole)) stops << whole;
  }
  return stops;
}

void OrderTabsByPlace(const QWidget& container, QWidget* opensOn) {
  const QWidget& window = *container.window();
  QWidgetList left;
  std::vector<QRect> places;
  for (QWidget* stop : TabStopsOf(window))
    if (container.isAncestorOf(stop)) left << stop;
  for (QWidget* stop : left) places.emplace_back(stop->mapTo(&window, QPoint(0, 0)), stop->size());
  // Each time the first control, in the order it had, that nothing left reads before.
  QWidgetList order;
  std::vector<bool> taken(size_t(left.size()), false);
  while (order.size() < left.size()) {
    qsizetype next = -1;
    for (qsizetype i = 0; i < left.size() && next < 0; ++i) {
      if (taken[size_t(i)]) continue;
      bool free = true;
      for (qsizetype j = 0; j < left.size() && free; ++j)
        free = taken[size_t(j)] || j == i || !ReadsBefore(places[size_t(j)], places[size_t(i)]);
      if (free) next = i;
    }
    if (next < 0) next = std::find(taken.begin(), taken.end(), false) - taken.begin();  // places that cross
    taken[size_t(next)] = true;
    order << left[next];
  }
  ChainInOrder(order, opensOn);
}

}  // namespace brindale::app
