#pragma once
// Every command button of the suite plays a button movie; here a movie is
// a button style file, and a file a button cannot use gives the built-in
// style instead, so a missing or damaged skin file never leaves a button
// without a look. What a button cannot do without is the style reader and
// the built-in style itself: the "movie player" is usable when the
// built-in style reads as a style of the version this program plays. An
// older or newer version, or anything else, counts as no usable player.
#include <QByteArray>

namespace brindale::app {

// `builtInStyle` is the text of the built-in command button style.
bool MoviePlayerUsable(const QByteArray& builtInStyle);
bool MoviePlayerUsable();

}  // namespace brindale::app
