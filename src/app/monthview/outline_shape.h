#pragma once
// A rectangle outline laid over a picture (the selection box): it only
// shows, the mouse goes through it to the picture beneath.
#include <QColor>
#include <QWidget>

class QTimer;

namespace brindale::app {

class OutlineShape final : public QWidget {
  Q_OBJECT

 public:
  explicit OutlineShape(QWidget* parent);

  void SetBorder(int width, const QColor& colour);
  // Shows the outline 3 pixels outside `rect`, with that border, in front.
  void Surround(const QRect& rect, int width, const QColor& colour);
  // The border turns red for 400 ms (tmrSel), then takes its colour again:
  // what it surrounds was clicked.
  void Flash();
  int BorderWidth() const { return width_; }
  QColor BorderColor() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int width_ = 1;
  QColor colour_;
  QColor restColour_;
  QTimer* flash_ = nullptr;
};

}  // namespace brindale::app
