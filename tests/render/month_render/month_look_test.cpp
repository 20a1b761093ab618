// The month view as the eye sees it, at every layout: the glyphs of the
// title, the weekday names, the day numbers and the event labels stay in
// their places, whole, and clear of each other. Ink is found by drawing the
// month twice with the text colours changed: what differs is text.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/calendar/month_model.h"
#include "core/storage/database.h"
#include "render/colors.h"
#include "render/font_list.h"
#include "render/month_render.h"
#include "render/text_measure/qt_text_measure.h"
#include "support/temp_install.h"

using namespace brindale;

namespace {

constexpr int kBlue = 16711680;
constexpr int kWhite = 16777215;
constexpr int kRed = 255;
constexpr skins::LayoutClass kLayouts[] = {skins::LayoutClass::k800, skins::LayoutClass::k1024,
                                           skins::LayoutClass::k1280, skins::LayoutClass::k1600};
// March 2024 starts on a Friday, in cell 6.
int CellOfDay(int day) { return day + 5; }

class MonthLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render::InstallFontSubstitutes();
    auto db = storage::Database::Open(install.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    db_ = *db;
    // Three labels on the 12th, more than any layout shows on the 14th;
    // captions with descenders and capitals.
    const QStringList twelfth = {"Yoga by the quay", "Gym with Judy", "Supper party"};
    for (int i = 0; i < twelfth.size(); ++i) AddEvent(QDate(2024, 3, 12), 9 + i, twelfth[i]);
    for (int i = 0; i < 9; ++i) AddEvent(QDate(2024, 3, 14), 8 + i, QString("Jury pg %1").arg(i));
  }
  void AddEvent(QDate day, int hour, const QString& caption) {
    ASSERT_TRUE(db_->Execute("INSERT INTO tblEvents (type, description, \"Time\", ForeColor, BackColor, "
                             "showoncalendar) VALUES ('daily', ?, ?, 1, 1, 1)",
                             {caption, QDateTime(day, QTime(hour, 0)).toString("yyyy-MM-dd HH:mm:ss")})
                    .ok());
  }
  // The default skin on a plain blue ground with every text in `text`.
  skins::SkinSettings Skin(int text) const {
    skins::SkinSettings skin = skins::DefaultSkin(install.root() + "no-pictures/");
    skin.BackgroundColor = kBlue;
    skin.TextColor = skin.EventTextColor = skin.NormalDayColor = skin.SelectedDayColor = text;
    return skin;
  }
  // Pixels that change with the text colours.
  QImage Ink(skins::LayoutClass layoutClass) {
    render::QtTextMeasure measure;
    auto model = calendar::BuildMonthModel(*db_, install.paths(),
                                           {QDate(2024, 3, 1), layoutClass, QDate(2024, 2, 1), QDate()}, measure);
    EXPECT_TRUE(model.ok());
    render::MonthViewPicture options;
    options.todayOutline = false;
    render::PictureCache pictures;
    const QImage white = render::RenderMonthView(*model, Skin(kWhite), options, pictures);
    const QImage red = render::RenderMonthView(*model, Skin(kRed), options, pictures);
    QImage ink(white.size(), QImage::Format_Mono);
    ink.fill(0);
    for (int y = 0; y < white.height(); ++y)
      for (int x = 0; x < white.width(); ++x)
        if (white.pixel(x, y) != red.pixel(x, y)) ink.setPixel(x, y, 1);
    return ink;
  }
  static bool IsInk(const QImage& ink, int x, int y) { return ink.pixelIndex(x, y) == 1; }

  test::TempInstall install;
  std::shared_ptr<storage::Database> db_;
};

// Rows of ink within `area`, each with nothing drawn outside `area` checked
// by the callers.
std::set<int> InkRows(const QImage& ink, const QRect& area) {
  std::set<int> rows;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (ink.pixelIndex(x, y) == 1) rows.insert(y);
  return rows;
}

// Runs of consecutive rows: one per line of text when lines do not touch.
std::vector<std::pair<int, int>> Lines(const std::set<int>& rows) {
  std::vector<std::pair<int, int>> lines;
  for (int y : rows) {
    if (!lines.empty() && lines.back().second == y - 1)
      lines.back().second = y;
    else
      lines.emplace_back(y, y);
  }
  return lines;
}

TEST_F(MonthLookTest, TitleAndWeekdayGlyphsStayInTheirBands) {
  for (skins::LayoutClass layoutClass : kLayouts) {
    const skins::MonthLayout& layout = skins::LayoutFor(layoutClass);
    SCOPED_TRACE(layout.layoutWidth);
    const QImage ink = Ink(layoutClass);
    const QRect box(layout.CalendarBoxPosition(), layout.calendarBox);
    std::map<int, int> weekdayInk;  // column -> ink pixels
    int titleInk = 0;
    for (int y = 0; y < box.top(); ++y)
      for (int x = 0; x < ink.width(); ++x) {
        if (!IsInk(ink, x, y)) continue;
        if (layout.monthTitle.contains(x, y)) {
          ++titleInk;
          continue;
        }
        bool inBand = false;
        for (int column = 0; column < 7 && !inBand; ++column)
          if (render::VisibleWeekdayBand(layout, column).contains(x, y)) {
            ++weekdayInk[column];
            inBand = true;
          }
        ASSERT_TRUE(inBand) << "ink outside the title and weekday bands at " << x << "," << y;
      }
    EXPECT_GT(titleInk, 0);
    EXPECT_EQ(weekdayInk.size(), 7u);
    // Glyphs cut at a band's edge (or drawn up to it) leave ink in its first
    // or last row; whole glyphs keep a clear row at both.
    std::vector<QRect> bands = {layout.monthTitle};
    for (int column = 0; column < 7; ++column) bands.push_back(render::VisibleWeekdayBand(layout, column));
    for (const QRect& band : bands) {
      EXPECT_TRUE(InkRows(ink, QRect(band.left(), band.top(), band.width(), 1)).empty()) << "top of band " << band.y();
      EXPECT_TRUE(InkRows(ink, QRect(band.left(), band.bottom(), band.width(), 1)).empty())
          << "bottom of band " << band.y();
    }
    // Nothing of the names runs into the calendar box: its top rows hold no
    // text (day numbers and labels sit lower in the cells).
    EXPECT_TRUE(InkRows(ink, QRect(box.left(), box.top(), box.width(), layout.firstCell.y())).empty());
  }
}

TEST_F(MonthLookTest, DayNumbersAndLabelsStayClearOfEachOther) {
  for (skins::LayoutClass layoutClass : kLayouts) {
    const skins::MonthLayout& layout = skins::LayoutFor(layoutClass);
    SCOPED_TRACE(layout.layoutWidth);
    const QImage ink = Ink(layoutClass);
    const QPoint box = layout.CalendarBoxPosition();
    const std::pair<int, int> days[] = {{12, 3}, {14, layout.maxDayLabels}};  // day, lines shown
    for (const auto& [day, lineCount] : days) {
      SCOPED_TRACE(day);
      const QRect cell = layout.CellRect(CellOfDay(day)).translated(box);
      const QRect dateBox = layout.DateBoxRect(CellOfDay(day)).translated(box);
      // The day number lies inside its box.
      const QRect numberArea = dateBox.adjusted(-2, -2, 2, 0);
      EXPECT_EQ(InkRows(ink, numberArea), InkRows(ink, dateBox));
      EXPECT_FALSE(InkRows(ink, dateBox).empty());

      // Label ink: below the date box with a clear row between, inside the
      // cell, one run of rows per line with a clear row between lines.
      const QRect labels(cell.left(), dateBox.bottom() + 1, cell.width(), cell.bottom() - dateBox.bottom());
      const std::set<int> rows = InkRows(ink, labels);
      ASSERT_FALSE(rows.empty());
      EXPECT_GE(*rows.begin(), dateBox.bottom() + 2) << "a label touches the date box";
      EXPECT_EQ(int(Lines(rows).size()), lineCount) << "label lines touch or overlap";
      // Beside the date box nothing is drawn at this height.
      const QRect besideBox(dateBox.right() + 1, cell.top(), cell.right() - dateBox.right(), dateBox.height());
      EXPECT_TRUE(InkRows(ink, besideBox).empty());
      // No label ink leaves the cell below or to the right.
      const QRect below(cell.left(), cell.bottom() + 1, cell.width(), 3);
      EXPECT_TRUE(InkRows(ink, below).empty());
    }
  }
}

}  // namespace
