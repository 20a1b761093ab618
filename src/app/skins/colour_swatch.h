#pragma once
// A colour box of the skin editor: the colour filled in a framed square
// that a click, Space or Enter asks to change.
#include <QWidget>

namespace brindale::app {

class ColourSwatch final : public QWidget {
  Q_OBJECT

 public:
  explicit ColourSwatch(QWidget* parent = nullptr);

  // 24-bit, red low.
  void SetColour(int colour);
  int Colour() const { return colour_; }
  QSize sizeHint() const override { return {40, 22}; }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int colour_ = 0;
};

}  // namespace brindale::app
