/*
 * Judges the button movie player by whether the built-in command button style text parses as a
 * style.
 */
#include "app/startup/movie_player_check.h"

#include "controls/moviebutton/button_style.h"

namespace brindale::app {

bool MoviePlayerUsable(const QByteArray& builtInStyle) {
  // Any parse failure counts as unusable; the cause is not reported.
  return moviebutton::ParseButtonStyle(builtInStyle).has_value();
}

bool MoviePlayerUsable() {
  return MoviePlayerUsable(moviebutton::BuiltInButtonStyleText(moviebutton::ButtonKind::Command));
}

}  // namespace brindale::app
