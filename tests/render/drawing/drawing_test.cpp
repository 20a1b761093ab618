/*
 * Checks the render helpers against real pixels. These cover colour conversion between integers,
 * hex, ARGB and QColor, contrast and the nearest readable shade, blending, drawing picture files,
 * text boxes, gradients, icon loading, file-type icons, PNG saving and the picture cache. Filled
 * makes solid pictures and SavePicture writes them to temporary folders, so each drawing test
 * reads back an actual file.
 */
#include <gtest/gtest.h>

#include <QImageWriter>
#include <QTemporaryDir>

#include "render/colors.h"
#include "render/contrast.h"
#include "render/drawing.h"
#include "render/icons.h"
#include "render/picture_cache.h"

using namespace brindale::render;

namespace {

QImage Filled(QSize size, QColor colour) {
  // ARGB32 keeps alpha, so a fill with Qt::transparent stays see-through, as the icon test needs.
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

QString SavePicture(const QTemporaryDir& dir, const QString& name, const QImage& image) {
  const QString path = dir.filePath(name);
  // The file format follows the extension. A failed save is reported, but the path is still
  // returned, so the caller's own checks show what went wrong.
  EXPECT_TRUE(image.save(path));
  return path;
}

TEST(Colors, HexIsRedFirstAndPadded) {
  const struct {
    int colour;
    const char* hex;
  } cases[] = {{255, "FF0000"},      {16711680, "0000FF"}, {0, "000000"},       {5, "050000"},
               {10122061, "4D739A"}, {16777215, "FFFFFF"}, {0x123456, "563412"}};
  for (const auto& c : cases) EXPECT_EQ(ColorToHex(c.colour, 0), c.hex) << c.colour;
  // The second argument is used only when the colour is -1.
  EXPECT_EQ(ColorToHex(-1, 10122061), "4D739A");  // the skin's background
}

TEST(Colors, ContrastAndTheNearestReadableShade) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
  // This pair sits just above the usual 4.5 threshold.
  EXPECT_NEAR(ContrastRatio(QColor("#767676"), Qt::white), 4.54, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor("#bebebe"), QColor("#fbfbfb")), 1.8, 0.05);  // a disabled field's text
  const struct {
    QColor text, back;
    bool darker;
  } cases[] = {{QColor("#bebebe"), QColor("#fbfbfb"), true},
               {QColor("#4d739a"), QColor("#336699"), false},
               {QColor("#ffffff"), QColor("#8fb3d9"), true}};
  for (const auto& c : cases) {
    // ReadableOn moves the text shade toward darker or lighter until it reaches kReadableContrast
    // against the background. On light #fbfbfb it goes darker, on #336699 it goes lighter, and
    // white on #8fb3d9 goes darker.
    const QColor readable = ReadableOn(c.text, c.back);
    EXPECT_GE(ContrastRatio(readable, c.back), kReadableContrast) << c.text.name().toStdString();
    EXPECT_EQ(readable.lightness() < c.text.lightness(), c.darker) << c.text.name().toStdString();
    // Only as far as needed: a shade less would not read.
    EXPECT_LT(ContrastRatio(readable, c.back), kReadableContrast + 0.5) << c.text.name().toStdString();
  }
  EXPECT_EQ(ReadableOn(Qt::black, Qt::white), QColor(Qt::black));  // already readable: kept
}

TEST(Colors, ArgbIsOpaqueAndSigned) {
  // White with full alpha is 0xFFFFFFFF, which reads as -1 in a signed int. The bytes are also
  // reordered, so 255 (red) becomes 0xFFFF0000.
  EXPECT_EQ(ColorToArgb(16777215), -1);
  EXPECT_EQ(quint32(ColorToArgb(255)), 0xFFFF0000u);
  EXPECT_EQ(quint32(ColorToArgb(16711680)), 0xFF0000FFu);
  EXPECT_EQ(quint32(ColorToArgb(0)), 0xFF000000u);
  EXPECT_EQ(SkinColor(10122061), QColor(77, 115, 154));
  EXPECT_EQ(ColorFromHex("4D739A"), QColor(77, 115, 154));
  // Five digits is not a colour, so the result is an invalid QColor.
  EXPECT_FALSE(ColorFromHex("4D739").isValid());
}

TEST(Blend, OpacityZeroKeepsAndFullReplaces) {
  const QImage source = Filled({10, 10}, Qt::blue);
  for (const auto& [opacity, expected] :
       {std::pair{0, QColor(Qt::red)}, std::pair{255, QColor(Qt::blue)}, std::pair{300, QColor(Qt::blue)}}) {
    QImage dest = Filled({20, 20}, Qt::red);
    QPainter p(&dest);
    // The 10x10 source lands on 5..14 in each direction, so (7,7) is inside it and (2,2) is not.
    BlendImage(p, 5, 5, source, source.rect(), opacity);
    p.end();
    EXPECT_EQ(dest.pixelColor(7, 7), expected) << opacity;
    EXPECT_EQ(dest.pixelColor(2, 2), QColor(Qt::red)) << opacity;  // outside the rectangle
  }
}

TEST(Blend, PartialOpacityMixesAndOutsideTheSourceIsNotDrawn) {
  const QImage source = Filled({10, 10}, Qt::blue);
  QImage dest = Filled({30, 30}, Qt::red);
  QPainter p(&dest);
  // The source rectangle reaches 5 pixels past each side of the 10x10 picture. Drawn at 0,0, the
  // picture's pixels land on 5..14, and only those are painted.
  BlendImage(p, 0, 0, source, QRect(-5, -5, 20, 20), 75);
  p.end();
  const QColor mixed = dest.pixelColor(6, 6);
  // At opacity 75 of 255, red drops to 255 * (1 - 75/255) = 180 and blue rises to 75.
  EXPECT_NEAR(mixed.red(), 255 - 75, 2);
  EXPECT_NEAR(mixed.blue(), 75, 2);
  EXPECT_EQ(dest.pixelColor(2, 2), QColor(Qt::red));    // source rect began outside the picture
  EXPECT_EQ(dest.pixelColor(16, 16), QColor(Qt::red));  // and ended outside it
}

TEST(DrawImageFileTest, MinusOneMeansOwnSizeAndIsHandedBack) {
  QTemporaryDir dir;
  const QString path = SavePicture(dir, "p.png", Filled({7, 5}, Qt::green));
  QImage surface = Filled({20, 20}, Qt::black);
  QPainter p(&surface);
  int w = -1, h = -1;
  // With -1 for both, the 7x5 picture is drawn at its own size over x 2..8 and y 3..7, and that
  // size is written back. So (8,7) is green and (9,8) is black.
  EXPECT_TRUE(DrawImageFile(p, path, w, h, 2, 3));
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 5);
  int w2 = 10, h2 = -1;
  // Width 10 is forced and height -1 takes the picture's 5, so the picture covers x 10..19 and y
  // 10..14. That is why (19,14) is green.
  EXPECT_TRUE(DrawImageFile(p, path, w2, h2, 10, 10));
  EXPECT_EQ(h2, 5);
  int w3 = -1, h3 = -1;
  // A missing file returns false and leaves the size arguments as they were.
  EXPECT_FALSE(DrawImageFile(p, dir.filePath("missing.png"), w3, h3, 0, 0));
  EXPECT_EQ(w3, -1);
  p.end();
  EXPECT_EQ(surface.pixelColor(2, 3), QColor(Qt::green));
  EXPECT_EQ(surface.pixelColor(8, 7), QColor(Qt::green));
  EXPECT_EQ(surface.pixelColor(9, 8), QColor(Qt::black));
  EXPECT_EQ(surface.pixelColor(19, 14), QColor(Qt::green));
  EXPECT_EQ(surface.pixelColor(0, 0), QColor(Qt::black));
}

// Bounding box of the pixels that differ from the background.
QRect InkOf(const QImage& image, QColor background) {
  // The rectangle starts null, and each differing pixel is united into it.
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(DrawTextBoxTest, ZeroSizeIsUnboundedAndCentringCentres) {
  QImage free = Filled({200, 60}, Qt::black);
  {
    QPainter p(&free);
    // A width and height of 0 mean no bounding box, so the six wide letters run well past x 80
    // from their origin at 10,8.
    DrawTextBox(p, "WWWWWW", ColorToArgb(16777215), {"DejaVu Sans", 20}, 10, 8, 0, 0);
  }
  const QRect ink = InkOf(free, Qt::black);
  EXPECT_GE(ink.left(), 10);
  EXPECT_GE(ink.top(), 8);
  EXPECT_GT(ink.right(), 80);  // not clipped to a zero-width box

  QImage centred = Filled({200, 60}, Qt::black);
  {
    QPainter p(&centred);
    TextStyle style{"DejaVu Sans", 16, true};
    style.centreHorizontally = style.centreVertically = true;
    // With both centring flags set, the ink of the text should centre on the 200x60 box, that is
    // near (100,30).
    DrawTextBox(p, "Mar", ColorToArgb(16777215), style, 0, 0, 200, 60);
  }
  const QRect c = InkOf(centred, Qt::black);
  EXPECT_NEAR(c.center().x(), 100, 3);
  EXPECT_NEAR(c.center().y(), 30, 4);
}

TEST(FillGradientTest, ShowsTheFirstHalfOfTheBlend) {
  QImage bar = Filled({100, 20}, Qt::black);
  QPainter p(&bar);
  // The colours go from black (0) to white (16777215) from top to bottom. Yet the bottom row only
  // reaches about 124, so only the first half of the blend is visible.
  FillGradient(p, 0, 0, 100, 20, ColorToArgb(0), ColorToArgb(16777215));
  p.end();
  // The top row stays almost black.
  EXPECT_LE(bar.pixelColor(50, 0).red(), 8);
  EXPECT_NEAR(bar.pixelColor(50, 19).red(), 124, 8);         // about half way at the bottom
  EXPECT_EQ(bar.pixelColor(0, 10), bar.pixelColor(99, 10));  // vertical only
}

TEST(LoadIconTest, FlattensOntoTheKeyColourAndScales) {
  QTemporaryDir dir;
  // The 32x32 picture is transparent apart from a red square over 8..23.
  QImage picture = Filled({32, 32}, Qt::transparent);
  for (int y = 8; y < 24; ++y)
    for (int x = 8; x < 24; ++x) picture.setPixelColor(x, y, Qt::red);
  const QString path = SavePicture(dir, "i.png", picture);
  // LoadIcon scales the picture to 16x16 and flattens transparent pixels onto the key colour
  // (0,255,1). The red square shrinks to 4..11, so (8,8) is red.
  const QImage icon = LoadIcon(path);
  ASSERT_EQ(icon.size(), QSize(16, 16));
  EXPECT_EQ(icon.pixelColor(0, 0), QColor(0, 255, 1));
  EXPECT_EQ(icon.pixelColor(8, 8), QColor(Qt::red));
  // A missing file with 255 (red) as the second argument gives red at the checked pixel.
  EXPECT_EQ(LoadIcon(dir.filePath("none.png"), 255).pixelColor(5, 5), QColor(Qt::red));
}

TEST(Icons, FileTypesGetAnIconOfTheAskedSize) {
  // The tests run without an icon theme, so these are the drawn pages.
  const QImage large = GetFileTypeIcon("pdf", 2);
  // Size 2 gives a 32x32 icon. Size 1, and size 0 with an empty type, both give 16x16.
  ASSERT_EQ(large.size(), QSize(32, 32));
  EXPECT_EQ(GetFileTypeIcon("pdf", 1).size(), QSize(16, 16));
  EXPECT_EQ(GetFileTypeIcon("", 0).size(), QSize(16, 16));
  EXPECT_NE(large, GetFileTypeIcon("txt", 2));            // the large one names its type
  EXPECT_EQ(large.pixelColor(16, 8), QColor(Qt::white));  // the page
  EXPECT_EQ(large.pixelColor(0, 16).alpha(), 0);          // around it
}

TEST(SavePng, WritesAReadablePng) {
  QTemporaryDir dir;
  const QImage image = Filled({12, 9}, QColor(1, 2, 3));
  // The .ccc extension does not stop PNG output, which is why the read-back names "png"
  // explicitly.
  ASSERT_TRUE(SaveImageAsPng(image, dir.filePath("x.ccc")).ok());
  QImage back(dir.filePath("x.ccc"), "png");
  EXPECT_EQ(back.size(), QSize(12, 9));
  EXPECT_EQ(back.pixelColor(11, 8), QColor(1, 2, 3));
  // A folder that does not exist makes the save fail.
  EXPECT_FALSE(SaveImageAsPng(image, dir.filePath("no/such/folder/x.ccc")).ok());
}

}  // namespace

namespace {

TEST(PictureCacheTest, DecodesOnceAndAgainWhenTheFileChanges) {
  QTemporaryDir dir;
  const QString path = SavePicture(dir, "p.png", Filled({4, 4}, Qt::red));
  brindale::render::PictureCache cache;
  // The first call decodes the 4x4 red file and scales it to 8x8. The second call asks for the
  // same size again.
  EXPECT_EQ(cache.Scaled(path, {8, 8}).pixelColor(7, 7), QColor(Qt::red));
  EXPECT_EQ(cache.Scaled(path, {8, 8}).size(), QSize(8, 8));
  // A 6x6 file has a different size from the 4x4 one, so the cache sees a changed file and decodes
  // it again.
  SavePicture(dir, "p.png", Filled({6, 6}, Qt::blue));  // another size: another file stamp
  EXPECT_EQ(cache.Original(path).size(), QSize(6, 6));
  EXPECT_EQ(cache.Scaled(path, {8, 8}).pixelColor(0, 0), QColor(Qt::blue));
  // An unreadable path yields a null image instead of an error.
  EXPECT_TRUE(cache.Original(dir.filePath("none.png")).isNull());
}

}  // namespace
