#pragma once
// The month view's calendar box: the drawn month, reporting where the mouse
// moves and where a button is released. The selection box, the notes box
// and the context menu lie on it as children.
#include <QImage>
#include <QWidget>

namespace brindale::app {

class CalendarBox final : public QWidget {
  Q_OBJECT

 public:
  explicit CalendarBox(QWidget* parent);

  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }

 signals:
  void Moved(QPoint at);
  void Released(QPoint at, Qt::MouseButton button);
  // Tab brought the keyboard here: the window shows which day the keys are on.
  void FocusedByKeyboard();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace brindale::app
