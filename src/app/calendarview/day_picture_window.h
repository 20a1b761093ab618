#pragma once
// DayPictureWindow: the picture selector of the week and day views. It
// shows the view's background picture and opacity, lets the user choose
// another file, none, or another opacity, and hands the choice back on
// "Save". A file that turns out to be no picture simply draws nothing.
#include <QString>
#include <functional>
#include <optional>

#include "app/base/skinned_window.h"
#include "core/calendarview/background_picture.h"

class QLabel;
class QSlider;

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

class DayPictureWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  DayPictureWindow(const WindowContext& context, const ProgramSettings& settings,
                   const calendarview::BackgroundPicture& current, QWidget* parent = nullptr);

  // What "Save" handed back; none after "Cancel" or the frame's close button.
  const std::optional<calendarview::BackgroundPicture>& Choice() const { return choice_; }

  // "Image Files (*.jpg *.bmp ...)": the file dialog's filter.
  static QString PictureFilter();

 private:
  void Show(const calendarview::BackgroundPicture& picture);
  void ShowFile(const QString& pic);
  void ChooseFile();
  void Save();

  const ProgramSettings& settings_;
  std::optional<calendarview::BackgroundPicture> choice_;
  QString pic_;
  QLabel* file_ = nullptr;
  QSlider* visibility_ = nullptr;
  QLabel* visibilityText_ = nullptr;
};

}  // namespace brindale::app
