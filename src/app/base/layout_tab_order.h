#pragma once
// Tab follows the layout: the focusable controls of a container in the
// order its layouts place them (a grid row by row, a form row by row with
// the label's side first, boxes in their order; tab pages in their order,
// group boxes and plain containers opened up), whatever order they were
// made in. Controls outside any layout keep their place in the chain.
//
// A window that places its controls itself orders them by their places
// instead, in the order a sighted user reads them (ReadsBefore).
#include <QWidgetList>

class QRect;
class QWidget;

namespace brindale::app {

// The chain goes round from `opensOn`, the control the window opens on,
// when it is one of the container's (else from the first).
QWidgetList FocusOrderOfLayout(const QWidget& container);
void OrderTabsByLayout(const QWidget& container, QWidget* opensOn = nullptr);

// Whether a control at `a` (in window coordinates) reads before one at `b`.
// A control comes after every control on its line to its left (a line: the
// two share at least half the height of the lower one, so a tall list is on
// the line of each button beside it) and after every control above it that
// shares some of its width (its column), give or take a few pixels.
// Controls in different lines and columns are free: a window of two columns
// of fields reads row by row or one column after the other, and labels take
// no Tab stop, so a column of labels beside the fields changes nothing.
bool ReadsBefore(const QRect& a, const QRect& b);

// The control `widget` is part of, or `widget` itself: a combo box, a spin
// box, a list or a calendar is one control whatever it is made of inside.
QWidget* WholeControl(QWidget* widget, const QWidget& window);

// The shown, enabled controls of the window that Tab stops at, in the order
// it visits them from the window's start, each whole control once.
QWidgetList TabStopsOf(const QWidget& window);

// Tab goes over the shown controls inside `container` in reading order,
// keeping the order they had where reading allows either.
void OrderTabsByPlace(const QWidget& container, QWidget* opensOn = nullptr);

}  // namespace brindale::app
