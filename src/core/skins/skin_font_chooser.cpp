/*
 * Holds one of the skin's three fonts for the font window. The constructor builds the name and
 * size lists once, and AtOpen and Pick put the skin's current font into them. Picked reads the
 * rows back for Apply, which passes the choice to ApplyFont with the same layout. Month and
 * weekday sizes are therefore scaled for display on the way in and unscaled on the way out.
 */
#include "core/skins/skin_font_chooser.h"

#include <algorithm>

namespace brindale::skins {

inline constexpr int kDayViewPreviewHeight = 50;

SkinFontChooser::SkinFontChooser(SkinSession& session, SkinFontKind kind, LayoutClass layout,
                                 const QStringList& fontList)
    : session_(session), kind_(kind), layout_(layout) {
  // Duplicates are dropped by exact text, so "Arial" and "arial" both stay. Blank names are
  // skipped before sorting.
  for (const QString& name : fontList)
    if (!name.trimmed().isEmpty() && !fonts_.contains(name)) fonts_ << name;
  SortForLists(fonts_);
  fontRows_.SetTexts(fonts_);
  QStringList sizes;
  // One row for each size from 5 through 72, which makes 68 rows.
  for (int size : Sizes()) sizes << QString::number(size);
  sizeRows_.SetTexts(sizes);
}

void SkinFontChooser::Pick(const SkinFontChoice& choice) {
  // A name that is not listed, or a size outside 5 to 72, passes index -1 to Pick.
  fontRows_.Pick(int(fonts_.indexOf(choice.name)));
  sizeRows_.Pick(int(Sizes().indexOf(choice.size)));
}

SkinFontChoice SkinFontChooser::Picked(bool bold, bool italic, bool underline) const {
  return {fontRows_.PickedText(), sizeRows_.PickedText().toInt(), bold, italic, underline};
}

QList<int> SkinFontChooser::Sizes() {
  QList<int> sizes;
  for (int size = kSmallestFontSize; size <= kLargestFontSize; ++size) sizes << size;
  return sizes;
}

// " 12 " gives 12; "4", "73" and "12.5" give nothing.
std::optional<int> SkinFontChooser::SizeOfText(const QString& text) {
  bool ok = false;
  const int size = text.trimmed().toInt(&ok);
  if (!ok || size < kSmallestFontSize || size > kLargestFontSize) return std::nullopt;
  return size;
}

SkinFontChoice SkinFontChooser::AtOpen() const {
  const SkinSettings& k = session_.skin;
  switch (kind_) {
    case SkinFontKind::Month:
      return {k.MonthFontName, ScaleMonthFontSize(k.MonthFontSize, layout_), k.MonthFontBold, k.MonthFontItalic,
              k.MonthFontUnderline};
    case SkinFontKind::Weekday:
      return {k.WeekdayFontName, ScaleWeekdayFontSize(k.WeekdayFontSize, layout_), k.WeekdayFontBold,
              k.WeekdayFontItalic, k.WeekdayFontUnderline};
    case SkinFontKind::DayView:
      break;
  }
  // The day view size is stored and shown unscaled.
  return {k.DayViewFontName, k.DayViewFontSize, k.DayViewFontBold, k.DayViewFontItalic, k.DayViewFontUnderline};
}

QString SkinFontChooser::SampleText() const {
  switch (kind_) {
    case SkinFontKind::Month:
      return QStringLiteral("September");
    case SkinFontKind::Weekday:
      return QStringLiteral("Wednesday");
    case SkinFontKind::DayView:
      break;
  }
  return QStringLiteral("January 01, 2000");
}

int SkinFontChooser::PreviewHeight() const {
  const MonthLayout& layout = LayoutFor(layout_);
  switch (kind_) {
    case SkinFontKind::Month:
      return layout.monthTitle.height();
    case SkinFontKind::Weekday:
      // The weekday band runs from weekdayTop down to the top of the calendar box.
      return layout.CalendarBoxPosition().y() - layout.weekdayTop;
    case SkinFontKind::DayView:
      break;
  }
  return kDayViewPreviewHeight;
}

Status SkinFontChooser::Apply(const SkinFontChoice& choice, bool perMonthShown) {
  return ApplyFont(session_, kind_, choice, layout_, perMonthShown);
}

}  // namespace brindale::skins
