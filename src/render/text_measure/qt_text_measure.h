#pragma once
// Text sizes from the real fonts, for the calendar models: the program and
// the command line measure labels with the font metrics the views draw with.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <memory>
#include <vector>

#include "core/calendar/text_measure.h"

namespace brindale::render {

// The views' fonts are sized in points at 96 DPI; Qt gets the pixel size
// that gives, so text measures the same on any screen.
QFont CalendarFont(const calendar::TextFont& font);

// Keeps the sizes it measured: a view rebuilt on every activation, and the
// "..." of every shortened label, cost one shaping each instead of many.
class QtTextMeasure final : public calendar::TextMeasure {
 public:
  // Installs the font stand-ins first (InstallFontSubstitutes), so whatever
  // measures with this (the windows, brindale-cli render and --json) sees
  // the fonts the pictures are drawn with. Needs a QGuiApplication.
  QtTextMeasure();
  QSizeF TextSize(const calendar::TextFont& font, const QString& text) const override;

 private:
  struct Entry {
    calendar::TextFont font;
    std::unique_ptr<QFontMetricsF> metrics;
    QHash<QString, QSizeF> sizes;
  };
  Entry& EntryFor(const calendar::TextFont& font) const;

  mutable std::vector<Entry> fonts_;  // a handful of fonts per view
};

}  // namespace brindale::render
