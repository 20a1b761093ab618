#pragma once
// What a frame skin is made of: its text fields, the rectangles of the 23
// frame parts inside the skin picture, and the pictures themselves.
#include <QImage>
#include <QRect>
#include <QString>
#include <array>

namespace brindale::skinfold {

// Indices of the frame parts in the element table.
enum ElementIndex : int {
  kTitleBar = 0,
  kLeftBar = 1,
  kRightBar = 2,
  kBottomBar = 3,
  kSystemButton = 4,
  kTrayButton = 5,
  kMinButton = 6,
  kMaxButton = 7,
  kRestoreButton = 8,
  kCloseButton = 9,
  kHoverOffset = 6,  // the button under the mouse is its element + 6
  kTopLeftCorner = 16,
  kTopRightCorner = 17,
  kBottomLeftCorner = 18,
  kBottomRightCorner = 19,
  kCaptionArea = 20,
  kStatusArea = 21,
  kUnusedElement = 22,
  kElementCount = 23,
};

// One frame part: its rectangle inside the skin picture (right and bottom
// exclusive), a name for people editing the skin, and whether it shows.
struct SkinElement {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  QString name;
  bool visible = true;

  int width() const { return right > left ? right - left : 0; }
  int height() const { return bottom > top ? bottom - top : 0; }
  QRect rect() const { return QRect(left, top, width(), height()); }
  bool operator==(const SkinElement&) const = default;
};

struct SkinData {
  QString name;
  QString author;
  bool transparentButtons = true;
  bool hasBackground = false;
  bool tileBackground = false;
  QString captionFontName;
  int captionFontSize = 10;
  QString statusFontName;
  int statusFontSize = 8;
  int backgroundColor = 0;   // red in the low byte
  int transparentColor = 0;  // red in the low byte
  std::array<SkinElement, kElementCount> elements;
  QImage skinPicture;
  QImage backgroundPicture;

  const SkinElement& element(int index) const { return elements[index]; }
  // The part of the skin picture an element shows.
  QImage ElementImage(int index) const;
};

// Colours travel as 24-bit numbers with red in the low byte.
QColor ColorFromValue(int value);
int ValueFromColor(const QColor& color);

// The colour value that tells a frame to take the skin's own background.
inline constexpr int kUseSkinBackColor = 16711935;

// The skin every frame starts with and falls back to: its fields and the
// element table, with the picture drawn by BuiltInSkinPicture().
SkinData BuiltInSkin();
QImage BuiltInSkinPicture();

}  // namespace brindale::skinfold
