/*
 * Checks that LoadFontList keeps the installed font names in a file under the install path. The
 * file is rebuilt only when the stored count changes or the file is gone. The fixture hands in a
 * fake installed list, and two lambdas read and store the count, tallying each store. The file
 * also checks case-insensitive name lookup and the platform font names that resolve to installed
 * substitutes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include "render/drawing.h"
#include "render/font_list.h"

using namespace brindale::render;

namespace {

class FontListTest : public ::testing::Test {
 protected:
  QStringList Load(const QStringList& installed) {
    // The first lambda reads the stored count. The second stores a new count and adds one to
    // stores, so the test can tell whether a load rebuilt the file.
    return LoadFontList(install, {[this] { return count; }, [this](int n) { count = n, ++stores; }}, nullptr,
                        installed);
  }
  QByteArray FileBytes() {
    QFile f(FontListFile(install));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
  QString install = dir.path() + "/";
  int count = 0;
  int stores = 0;
};

TEST_F(FontListTest, BuildsTheFileOnceAndReadsItWhileTheCountHolds) {
  EXPECT_EQ(Load({"Lato", "DejaVu Sans"}), QStringList({"Lato", "DejaVu Sans"}));
  // Each name is written on its own line ending in CRLF.
  EXPECT_EQ(FileBytes(), "Lato\r\nDejaVu Sans\r\n");
  EXPECT_EQ(count, 2);

  // Same count: the file is what counts, not the system.
  EXPECT_EQ(Load({"Other", "Names"}), QStringList({"Lato", "DejaVu Sans"}));
  // Still 1, because reading the file stores nothing.
  EXPECT_EQ(stores, 1);

  // A changed count rebuilds it.
  EXPECT_EQ(Load({"A", "B", "C"}), QStringList({"A", "B", "C"}));
  EXPECT_EQ(count, 3);

  // So does a missing file with an unchanged count.
  QFile::remove(FontListFile(install));
  EXPECT_EQ(Load({"X", "Y", "Z"}), QStringList({"X", "Y", "Z"}));
  EXPECT_EQ(FileBytes(), "X\r\nY\r\nZ\r\n");
}

TEST(FontNames, LookUpIgnoresCase) {
  const QStringList fonts{"DejaVu Sans", "Liberation Serif"};
  EXPECT_TRUE(IsFontInList(fonts, "dejavu sans"));
  // Lookup matches whole names only, not prefixes.
  EXPECT_FALSE(IsFontInList(fonts, "DejaVu"));
  // Families found twice are listed with their foundry.
  EXPECT_TRUE(IsFontInList({"P052 [urw]", "P052 [UKWN]"}, "p052"));
  EXPECT_FALSE(IsFontInList({"P052 [urw]"}, "P05"));
}

TEST(FontNames, PlatformNamesResolveToInstalledSubstitutes) {
  // Substitutes are installed first, so that MakeFont and the name lists map names such as Arial
  // to fonts that are present.
  InstallFontSubstitutes();
  const QStringList families = QFontDatabase::families();
  const QStringList names = InstalledFontNames();
  EXPECT_FALSE(IsFontInstalled("No Such Font Anywhere"));
  // Each check runs only when its substitute family exists on this system.
  if (IsFontInList(families, "Liberation Sans")) {
    EXPECT_TRUE(IsFontInList(names, "Arial"));
    EXPECT_TRUE(IsFontInstalled("ARIAL"));
    EXPECT_EQ(QFontInfo(MakeFont("Arial", 12)).family(), "Liberation Sans");
  }
  if (IsFontInList(families, "DejaVu Sans")) {
    EXPECT_EQ(QFontInfo(MakeFont("Verdana", 12)).family(), "DejaVu Sans");
  }
  if (IsFontInList(families, "P052")) {
    EXPECT_TRUE(IsFontInList(names, "Book Antiqua"));
    EXPECT_TRUE(QFontInfo(MakeFont("Book Antiqua", 30)).family().startsWith("P052"));
  }
  // Without either Pagella-style family, Book Antiqua has nothing to map to and is left out.
  if (!IsFontInList(families, "P052") && !IsFontInList(families, "TeX Gyre Pagella")) {
    EXPECT_FALSE(IsFontInList(names, "Book Antiqua"));  // falls back to Arial when drawn
  }
}

}  // namespace
