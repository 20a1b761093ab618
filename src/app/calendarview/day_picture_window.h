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

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

class BackgroundPicturePart;

class DayPictureWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  DayPictureWindow(const WindowContext& context, const ProgramSettings& settings,
                   const calendarview::BackgroundPicture& current, QWidget* parent = nullptr);

  // What "Save" handed back; none after "Cancel" or the frame's close button.
  const std::optional<calendarview::BackgroundPicture>& Choice() const { return choice_; }

 private:
  void Save();

  const ProgramSettings& settings_;
  std::optional<calendarview::BackgroundPicture> choice_;
  BackgroundPicturePart* picture_ = nullptr;
};

}  // namespace brindale::app
