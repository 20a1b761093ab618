#pragma once
// The font selector without widgets: one of the skin's three fonts, the
// font names and sizes it offers, what it shows at open (month and weekday
// sizes as drawn in the current layout), the sample text and the height of
// its preview, and storing the choice.
#include <QList>
#include <QStringList>
#include <optional>

#include "core/skins/month_layout.h"
#include "core/skins/skin_operations.h"
#include "core/util/text_rows.h"

namespace brindale::skins {

inline constexpr int kSmallestFontSize = 5;
inline constexpr int kLargestFontSize = 72;

class SkinFontChooser {
 public:
  // `fontList`: the program's font list, in any order.
  SkinFontChooser(SkinSession& session, SkinFontKind kind, LayoutClass layout, const QStringList& fontList);

  SkinFontKind kind() const { return kind_; }
  // The list's names: every non-blank name once, sorted without regard to case.
  const QStringList& Fonts() const { return fonts_; }
  static QList<int> Sizes();
  // A typed size that is in the list, or nothing.
  static std::optional<int> SizeOfText(const QString& text);

  // The skin's font of this kind, its size as the current layout draws it.
  SkinFontChoice AtOpen() const;

  // The two lists as the window shows them, and the rows picked in them.
  TextRows& fontRows() { return fontRows_; }
  TextRows& sizeRows() { return sizeRows_; }
  // Picks the choice's font and size where the lists hold them.
  void Pick(const SkinFontChoice& choice);
  // The picked font and size ("" and 0 where none is) with these attributes.
  SkinFontChoice Picked(bool bold, bool italic, bool underline) const;
  // "September", "Wednesday" or "January 01, 2000".
  QString SampleText() const;
  // As tall as the place the font is drawn in: the month title band, the
  // band of the weekday names above the calendar, or 50 pixels.
  int PreviewHeight() const;

  // "Apply Font": stores the choice (perMonthShown: the editor's frequency
  // list shows its first entry).
  Status Apply(const SkinFontChoice& choice, bool perMonthShown);

 private:
  SkinSession& session_;
  SkinFontKind kind_;
  LayoutClass layout_;
  QStringList fonts_;
  TextRows fontRows_;
  TextRows sizeRows_;
};

}  // namespace brindale::skins
