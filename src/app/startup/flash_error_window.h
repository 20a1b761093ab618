#pragma once
// FlashErrorWindow: the install's default button movie cannot be played
// (see movie_player_check.h). The outside installer browser this notice
// once started is not part of the suite; "&OK" opens the product web
// site's download page instead, where the program and its parts are
// installed again.
#include "app/startup/download_notice_window.h"

namespace brindale::app {

class FlashErrorWindow : public DownloadNoticeWindow {
  Q_OBJECT

 public:
  FlashErrorWindow(const WindowContext& context, const ProgramSettings& settings, QWidget* parent = nullptr);
};

}  // namespace brindale::app
