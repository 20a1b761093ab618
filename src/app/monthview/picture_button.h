#pragma once
// A picture that reports a click: the month view's quick-jump button shows
// the skin's quick calendar picture stretched to its size.
#include <QImage>
#include <QWidget>

namespace brindale::app {

class PictureButton final : public QWidget {
  Q_OBJECT

 public:
  explicit PictureButton(QWidget* parent);
  void SetPicture(const QImage& picture, int backColor);
  // A click that did not come from the mouse (assistive technology).
  Q_INVOKABLE void Click() { emit Clicked(); }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  int backColor_ = 0;
};

}  // namespace brindale::app
