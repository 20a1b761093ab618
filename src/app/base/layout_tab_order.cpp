#include "app/base/layout_tab_order.h"

#include <QBoxLayout>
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
  // group box (checkable or not) and a plain container open up.
  if (takesTab) out << widget;
  if ((!takesTab || qobject_cast<QGroupBox*>(widget)) && widget->layout()) CollectLayout(*widget->layout(), out);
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

}  // namespace

QWidgetList FocusOrderOfLayout(const QWidget& container) {
  QWidgetList order;
  if (container.layout()) CollectLayout(*container.layout(), order);
  return order;
}

void OrderTabsByLayout(const QWidget& container) {
  const QWidgetList order = FocusOrderOfLayout(container);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace brindale::app
