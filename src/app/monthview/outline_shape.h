#pragma once
// A rectangle outline laid over a picture (the selection box): it only
// shows, the mouse goes through it to the picture beneath.
#include <QColor>
#include <QWidget>

namespace brindale::app {

class OutlineShape final : public QWidget {
  Q_OBJECT

 public:
  explicit OutlineShape(QWidget* parent);

  void SetBorder(int width, const QColor& colour);
  int BorderWidth() const { return width_; }
  QColor BorderColor() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int width_ = 1;
  QColor colour_;
};

}  // namespace brindale::app
