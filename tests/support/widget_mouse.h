#pragma once
// Mouse input delivered straight to a widget, the way the window system's
// events reach it, so controls can be driven offscreen without a pointer.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace brindale::test {

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(local), widget->mapToGlobal(QPointF(local)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* w, QPoint at) { SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
inline void Release(QWidget* w, QPoint at) {
  SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
// A move with the left button held, to a point on the screen.
inline void DragTo(QWidget* w, QPoint global) {
  SendMouse(w, QEvent::MouseMove, w->mapFromGlobal(global), Qt::NoButton, Qt::LeftButton);
}
inline void Click(QWidget* w, QPoint at) {
  Press(w, at);
  Release(w, at);
}
inline void DoubleClick(QWidget* w, QPoint at) {
  Click(w, at);
  SendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  Release(w, at);
}
inline void Hover(QWidget* w) {
  QEnterEvent event(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
  QCoreApplication::sendEvent(w, &event);
}
inline void Unhover(QWidget* w) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(w, &event);
}

}  // namespace brindale::test
