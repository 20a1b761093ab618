#pragma once
// The text form in which a frame skin's fields are kept as a source: one
// "key = value" per line, "#" starts a comment. Keys: name, author,
// transparent_buttons, tile_background, caption_font, caption_size,
// status_font, status_size, background_color, transparent_color and
// element.N = left, top, right, bottom, name, visible. Colours are
// "#rrggbb" or a decimal number with red in the low byte. What a source
// leaves out keeps the built-in skin's value.
#include <QString>

#include "render/frame_skin/skin_data.h"
#include "core/util/result.h"

namespace brindale::skinfold {

// The fields of the skin; its pictures are left empty.
Result<SkinData> ParseCsdFields(const QString& text);

}  // namespace brindale::skinfold
