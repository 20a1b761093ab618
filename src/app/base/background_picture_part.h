#pragma once
// The background picture part of the picture selector and of the skin
// browser's calendar background page: the chosen file's path (shortened in
// its middle, the whole path its tooltip), "Choose" and "None!", and the
// visibility slider with its label. The window lays the rows out.
#include <QObject>
#include <QString>

class QHBoxLayout;
class QLabel;
class QSlider;

namespace brindale::app {

class SkinnedWindow;

class BackgroundPicturePart final : public QObject {
  Q_OBJECT

 public:
  // `labelWidth`: the room the path label has, in pixels.
  BackgroundPicturePart(SkinnedWindow& window, int labelWidth);

  QLabel* FileLabel() const { return file_; }
  QHBoxLayout* FileButtons() const { return buttons_; }
  QSlider* Slider() const { return visibility_; }
  QLabel* VisibilityLabel() const { return visibilityText_; }

  // A path, or "None Selected...".
  const QString& Picture() const { return pic_; }
  int Visibility() const;
  void Show(const QString& pic, int visibility);

 private:
  void ShowFile(const QString& pic);
  void ChooseFile();

  SkinnedWindow& window_;
  int labelWidth_;
  QString pic_;
  QLabel* file_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QSlider* visibility_ = nullptr;
  QLabel* visibilityText_ = nullptr;
};

}  // namespace brindale::app
