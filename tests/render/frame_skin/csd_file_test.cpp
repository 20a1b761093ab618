// Skin data files: what the writer makes reads back field for field, and
// damaged files fail with the reason instead of half-loading.
#include <gtest/gtest.h>

#include <QFile>

#include "render/frame_skin/csd_fields.h"
#include "render/frame_skin/csd_file.h"
#include "build_paths.h"

namespace brindale::skinfold {
namespace {

QImage Checkers() {
  // The two opaque colours alternate, so the picture survives a PNG round trip exactly.
  QImage image(8, 6, QImage::Format_ARGB32);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) image.setPixel(x, y, (x + y) % 2 ? 0xFF102030 : 0xFFE0D0C0);
  return image;
}

QByteArray BuiltInCsd(bool withBackground = false) {
  SkinData skin = BuiltInSkin();
  // The flag is set to match whether background bytes are handed to WriteCsd.
  skin.hasBackground = withBackground;
  return WriteCsd(skin, PngFile(skin.skinPicture), withBackground ? PngFile(Checkers()) : QByteArray());
}

// Replaces line `number` (1-based) by text of the same length, so every
// byte offset in the file stays right.
QByteArray WithLine(QByteArray bytes, int number, const QByteArray& text) {
  // The loop walks past number - 1 CRLF pairs to reach the line's first byte.
  qsizetype start = 0;
  for (int i = 1; i < number; ++i) start = bytes.indexOf("\r\n", start) + 2;
  const qsizetype end = bytes.indexOf("\r\n", start);
  EXPECT_EQ(end - start, text.size()) << "line " << number << " is " << bytes.mid(start, end - start).constData();
  return bytes.replace(start, end - start, text);
}

QByteArray FirstLines(const QByteArray& bytes, int count) {
  qsizetype end = 0;
  // Each step takes one more whole line, including its CRLF.
  for (int i = 0; i < count; ++i) end = bytes.indexOf("\r\n", end) + 2;
  return bytes.left(end);
}

// Splitting on '\r' leaves the '\n' at the front of each later part, and trimmed removes it
// together with any spaces.
QByteArray LineOf(const QByteArray& bytes, int number) { return bytes.split('\r').at(number - 1).trimmed(); }

TEST(CsdFile, WhatTheWriterMakesReadsBackFieldForField) {
  SkinData skin = BuiltInSkin();
  skin.name = "Harbour";
  skin.author = "R. Okafor";
  skin.transparentButtons = false;
  skin.tileBackground = true;
  skin.hasBackground = true;
  skin.captionFontSize = 12;
  skin.backgroundColor = 10122061;
  skin.transparentColor = 255;
  skin.elements[kCloseButton] = SkinElement{200, 3, 219, 22, "Close", false};

  // WriteCsd takes the skin together with the PNG bytes of its skin picture and of its background.
  Result<SkinData> read = ParseCsd(WriteCsd(skin, PngFile(skin.skinPicture), PngFile(Checkers())));

  ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
  EXPECT_EQ(read->name, "Harbour");
  EXPECT_EQ(read->author, "R. Okafor");
  EXPECT_FALSE(read->transparentButtons);
  EXPECT_TRUE(read->hasBackground);
  EXPECT_TRUE(read->tileBackground);
  // Fields the test did not set keep the built-in values.
  EXPECT_EQ(read->captionFontName, "MS Sans Serif");
  EXPECT_EQ(read->captionFontSize, 12);
  EXPECT_EQ(read->statusFontName, "Arial");
  EXPECT_EQ(read->statusFontSize, 8);
  EXPECT_EQ(read->backgroundColor, 10122061);
  EXPECT_EQ(read->transparentColor, 255);
  EXPECT_EQ(read->elements, skin.elements);
  // Both sides are converted so that only pixels are compared, not the format the decoder picked.
  EXPECT_EQ(read->skinPicture.convertToFormat(QImage::Format_ARGB32),
            skin.skinPicture.convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(read->backgroundPicture.convertToFormat(QImage::Format_ARGB32), Checkers());
}

TEST(CsdFile, ElementLinesRunTopLeftBottomRight) {
  const QByteArray bytes = BuiltInCsd();
  // Element 0, the title bar tile, is 29, 0, 63, 25 as left, top, right, bottom.
  EXPECT_EQ(LineOf(bytes, 13), "0");
  EXPECT_EQ(LineOf(bytes, 14), "29");
  EXPECT_EQ(LineOf(bytes, 15), "25");
  EXPECT_EQ(LineOf(bytes, 16), "63");
  EXPECT_EQ(LineOf(bytes, 17), "Title Bar");
  EXPECT_EQ(LineOf(bytes, 18), "True");
}

TEST(CsdFile, WithoutBackgroundLines155And156AreNotLookedAt) {
  QByteArray bytes = BuiltInCsd();
  ASSERT_EQ(LineOf(bytes, 5), "False");
  // Both lines are one byte long in this file. Since the flag is False, the bad text there must
  // not make loading fail.
  bytes = WithLine(WithLine(bytes, 155, "?"), 156, "!");
  Result<SkinData> read = ParseCsd(bytes);
  ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
  EXPECT_TRUE(read->backgroundPicture.isNull());
}

TEST(CsdFile, FlagsReadAsWordsOrNumbers) {
  const QByteArray bytes = BuiltInCsd();
  struct Row {
    int line;  // 4 holds "True" (transparent buttons), 6 "False" (tile background)
    QByteArray text;
    bool expected;
  };
  // Flags accept True or False in any case, or a number where 0 is false and any other value, such
  // as -1 or 2, is true. Leading spaces are allowed. Each replacement keeps the original's length.
  const Row rows[] = {{4, "TRUE", true},   {4, "   0", false}, {4, "  -1", true},
                      {6, "false", false}, {6, "    2", true}, {6, " True", true}};
  for (const Row& row : rows) {
    Result<SkinData> read = ParseCsd(WithLine(bytes, row.line, row.text));
    ASSERT_TRUE(read.ok()) << row.text.constData();
    const bool value = row.line == 4 ? read->transparentButtons : read->tileBackground;
    EXPECT_EQ(value, row.expected) << row.text.constData();
  }
}

TEST(CsdFile, DamagedFilesFailWithTheirReason) {
  const QByteArray good = BuiltInCsd();
  const QByteArray withBackground = BuiltInCsd(true);
  const QByteArray skinOffset = LineOf(good, 153);
  const QByteArray skinLength = LineOf(good, 154);
  struct Row {
    const char* name;
    QByteArray bytes;
    int error;
  };
  const Row rows[] = {
      {"empty file", QByteArray(), kCsdShort},
      {"only 100 lines", FirstLines(good, 100), kCsdShort},
      {"only the 156 lines", FirstLines(good, 156), kCsdBadPicture},
      {"cut inside the skin picture", good.left(good.size() - 10), kCsdBadPicture},
      {"skin picture bytes overwritten", good.left(skinOffset.toInt()) + QByteArray(skinLength.toInt(), 'x'),
       kCsdBadPicture},
      {"caption size not a number", WithLine(good, 8, "1O"), kCsdBadField},
      {"element flag not a flag", WithLine(good, 18, "Yes!"), kCsdBadField},
      {"picture offset past the end", WithLine(good, 153, QByteArray(skinOffset.size(), '9')), kCsdBadPicture},
      {"negative picture length", WithLine(good, 154, "-" + skinLength.left(skinLength.size() - 1)), kCsdBadPicture},
      {"background cut off", withBackground.left(withBackground.size() - 20), kCsdBadPicture},
  };
  for (const Row& row : rows) {
    Result<SkinData> read = ParseCsd(row.bytes);
    ASSERT_FALSE(read.ok()) << row.name;
    EXPECT_EQ(read.error().code, row.error) << row.name << ": " << read.error().message.toStdString();
  }
}

TEST(CsdFile, AMissingFileIsReportedAsMissing) {
  Result<SkinData> read = ReadCsdFile("/nonexistent/brindale.csd");
  ASSERT_FALSE(read.ok());
  // A file that cannot be found gets its own code, separate from an empty or short file.
  EXPECT_EQ(read.error().code, kCsdMissing);
}

TEST(CsdFields, SourceTextOverridesTheBuiltInSkin) {
  // The text form is key = value lines, with # comments and blank lines skipped. Colours can be
  // written as #rrggbb. An element line gives four numbers, in SkinElement's order, then a name
  // and a flag.
  Result<SkinData> skin = ParseCsdFields(
      "# a comment\n"
      "name = Brindale\n"
      "\n"
      "transparent_buttons = False\n"
      "background_color = #4d739a\n"
      "transparent_color = 255\n"
      "element.3 = 40, 59, 80, 64, Bottom Bar, True\n"
      "element.21 = 8, 0, 150, 0, Status, False\n");
  ASSERT_TRUE(skin.ok()) << skin.error().message.toStdString();
  EXPECT_EQ(skin->name, "Brindale");
  EXPECT_FALSE(skin->transparentButtons);
  EXPECT_EQ(skin->backgroundColor, 10122061);  // red 77, green 115, blue 154
  EXPECT_EQ(skin->transparentColor, 255);
  EXPECT_EQ(skin->elements[kBottomBar], (SkinElement{40, 59, 80, 64, "Bottom Bar", true}));
  EXPECT_FALSE(skin->elements[kStatusArea].visible);
  // Elements the text does not name keep the built-in values.
  EXPECT_EQ(skin->elements[kTitleBar], BuiltInSkin().elements[kTitleBar]);
  EXPECT_EQ(skin->captionFontName, "MS Sans Serif");
}

TEST(CsdFields, UnusableLinesAreNamed) {
  // The cases are an unknown key, an element line with only three numbers, element index 23, a
  // size that is not a number, and a line without '='.
  for (const char* text : {"colour = red\n", "element.3 = 1, 2, 3, Bar, True\n", "element.23 = 1, 2, 3, 4, Bar, True\n",
                           "caption_size = big\n", "just words\n"}) {
    Result<SkinData> skin = ParseCsdFields(QString("name = x\n") + text);
    ASSERT_FALSE(skin.ok()) << text;
    EXPECT_TRUE(skin.error().message.startsWith("line 2")) << skin.error().message.toStdString();
  }
}

// The frame skin the build ships, made by tools/csd_writer.
TEST(CsdFile, TheShippedFrameSkinIsComplete) {
  const QString path = QString(BRINDALE_STAGE_DIR) + "/data/brindale.csd";
  // The test is skipped, not failed, when the staged data file is absent.
  if (!QFile::exists(path)) GTEST_SKIP() << "the build has not made " << path.toStdString();
  Result<SkinData> skin = ReadCsdFile(path);
  ASSERT_TRUE(skin.ok()) << skin.error().message.toStdString();
  EXPECT_EQ(skin->backgroundColor, 10122061);
  const QRect picture = skin->skinPicture.rect();
  // Every element from 0 through kCaptionArea must lie inside the skin picture and have a non-zero
  // area.
  for (int i = 0; i <= kCaptionArea; ++i) {
    const SkinElement& e = skin->elements[i];
    EXPECT_TRUE(picture.contains(e.rect())) << "element " << i;
    EXPECT_GT(e.width() * e.height(), 0) << "element " << i;
  }
  for (int button = kTrayButton; button <= kCloseButton; ++button) {
    // Each button's hover image sits at button + kHoverOffset.
    EXPECT_NE(skin->ElementImage(button), skin->ElementImage(button + kHoverOffset))
        << "button " << button << " looks the same under the mouse";
  }
  // Corners cover the ends of the bars they join.
  for (int corner : {kTopLeftCorner, kTopRightCorner})
    EXPECT_GE(skin->elements[corner].height(), skin->elements[kTitleBar].height());
  for (int corner : {kBottomLeftCorner, kBottomRightCorner})
    EXPECT_GE(skin->elements[corner].height(), skin->elements[kBottomBar].height());
  for (int corner : {kTopLeftCorner, kBottomLeftCorner})
    EXPECT_GE(skin->elements[corner].width(), skin->elements[kLeftBar].width());
  for (int corner : {kTopRightCorner, kBottomRightCorner})
    EXPECT_GE(skin->elements[corner].width(), skin->elements[kRightBar].width());
}

}  // namespace
}  // namespace brindale::skinfold
