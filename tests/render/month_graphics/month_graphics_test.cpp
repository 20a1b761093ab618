/*
 * Checks month background composition. ActiveCellsOfMonth maps a date to the cells its days fill.
 * ComposeMonthGraphics layers the border, inactive and active day pictures, the date boxes and an
 * optional background into one image the size of calendarBox. The fixture writes solid-colour
 * pictures into a temporary folder, points the default skin at them and composes March 2024, so
 * each layer can be found by sampling one pixel of its known colour. Missing-picture messages and
 * progress events are captured through the job's callbacks. The last tests check that a cache file
 * written during composition draws back the same image.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "render/colors.h"
#include "render/month_graphics.h"

using namespace brindale::render;
using namespace brindale::skins;

namespace {

// Each layer gets its own solid colour, so a sampled pixel tells which layer is on top there.
const QColor kBorder(200, 0, 0);
const QColor kActive(0, 200, 0);
const QColor kInactive(0, 0, 200);
const QColor kDateBox(250, 250, 0);
const QColor kPicture(255, 255, 255);

// Keeps open, status and close calls as strings in call order, and each percent in its own list,
// so a test can check the first and last of each; bar widths are ignored.
class RecordingProgress final : public ProgressReporter {
 public:
  void Open(const QString& s) override { events << "open " + s; }
  void SetStatus(const QString& s) override { events << "status " + s; }
  void SetPercent(double p) override { percents << p; }
  void SetBarTwips(int) override {}
  void Close() override { events << "close"; }
  QStringList events;
  QList<double> percents;
};

class MonthGraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skin = DefaultSkin(dir.path() + "/");
    skin.BorderPicture = Picture("border.png", {40, 40}, kBorder);
    skin.ActiveDayPicture = Picture("active.jpg", {50, 30}, kActive);
    skin.InactiveDayPicture = Picture("inactive.png", {50, 30}, kInactive);
    skin.DateBoxPicture = Picture("datebox.png", {10, 10}, kDateBox);
  }
  // Writes a solid image of the given size and colour and returns its full path. Quality 100 still
  // need not keep a JPEG's colour exactly, so checks of kActive (from active.jpg) allow 8 where
  // the PNG colours allow 3.
  QString Picture(const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, nullptr, 100);
    return path;
  }
  // Always composes March 2024, whose days fill cells 6 to 36, reading the fixture's skin at call
  // time, so tests change skin before calling it.
  QImage Compose(LayoutClass c = LayoutClass::k800) {
    MonthGraphicsJob job{skin, LayoutFor(c), ActiveCellsOfMonth(QDate(2024, 3, 1))};
    job.reportMissingPicture = [this](const QString& m) { messages << m; };
    job.progress = &progress;
    return ComposeMonthGraphics(job);
  }
  // Compares red, green and blue within the tolerance and ignores alpha; `where` names the sample
  // in the failure output.
  static void ExpectNear(QColor actual, QColor expected, int tolerance, const char* where) {
    EXPECT_NEAR(actual.red(), expected.red(), tolerance) << where;
    EXPECT_NEAR(actual.green(), expected.green(), tolerance) << where;
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << where;
  }

  QTemporaryDir dir;
  SkinSettings skin;
  QStringList messages;
  RecordingProgress progress;
};

TEST(ActiveCells, MonthsFillTheirCells) {
  // March 2024 starts on a Friday: cells 6 to 36.
  const ActiveCells march = ActiveCellsOfMonth(QDate(2024, 3, 20));
  // The array is indexed from zero, so cell n is element n - 1: cell 5, the last before 1 March,
  // is index 4.
  EXPECT_FALSE(march[4]);
  EXPECT_TRUE(march[5]);
  EXPECT_TRUE(march[35]);
  EXPECT_FALSE(march[36]);
  // A 31-day month starting on a Saturday fills cells 7 to 37.
  const ActiveCells aug2020 = ActiveCellsOfMonth(QDate(2020, 8, 1));
  EXPECT_FALSE(aug2020[5]);
  EXPECT_TRUE(aug2020[6]);
  EXPECT_TRUE(aug2020[36]);
  // February of a common year starting on a Sunday fills cells 1 to 28.
  const ActiveCells feb2015 = ActiveCellsOfMonth(QDate(2015, 2, 1));
  // Counting the true elements checks that no cell past the 28th is set, not just the two ends.
  EXPECT_EQ(std::count(feb2015.begin(), feb2015.end(), true), 28);
  EXPECT_TRUE(feb2015[0]);
  EXPECT_FALSE(feb2015[28]);
}

// For each layout, checks the box size and samples every layer at the corners of the rectangles
// the layout gives, so a one-pixel offset in any layer fails.
TEST_F(MonthGraphicsTest, LayersLieWhereTheLayoutPutsThem) {
  for (LayoutClass c : {LayoutClass::k800, LayoutClass::k1024, LayoutClass::k1280, LayoutClass::k1600}) {
    const MonthLayout& l = LayoutFor(c);
    const QImage box = Compose(c);
    ASSERT_EQ(box.size(), l.calendarBox);
    const QRect cell1 = l.CellRect(1), cell6 = l.CellRect(6), cell37 = l.CellRect(37);
    const QRect date6 = l.DateBoxRect(6);
    ExpectNear(box.pixelColor(0, 0), kBorder, 3, "box corner");
    ExpectNear(box.pixelColor(l.calendarBox.width() - 1, l.calendarBox.height() - 1), kBorder, 3, "box end");
    ExpectNear(box.pixelColor(cell1.left() - 1, cell1.top()), kBorder, 3, "left of cell 1");
    // Cell 1 comes before 1 March, so it shows the inactive picture.
    ExpectNear(box.pixelColor(cell1.topLeft()), kInactive, 3, "cell 1 corner");
    ExpectNear(box.pixelColor(cell1.bottomRight()), kInactive, 3, "cell 1 far corner");
    ExpectNear(box.pixelColor(cell6.bottomRight()), kActive, 8, "cell 6 far corner");
    ExpectNear(box.pixelColor(cell6.topLeft()), kActive, 8, "cell 6 corner, outside its date box");
    ExpectNear(box.pixelColor(date6.topLeft()), kDateBox, 3, "date box 6");
    ExpectNear(box.pixelColor(date6.bottomRight()), kDateBox, 3, "date box 6 end");
    ExpectNear(box.pixelColor(date6.right() + 1, date6.top()), kActive, 8, "right of date box 6");
    // Cell 37 is past 31 March, and its date-box corner still shows the inactive picture, so empty
    // cells get no date box.
    ExpectNear(box.pixelColor(l.DateBoxRect(37).topLeft()), kInactive, 3, "no date box on an empty cell");
    // Just right of the last cell the border shows through, leaving that area free of day
    // pictures.
    ExpectNear(box.pixelColor(cell37.right() + 1, cell37.top()), kBorder, 3, "where the notes go");
  }
  EXPECT_TRUE(messages.isEmpty());
}

// The background is stretched over the day area and mixed in by BackgroundVisibility out of 255;
// date boxes are drawn after it and the border area is untouched.
TEST_F(MonthGraphicsTest, StretchedBackgroundBlendsByVisibilityUnderTheDateBoxes) {
  skin.BackgroundPicture = Picture("sea.png", {30, 20}, kPicture);
  const MonthLayout& l = LayoutFor(LayoutClass::k800);
  const QPoint inCell6 = l.CellRect(6).center();
  for (int visibility : {0, 255, 128}) {
    skin.BackgroundVisibility = visibility;
    const QImage box = Compose();
    // Expected colour is the active picture moved towards white by visibility/255 with integer
    // division: at 128, green is 200 + 55 * 128 / 255 = 227, and red and blue are 255 * 128 / 255
    // = 128.
    const QColor expected(kActive.red() + (255 - kActive.red()) * visibility / 255,
                          kActive.green() + (255 - kActive.green()) * visibility / 255,
                          kActive.blue() + (255 - kActive.blue()) * visibility / 255);
    ExpectNear(box.pixelColor(inCell6), expected, 8, "cell 6 centre");
    ExpectNear(box.pixelColor(l.DateBoxRect(6).topLeft()), kDateBox, 3, "date box stays on top");
    ExpectNear(box.pixelColor(0, 0), kBorder, 3, "border is outside the day area");
  }
}

// A centred background keeps its own size and is mixed at a fixed 75 out of 255, whatever
// BackgroundVisibility says.
TEST_F(MonthGraphicsTest, CentredBackgroundUsesItsOwnSizeAndFixedOpacity) {
  skin.BackgroundPicture = Picture("small.png", {100, 60}, kPicture);
  skin.StretchBackground = false;
  skin.BackgroundVisibility = 255;  // not used when centred
  const MonthLayout& l = LayoutFor(LayoutClass::k800);
  const QImage box = Compose();
  const QPoint centre(l.calendarBox.width() / 2, l.calendarBox.height() / 2);
  const QColor under = box.pixelColor(centre);
  // Red and blue here come only from the white picture, since the layer beneath has none: 255 * 75
  // / 255 = 75.
  EXPECT_NEAR(under.red(), 0 + 255 * 75 / 255, 6);
  EXPECT_NEAR(under.blue(), 0 + 255 * 75 / 255, 6);
  // (785 - 100) / 2 = 342.5 rounds to 342; (454 - 60) / 2 = 197
  ExpectNear(box.pixelColor(341, 197 + 10), QColor(box.pixelColor(330, 207)), 1, "left of the picture");
  // Column 342 is the picture's first column, so it differs from the one to its left.
  EXPECT_NE(box.pixelColor(342, 207), box.pixelColor(341, 207));

  // A picture larger than the box is clipped, not moved.
  skin.BackgroundPicture = Picture("big.png", {2000, 1500}, kPicture);
  const QImage big = Compose();
  // Corner red is border 200 + (255 - 200) * 75 / 255 = 216, so the oversized picture still covers
  // the top-left corner.
  EXPECT_NEAR(big.pixelColor(0, 0).red(), kBorder.red() + (255 - kBorder.red()) * 75 / 255, 6);
}

// One message names the missing file and the rest is composed as it would be with no background.
// An empty name and "None Selected..." both mean no background, so they report nothing.
TEST_F(MonthGraphicsTest, MissingBackgroundIsReportedAndTheRestComposed) {
  skin.BackgroundPicture = dir.filePath("gone.jpg");
  skin.BackgroundVisibility = 255;
  const QImage box = Compose();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], "The background picture you selected for this month (" + dir.filePath("gone.jpg") +
                             ") could not be found!  To avoid this error, please replace the file, or choose a "
                             "different background.");
  ExpectNear(box.pixelColor(LayoutFor(LayoutClass::k800).CellRect(6).center()), kActive, 8, "cell 6");

  messages.clear();
  for (const char* none : {"", "None Selected..."}) {
    skin.BackgroundPicture = none;
    Compose();
  }
  EXPECT_TRUE(messages.isEmpty());
}

// With the border file missing and the inactive picture fully transparent, those areas show the
// skin's BackgroundColor exactly.
TEST_F(MonthGraphicsTest, MissingPicturesLeaveTheBackgroundColourShowing) {
  skin.BorderPicture = dir.filePath("nothing.png");
  skin.InactiveDayPicture = Picture("half.png", {50, 30}, QColor(0, 0, 0, 0));
  const QImage box = Compose();
  const QColor background = SkinColor(skin.BackgroundColor);
  EXPECT_EQ(box.pixelColor(0, 0), background);
  EXPECT_EQ(box.pixelColor(LayoutFor(LayoutClass::k800).CellRect(1).center()), background);
}

// Composing without the cache flag writes no file. With the flag, the same image is returned and
// saved under a cache folder the test never creates, and LoadCachedBackground draws that file
// back.
TEST_F(MonthGraphicsTest, CachedMonthDrawsBackTheSamePicture) {
  const MonthLayout& l = LayoutFor(LayoutClass::k1024);
  const QString cacheFile = dir.filePath("cache/032024.ccc");
  MonthGraphicsJob job{skin, l, ActiveCellsOfMonth(QDate(2024, 3, 1))};
  job.progress = &progress;
  const QImage uncached = ComposeMonthGraphics(job);
  EXPECT_FALSE(QFile::exists(cacheFile));
  job.cache = true;
  job.cacheFile = cacheFile;
  const QImage composed = ComposeMonthGraphics(job);
  ASSERT_TRUE(QFile::exists(cacheFile));
  EXPECT_EQ(composed, uncached);

  QImage shown(l.calendarBox, QImage::Format_RGB32);
  shown.fill(Qt::black);
  QPainter p(&shown);
  // Returns true only when the file loads. The failed load of a month never cached leaves the
  // drawn image as it was, since shown still equals composed afterwards.
  EXPECT_TRUE(LoadCachedBackground(p, cacheFile, l.calendarBox));
  EXPECT_FALSE(LoadCachedBackground(p, dir.filePath("cache/042024.ccc"), l.calendarBox));
  p.end();
  EXPECT_EQ(shown, composed);

  // Progress opens with this message, starts at 2 percent, ends at 95 and is closed last.
  EXPECT_EQ(progress.events.first(), "open Initializing Month's Graphics...");
  EXPECT_EQ(progress.events.last(), "close");
  EXPECT_EQ(progress.percents.first(), 2);
  EXPECT_EQ(progress.percents.last(), 95);
}

// A file that is not an image makes LoadCachedBackground return false.
TEST_F(MonthGraphicsTest, DamagedCacheFileIsNotUsed) {
  QFile f(dir.filePath("bad.ccc"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a picture");
  f.close();
  QImage shown(10, 10, QImage::Format_RGB32);
  QPainter p(&shown);
  EXPECT_FALSE(LoadCachedBackground(p, dir.filePath("bad.ccc"), {10, 10}));
}

}  // namespace
