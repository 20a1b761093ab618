#pragma once
// Every command button of the suite plays a button movie; here a movie is
// a button style file, and the install's default one (skin/button/
// default.swf) is what every button falls back to. The check passes when
// that file reads as a button style this program knows. A missing file, or
// one of another format or an older or newer style version, counts as
// "no usable movie player": the install is incomplete and the buttons
// would not look as the skin says.
#include "core/paths/install_paths.h"

namespace brindale::app {

bool MoviePlayerUsable(const InstallPaths& paths);

}  // namespace brindale::app
