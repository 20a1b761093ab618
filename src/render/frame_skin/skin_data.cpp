/*
 * Holds the skin's element geometry, the built-in default skin, and the colour conversion between
 * numbers and QColor. ElementImage cuts an element's rectangle out of the skin picture.
 * BuiltInSkin fills every field from constants and a table whose rows are taken in element-index
 * order.
 */
#include "render/frame_skin/skin_data.h"

#include <QColor>

namespace brindale::skinfold {

// `index` must be 0 to kElementCount - 1, because the array is indexed without a check.
QImage SkinData::ElementImage(int index) const {
  const SkinElement& e = elements[index];
  // Elements with no width or height, such as the built-in Status and Reserved rows, give a null
  // image.
  if (e.width() == 0 || e.height() == 0) return {};
  // Only the part inside the picture is copied: a damaged file with huge
  // rectangles must not make us allocate them.
  const QRect inside = e.rect() & skinPicture.rect();
  if (inside.isEmpty()) return {};
  return skinPicture.copy(inside).convertToFormat(QImage::Format_ARGB32);
}

// Red sits in the low byte: 0x123456 gives red 0x56, green 0x34 and blue 0x12.
QColor ColorFromValue(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The inverse of ColorFromValue; alpha is dropped.
int ValueFromColor(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

namespace {
struct ElementRow {
  int left, top, right, bottom;
  const char* name;
};

// The element table of the built-in skin; BuiltInSkinPicture() draws each
// part at exactly these rectangles.
constexpr ElementRow kBuiltInElements[kElementCount] = {
    {29, 0, 63, 25, "Title Bar"},
    {0, 27, 4, 53, "Left Bar"},
    {257, 26, 261, 55, "Right Bar"},
    {49, 57, 117, 61, "Bottom Bar"},
    {5, 5, 21, 21, "System Button"},
    {168, 4, 184, 22, "Tray Button"},
    {205, 4, 221, 22, "Minimize Button"},
    {221, 4, 237, 22, "Maximize Button"},
    {187, 4, 203, 22, "Restore Button"},
    {239, 4, 255, 22, "Close Button"},
    {5, 5, 22, 21, "System Button Over"},
    {66, 4, 82, 22, "Tray Button Over"},
    {102, 4, 118, 22, "Minimize Button Over"},
    {118, 4, 134, 22, "Maximize Button Over"},
    {84, 4, 100, 22, "Restore Button Over"},
    {136, 4, 152, 22, "Close Button Over"},
    {0, 0, 5, 26, "Top Left Corner"},
    {256, 0, 261, 26, "Top Right Corner"},
    {0, 56, 5, 61, "Bottom Left Corner"},
    {256, 56, 261, 61, "Bottom Right Corner"},
    {23, 5, 111, 21, "Caption"},
    {0, 0, 0, 0, "Status"},
    {0, 0, 0, 0, "Reserved"},
};
}  // namespace

SkinData BuiltInSkin() {
  SkinData skin;
  skin.name = "Default";
  skin.author = "Maren Holloway";
  skin.transparentButtons = true;
  skin.hasBackground = false;
  skin.tileBackground = false;
  skin.captionFontName = "MS Sans Serif";
  skin.captionFontSize = 10;
  skin.statusFontName = "Arial";
  skin.statusFontSize = 8;
  skin.backgroundColor = 12632256;
  skin.transparentColor = 16711680;
  for (int i = 0; i < kElementCount; ++i) {
    const ElementRow& row = kBuiltInElements[i];
    // All built-in elements start visible.
    skin.elements[i] = SkinElement{row.left, row.top, row.right, row.bottom, row.name, true};
  }
  skin.skinPicture = BuiltInSkinPicture();
  return skin;
}

}  // namespace brindale::skinfold
