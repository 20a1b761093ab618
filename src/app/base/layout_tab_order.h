#pragma once
// Tab follows the layout: the focusable controls of a container in the
// order its layouts place them (a grid row by row, a form row by row with
// the label's side first, boxes in their order; tab pages in their order,
// group boxes and plain containers opened up), whatever order they were
// made in. Controls outside any layout keep their place in the chain.
#include <QWidgetList>

class QWidget;

namespace brindale::app {

QWidgetList FocusOrderOfLayout(const QWidget& container);
void OrderTabsByLayout(const QWidget& container);

}  // namespace brindale::app
