// Shaping a button or corner: runs of the transparent colour are cut out
// row by row, and what is cut neither draws nor takes clicks.
#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include "controls/skinfold/window_shape.h"
#include "render/frame_skin/skin_data.h"

namespace brindale::skinfold {
namespace {

constexpr int kBlueKey = 16711680;  // pure blue, red in the low byte

// 'x' is the transparent colour, 'r' pure red (the key with its bytes the
// wrong way round), anything else grey.
QImage Picture(const QStringList& rows) {
  QImage image(rows[0].size(), rows.size(), QImage::Format_ARGB32);
  for (int y = 0; y < rows.size(); ++y)
    for (int x = 0; x < rows[y].size(); ++x) {
      const QChar c = rows[y][x];
      image.setPixel(x, y, c == 'x' ? qRgb(0, 0, 255) : c == 'r' ? qRgb(255, 0, 0) : qRgb(128, 128, 128));
    }
  return image;
}

TEST(WindowShape, RunsEndAtTheirRowsEdge) {
  struct Row {
    const char* name;
    QStringList picture;
    std::vector<TransparentRun> runs;
  };
  const Row rows[] = {
      {"no key colour", {"....", "...."}, {}},
      {"red is not blue", {"rrrr"}, {}},
      {"run to the right edge, next row starts open", {"..xx", "xx.."}, {{0, 2, 3}, {1, 0, 1}}},
      {"single pixels", {"x.x.x"}, {{0, 0, 0}, {0, 2, 2}, {0, 4, 4}}},
      {"whole rows", {"xxx", "xxx"}, {{0, 0, 2}, {1, 0, 2}}},
  };
  for (const Row& row : rows) EXPECT_EQ(TransparentRuns(Picture(row.picture), kBlueKey), row.runs) << row.name;
}

TEST(WindowShape, ShapeIsTheRectangleWithoutTheRuns) {
  EXPECT_EQ(ShapeRegion(Picture({"....", "...."}), kBlueKey), QRegion(0, 0, 4, 2));
  EXPECT_TRUE(ShapeRegion(Picture({"xx", "xx"}), kBlueKey).isEmpty());
  const QRegion shape = ShapeRegion(Picture({"x..x", "...x"}), kBlueKey);
  EXPECT_EQ(shape, QRegion(1, 0, 2, 1) + QRegion(0, 1, 3, 1));
}

struct Shaped {
  QWidget parent;
  QWidget* button = new QWidget(&parent);
  Shaped() {
    parent.resize(20, 20);
    button->setGeometry(5, 5, 4, 2);
  }
  QWidget* At(int x, int y) { return parent.childAt(5 + x, 5 + y); }
};

TEST(WindowShape, CutPixelsPassClicksToWhatIsBehind) {
  Shaped s;
  CutOutTransparentColor(s.button, Picture({"x...", "...x"}), kBlueKey);
  EXPECT_EQ(s.At(0, 0), nullptr);
  EXPECT_EQ(s.At(1, 0), s.button);
  EXPECT_EQ(s.At(3, 1), nullptr);

  RemoveShape(s.button);
  EXPECT_EQ(s.At(0, 0), s.button);
  EXPECT_EQ(s.At(3, 1), s.button);
}

TEST(WindowShape, APictureOfOnlyTheKeyColourTakesNoClicks) {
  Shaped s;
  CutOutTransparentColor(s.button, Picture({"xxxx", "xxxx"}), kBlueKey);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(s.At(x, y), nullptr) << x << "," << y;
}

}  // namespace
}  // namespace brindale::skinfold
