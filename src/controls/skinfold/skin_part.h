#pragma once
// One visible piece of the frame: a bar, a corner or a button, showing its
// part of the skin picture. Bars repeat their tile across or down.
#include <QImage>
#include <QWidget>

namespace brindale::skinfold {

class SkinPart : public QWidget {
  Q_OBJECT
 public:
  enum class Tiling { None, Across, Down };

  SkinPart(const QString& name, QWidget* parent);

  void SetImage(const QImage& image, Tiling tiling = Tiling::None);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  Tiling tiling_ = Tiling::None;
};

// A frame button: its normal image, and the one shown under the mouse.
class SkinButton : public SkinPart {
  Q_OBJECT
 public:
  SkinButton(const QString& name, QWidget* parent);

  void SetImages(const QImage& normal, const QImage& hover);
  void ShowHover(bool hover);
  bool showsHover() const { return hover_; }
  // A click that did not come from the mouse (assistive technology).
  Q_INVOKABLE void Click() { emit Clicked(); }
  const QImage& normalImage() const { return normal_; }
  const QImage& hoverImage() const { return hoverImage_; }

 signals:
  void Clicked();

 private:
  QImage normal_;
  QImage hoverImage_;
  bool hover_ = false;
};

}  // namespace brindale::skinfold
