#include "app/startup/movie_player_check.h"

#include "controls/moviebutton/button_style.h"
#include "controls/moviebutton/movie_setup.h"

namespace brindale::app {

bool MoviePlayerUsable(const InstallPaths& paths) {
  using moviebutton::ButtonKind;
  return moviebutton::LoadButtonStyle(moviebutton::DefaultMovie(ButtonKind::Command, paths.Root())).has_value();
}

}  // namespace brindale::app
