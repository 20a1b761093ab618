/*
 * Tests the skin file format: FormatSkinFile writes one CRLF-ended line per setting, and
 * ParseSkinFile reads the lines back over a base skin. ReadSkinFile and WriteSkinFile do the same
 * on disk. The tests pin line positions, how numbers, booleans and paths are spelled, and the
 * install-folder marker that lets a file follow a moved install. They also cover lower-cased theme
 * background paths and which base values survive damaged, short or missing input.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/skins/skin_file.h"

using namespace brindale::skins;

namespace {

// Every line, the last included, ends with CRLF, so the split leaves one empty trailing part,
// which is checked and dropped; 37 lines split into 38 parts.
QStringList LinesOf(const QByteArray& bytes) {
  QStringList lines = QString::fromUtf8(bytes).split("\r\n");
  EXPECT_EQ(lines.takeLast(), "");  // the last line is ended too
  return lines;
}

TEST(SkinFile, DefaultSkinWritesThirtySevenCrLfLinesWithMarkedPaths) {
  const SkinSettings skin = DefaultSkin("/opt/brindale/", 115);
  const QByteArray bytes = FormatSkinFile(skin, "/opt/brindale/", SkinFileKind::UserSkin);
  // Counting line feeds as well as CRLF pairs shows that no line ends with a lone line feed.
  EXPECT_EQ(bytes.count('\n'), 37);
  EXPECT_EQ(bytes.count("\r\n"), 37);
  const QStringList lines = LinesOf(bytes);
  ASSERT_EQ(lines.size(), 37);
  // Numbers carry a blank before and after, and booleans read True or False. Paths under the
  // install folder become the ~~~cd~~~ marker plus the relative path, and an unset path is an
  // empty line.
  EXPECT_EQ(lines[0], " 16777215 ");
  EXPECT_EQ(lines[1], " 10122061 ");
  EXPECT_EQ(lines[3], " 0 ");
  EXPECT_EQ(lines[9], "~~~cd~~~skin/larrow/default.swf");
  EXPECT_EQ(lines[11], "~~~cd~~~skin/button/default.swf");
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], " 115 ");
  EXPECT_EQ(lines[16], "True");
  EXPECT_EQ(lines[20], "~~~cd~~~skin/week/default.png");
  EXPECT_EQ(lines[21], "~~~cd~~~skin/dayview/default.png");
  EXPECT_EQ(lines[22], "Book Antiqua");
  EXPECT_EQ(lines[23], " 48 ");
  EXPECT_EQ(lines[24], "False");
  EXPECT_EQ(lines[33], " 32 ");
}

TEST(SkinFile, NegativeNumbersKeepTheirSignAndTrailingBlank) {
  SkinSettings skin = DefaultSkin("/i/");
  skin.TextColor = -1;
  // The minus sign takes the place of the leading blank, so -1 is written as "-1 ".
  EXPECT_EQ(LinesOf(FormatSkinFile(skin, "/i/", SkinFileKind::UserSkin))[0], "-1 ");
}

TEST(SkinFile, RoundTripFollowsTheInstallFolderWhenItMoves) {
  SkinSettings skin = DefaultSkin("/old/place/", 200);
  skin.TextColor = 123456;
  skin.BackgroundPicture = "/old/place/skin/backgrounds/Sea.png";
  skin.StretchBackground = false;
  skin.WeekdayFontItalic = true;
  skin.DayViewFontName = "DejaVu Serif";
  const QByteArray bytes = FormatSkinFile(skin, "/old/place/", SkinFileKind::UserSkin);

  // Reading under another install folder replaces the marker with the new folder, so
  // /old/place/skin/backgrounds/Sea.png comes back as /new/home/skin/backgrounds/Sea.png.
  const SkinSettings read = ParseSkinFile(bytes, "/new/home/", SkinSettings{});
  SkinSettings expected = DefaultSkin("/new/home/", 200);
  expected.TextColor = 123456;
  expected.BackgroundPicture = "/new/home/skin/backgrounds/Sea.png";
  expected.StretchBackground = false;
  expected.WeekdayFontItalic = true;
  expected.DayViewFontName = "DejaVu Serif";
  EXPECT_EQ(read, expected);
}

TEST(SkinFile, MarkerReplacementOnWriteIsCaseSensitiveForUserSkins) {
  SkinSettings skin = DefaultSkin("/Opt/B/");
  skin.BorderPicture = "/opt/b/skin/border/x.png";  // other spelling: not the install folder
  EXPECT_EQ(LinesOf(FormatSkinFile(skin, "/Opt/B/", SkinFileKind::UserSkin))[13], "/opt/b/skin/border/x.png");
}

TEST(SkinFile, EveryPathReadsBackAsItWasWritten) {
  // Only a leading install folder becomes the marker; the folder's text
  // further inside a path is part of that path.
  const struct {
    const char* path;
    const char* stored;
  } cases[] = {
      {"/opt/b/skin/border/x.png", "~~~cd~~~skin/border/x.png"},
      {"/home/u/opt/b/x.jpg", "/home/u/opt/b/x.jpg"},
      {"/opt/b/opt/b/x.jpg", "~~~cd~~~opt/b/x.jpg"},
      {"/opt/b/x.jpg", "~~~cd~~~x.jpg"},
      {"/opt/b/", "~~~cd~~~"},
      {"/opt/bx/y.png", "/opt/bx/y.png"},
      {"/opt/b/sub\\dir/y.png", "~~~cd~~~sub\\dir/y.png"},
      {"/opt/b/odd\\name.png", "/opt/b/odd\\name.png"},  // would read as folders of an old file
      {"/srv/a\\b.png", "/srv/a\\b.png"},
      {"", ""},
      {"None Selected...", "None Selected..."},
  };
  // Each case puts one path into three fields. It checks how two of them are written and that the
  // whole skin reads back unchanged; a folder only matches with its trailing slash, so /opt/bx/
  // stays unmarked.
  for (const auto& c : cases) {
    SkinSettings skin = DefaultSkin("/opt/b/");
    skin.ButtonMovie = c.path;
    skin.BackgroundPicture = c.path;
    skin.DayViewBoxPicture = c.path;
    const QByteArray bytes = FormatSkinFile(skin, "/opt/b/", SkinFileKind::UserSkin);
    const QStringList lines = LinesOf(bytes);
    EXPECT_EQ(lines[11], c.stored) << c.path;
    EXPECT_EQ(lines[14], c.stored) << c.path;
    EXPECT_EQ(ParseSkinFile(bytes, "/opt/b/", SkinSettings{}), skin) << c.path;
  }
}

TEST(SkinFile, FilesOfTheOriginalPlatformStillRead) {
  QStringList lines = LinesOf(FormatSkinFile(DefaultSkin("/i/"), "/i/", SkinFileKind::UserSkin));
  // Backslash-separated paths after the marker read back with forward slashes under the new
  // install folder.
  lines[13] = "~~~cd~~~skin\\border\\Old.png";
  lines[14] = "~~~cd~~~skin\\backgrounds\\sea.jpg";
  const SkinSettings read = ParseSkinFile((lines.join("\r\n") + "\r\n").toUtf8(), "/new/", SkinSettings{});
  EXPECT_EQ(read.BorderPicture, "/new/skin/border/Old.png");
  EXPECT_EQ(read.BackgroundPicture, "/new/skin/backgrounds/sea.jpg");
}

struct ThemeBackgroundCase {
  const char* name;
  const char* picture;
  const char* line15;
};

TEST(SkinFile, ThemeFilesStoreTheBackgroundPictureInLowerCaseOrEmpty) {
  // Theme files lower-case the whole background path, inside or outside the install folder. No
  // picture, the None Selected... text and a bare file name all become an empty line.
  const ThemeBackgroundCase cases[] = {
      {"none", "", ""},
      {"none selected", "None Selected...", ""},
      {"bare name", "Beach.JPG", ""},
      {"inside install", "/Opt/Brindale/skin/backgrounds/Beach.JPG", "~~~cd~~~skin/backgrounds/beach.jpg"},
      {"outside install", "/home/Ann/Pictures/Sea.png", "/home/ann/pictures/sea.png"},
      {"install folder inside", "/home/Ann/Opt/Brindale/Sea.png", "/home/ann/opt/brindale/sea.png"},
  };
  for (const auto& c : cases) {
    SkinSettings skin = DefaultSkin("/Opt/Brindale/");
    skin.BackgroundPicture = c.picture;
    const QStringList theme = LinesOf(FormatSkinFile(skin, "/Opt/Brindale/", SkinFileKind::Theme));
    EXPECT_EQ(theme[14], c.line15) << c.name;
    // Other paths of a theme keep their case; user skins keep line 15 as is.
    EXPECT_EQ(theme[13], "~~~cd~~~skin/border/default.png") << c.name;
    const QStringList user = LinesOf(FormatSkinFile(skin, "/Opt/Brindale/", SkinFileKind::UserSkin));
    const QString picture = c.picture;
    // mid(14) drops the 14 characters of "/Opt/Brindale/", leaving the path that follows the
    // marker in a user skin.
    EXPECT_EQ(user[14], picture.startsWith("/Opt/Brindale/") ? "~~~cd~~~" + picture.mid(14) : picture) << c.name;
  }
}

TEST(SkinFile, ReaderAcceptsBlanksNumbersAsBooleansAndBackslashes) {
  QByteArray bytes = FormatSkinFile(DefaultSkin("/i/"), "/i/", SkinFileKind::UserSkin);
  QStringList lines = LinesOf(bytes);
  // Blanks and tabs around numbers are trimmed; as booleans, 0 reads false, while -1 and
  // lower-case true read true.
  lines[0] = "   42";
  lines[15] = "\t7 ";
  lines[16] = "0";
  lines[24] = " -1 ";
  lines[25] = "true";
  lines[12] = "~~~cd~~~skin\\quickcal\\Mine.png";
  const SkinSettings read = ParseSkinFile((lines.join("\r\n") + "\r\n").toUtf8(), "/i/", SkinSettings{});
  EXPECT_EQ(read.TextColor, 42);
  EXPECT_EQ(read.BackgroundVisibility, 7);
  EXPECT_FALSE(read.StretchBackground);
  EXPECT_TRUE(read.MonthFontBold);
  EXPECT_TRUE(read.MonthFontItalic);
  EXPECT_EQ(read.QuickCalendarPicture, "/i/skin/quickcal/Mine.png");
}

TEST(SkinFile, ReaderAcceptsPlainLineFeeds) {
  SkinSettings skin = DefaultSkin("/i/");
  skin.EventTextColor = 99;
  QByteArray bytes = FormatSkinFile(skin, "/i/", SkinFileKind::UserSkin);
  // Plain line feeds parse to the same skin as CRLF endings.
  bytes.replace("\r\n", "\n");
  EXPECT_EQ(ParseSkinFile(bytes, "/i/", SkinSettings{}), skin);
}

TEST(SkinFile, DamagedAndMissingLinesKeepTheBaseValues) {
  const SkinSettings base = DefaultSkin("/i/", 115);
  QStringList lines = LinesOf(FormatSkinFile(base, "/i/", SkinFileKind::UserSkin));
  lines[0] = "white";   // not a number
  lines[15] = " 300 ";  // no byte
  lines[16] = "maybe";  // no boolean
  lines[23] = "";       // no size
  // Only the first 30 lines are kept, so the day view font set on base2 must come through from the
  // base. Each damaged line above keeps its base value too.
  const QByteArray damaged = (lines.mid(0, 30).join("\r\n") + "\r\n").toUtf8();
  SkinSettings base2 = base;
  base2.DayViewFontName = "Kept";
  base2.DayViewFontSize = 77;
  const SkinSettings read = ParseSkinFile(damaged, "/i/", base2);
  EXPECT_EQ(read, base2);

  // Empty input gives the base unchanged, and binary junk leaves the background colour at its base
  // value.
  EXPECT_EQ(ParseSkinFile("", "/i/", base), base);
  EXPECT_EQ(ParseSkinFile(QByteArray("\x00\xff\xfe garbage\r\n\x01", 15), "/i/", base).BackgroundColor,
            base.BackgroundColor);
}

TEST(SkinFile, ShortFileOnDiskGivesDefaultsForTheRest) {
  QTemporaryDir dir;
  const QString path = dir.filePath("short.csk");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(" 255 \r\n 0 \r\n");
  f.close();
  SkinSettings skin;
  skin.BackgroundVisibility = 90;
  skin.MonthFontName = "stale";
  ASSERT_TRUE(ReadSkinFile(path, "/i/", skin).ok());
  // ReadSkinFile starts from the built-in skin, keeping only the skin's visibility (90). The stale
  // font name is lost, and the two lines present set the text and background colours.
  SkinSettings expected = DefaultSkin("/i/", 90);
  expected.TextColor = 255;
  expected.BackgroundColor = 0;
  EXPECT_EQ(skin, expected);
}

TEST(SkinFile, LowerCasedThemePathsFindTheRealFile) {
  QTemporaryDir dir;
  const QString install = dir.path() + "/Install/";
  ASSERT_TRUE(QDir().mkpath(install + "skin/backgrounds"));
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/Pics/Summer"));
  // The files on disk have upper-case letters while the theme stores the path lower-cased, so
  // reading must find the real spelling both inside and outside the install folder.
  QFile(install + "skin/backgrounds/Beach.JPG").open(QIODevice::WriteOnly);
  QFile(dir.path() + "/Pics/Summer/Sea.PNG").open(QIODevice::WriteOnly);

  for (const QString& picture : {install + "skin/backgrounds/Beach.JPG", dir.path() + "/Pics/Summer/Sea.PNG"}) {
    SkinSettings skin = DefaultSkin(install);
    skin.BackgroundPicture = picture;
    const QString theme = dir.filePath("t.thm");
    ASSERT_TRUE(WriteSkinFile(theme, install, skin, SkinFileKind::Theme).ok());
    SkinSettings read;
    ASSERT_TRUE(ReadSkinFile(theme, install, read).ok());
    EXPECT_EQ(read.BackgroundPicture, picture);
  }
}

TEST(SkinFile, MissingFileIsAnError) {
  SkinSettings skin;
  // A file that cannot be opened is reported as an error status.
  EXPECT_FALSE(ReadSkinFile("/nonexistent/x.csk", "/i/", skin).ok());
}

}  // namespace
