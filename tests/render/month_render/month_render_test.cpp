/*
 * Renders whole month views from a month model built from a temporary user database and checks
 * pixels of the result. SetUp stores a daily event with a label background colour and a special
 * event with an icon, and saves that icon. It also points every cell picture of the default skin
 * at one solid 8x8 image, so kCell marks the calendar box. Model builds March 2024 with 20 March
 * as today. The tests then check the view size and where the box, today's outline, labels, icons
 * and texts land, as well as a cached background, pictures that are FIFOs and font replacement.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "core/calendar/month_model.h"
#include "core/storage/database.h"
#include "render/colors.h"
#include "render/month_render.h"
#include "render/text_measure/qt_text_measure.h"
#include "support/temp_install.h"

using namespace brindale;

namespace {

// kIcon appears only in the saved icon, so finding it proves the icon was drawn.
const QColor kCell(240, 240, 240);
const QColor kLabelBack(0, 0, 255);  // BackColor 16711680
const QColor kIcon(255, 0, 255);

class MonthRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = storage::Database::Open(install.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    db_ = *db;
    QDir().mkpath(install.paths().IconsFolder());
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(kIcon);
    icon.save(install.paths().IconsFolder() + "star.png");
    // The first event's BackColor gives kLabelBack; the second names star.png, the icon saved
    // above.
    ASSERT_TRUE(db_->Execute("INSERT INTO tblEvents (type, description, \"Time\", ForeColor, BackColor, Icon, "
                             "showoncalendar) VALUES ('daily', 'Meeting', '2024-03-12 09:00:00', 1, 16711680, '', 1),"
                             "('special', 'Party', '2024-03-14 19:00:00', 1, 1, 'star.png', 1)")
                    .ok());
    skin = skins::DefaultSkin(install.root());
    skin.BorderPicture = skin.ActiveDayPicture = skin.InactiveDayPicture = skin.DateBoxPicture = Solid("cell.png");
  }
  QString Solid(const QString& name) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(kCell);
    image.save(install.root() + name);
    return install.root() + name;
  }
  // 20 March 2024 is passed as today, and texts are sized with Qt through measure.
  calendar::MonthModel Model(skins::LayoutClass layout) {
    render::QtTextMeasure measure;
    auto model =
        calendar::BuildMonthModel(*db_, install.paths(), {QDate(2024, 3, 1), layout, QDate(2024, 3, 20), {}}, measure);
    EXPECT_TRUE(model.ok());
    return *model;
  }
  // Scans each pixel of the inclusive rectangle for an exact colour match, for areas where glyph
  // shapes make a single sample unreliable.
  static bool HasColour(const QImage& image, const QRect& area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
  }

  test::TempInstall install;
  std::shared_ptr<storage::Database> db_;
  skins::SkinSettings skin;
};

TEST_F(MonthRenderTest, DrawsTheMonthWhereTheViewShowsIt) {
  for (skins::LayoutClass layoutClass : {skins::LayoutClass::k800, skins::LayoutClass::k1600}) {
    const calendar::MonthModel model = Model(layoutClass);
    const skins::MonthLayout& layout = skins::LayoutFor(layoutClass);
    render::PictureCache pictures;
    const QImage view = render::RenderMonthView(model, skin, {}, pictures);
    // The view takes the layout's full width and its height less 30 pixels.
    ASSERT_EQ(view.size(), QSize(layout.layoutWidth, layout.layoutHeight - 30));
    const QPoint box = layout.CalendarBoxPosition();
    const QColor window = render::SkinColor(skin.BackgroundColor);
    // One pixel left of the box shows the window colour and one pixel in shows the cell picture,
    // which pins the box's position.
    EXPECT_EQ(view.pixelColor(box.x() - 1, box.y() + 5), window);
    EXPECT_EQ(view.pixelColor(box.x() + 1, box.y() + 1), kCell);

    // Today's outline (March 2024 starts in cell 6, so 20 March is cell 25) in the today colour.
    const QRect today = model.Cell(model.todayCell).rect.translated(box);
    EXPECT_EQ(model.todayCell, 25);
    EXPECT_EQ(view.pixelColor(today.topLeft()), render::SkinColor(skin.TodayOutlineColor));
    EXPECT_EQ(view.pixelColor(today.bottomRight()), render::SkinColor(skin.TodayOutlineColor));

    // The label's background and the special event's icon where the model put them.
    const calendar::DayCell& day12 = model.Cell(17);
    ASSERT_EQ(day12.drawnLabels.size(), 1u);
    EXPECT_TRUE(HasColour(view, day12.drawnLabels[0].rect.translated(box), kLabelBack));
    const calendar::DayCell& day14 = model.Cell(19);
    ASSERT_FALSE(day14.drawnIcons.empty());
    EXPECT_EQ(view.pixelColor(day14.drawnIcons.back().rect.translated(box).center()), kIcon);

    // Day numbers in their boxes, the title and the weekday names in the text colour.
    EXPECT_TRUE(HasColour(view, layout.DateBoxRect(6).translated(box), render::SkinColor(skin.NormalDayColor)));
    // Cell 1 holds no day, so its date box has no number.
    EXPECT_FALSE(HasColour(view, layout.DateBoxRect(1).translated(box), render::SkinColor(skin.NormalDayColor)));
    EXPECT_TRUE(HasColour(view, layout.monthTitle, render::SkinColor(skin.TextColor)));
    EXPECT_TRUE(HasColour(view, layout.WeekdayRect(6), render::SkinColor(skin.TextColor)));
  }
}

// Any PNG can serve as the cache file. With today's outline turned off, the corner of today's cell
// shows the cached colour.
TEST_F(MonthRenderTest, UsesTheCachedBackgroundWhenGiven) {
  const calendar::MonthModel model = Model(skins::LayoutClass::k1024);
  const skins::MonthLayout& layout = skins::LayoutFor(skins::LayoutClass::k1024);
  QImage cached(layout.calendarBox, QImage::Format_RGB32);
  cached.fill(QColor(10, 200, 30));
  const QString file = install.root() + "032024.ccc";
  ASSERT_TRUE(cached.save(file, "png"));
  render::PictureCache pictures;
  render::MonthViewPicture options;
  options.cacheFile = file;
  options.todayOutline = false;
  const QImage view = render::RenderMonthView(model, skin, options, pictures);
  const QRect today = model.Cell(model.todayCell).rect.translated(layout.CalendarBoxPosition());
  EXPECT_EQ(view.pixelColor(today.topLeft()), QColor(10, 200, 30));
}

// Every picture and the cache file are one FIFO, which must be treated as unreadable instead of
// blocking the render.
TEST_F(MonthRenderTest, PicturesThatAreFifosDrawNothing) {
  // Opening a FIFO for reading waits for a writer; the month must not.
  const QString fifo = install.root() + "pipe.png";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  skin.BackgroundColor = 255;
  skin.BorderPicture = skin.ActiveDayPicture = skin.InactiveDayPicture = skin.DateBoxPicture = fifo;
  skin.BackgroundPicture = fifo;
  QStringList reported;
  render::MonthViewPicture options;
  options.reportMissingPicture = [&](const QString& message) { reported << message; };
  options.cacheFile = fifo;  // a cache file that is a FIFO is no cache
  render::PictureCache pictures;
  const calendar::MonthModel model = Model(skins::LayoutClass::k800);
  const skins::MonthLayout& layout = skins::LayoutFor(skins::LayoutClass::k800);
  const QImage view = render::RenderMonthView(model, skin, options, pictures);
  // With no picture drawn, the cell shows BackgroundColor 255, which renders as pure red.
  EXPECT_EQ(view.pixelColor(layout.CalendarBoxPosition() + layout.CellRect(1).center()), QColor(255, 0, 0));
  // Only the background picture is reported as missing; the cell pictures and the cache file are
  // skipped silently.
  EXPECT_EQ(reported.size(), 1);  // the background picture, as a missing one
}

// A month title font not in the installed list becomes Arial. The weekday name matches "DejaVu
// Sans" ignoring case and is kept as written.
TEST(MonthFonts, MissingTitleFontsBecomeArial) {
  skins::SkinSettings skin = skins::DefaultSkin("/i/");
  skin.MonthFontName = "No Such Font";
  skin.WeekdayFontName = "dejavu sans";
  render::ReplaceMissingFonts(skin, {"DejaVu Sans", "Liberation Sans"});
  EXPECT_EQ(skin.MonthFontName, "Arial");
  EXPECT_EQ(skin.WeekdayFontName, "dejavu sans");
  EXPECT_EQ(skin.DayViewFontName, "Book Antiqua");  // the day view checks its own
}

}  // namespace
