/*
 * Tests that ProgramSettings keeps one INI file per application name, with keys under [General],
 * and that bad or missing values fall back to the caller's default. The default constructor uses
 * the same file as the first application name, so a file planted by WriteRaw is what a plain
 * ProgramSettings reads.
 */
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include "core/settings/program_settings.h"

namespace brindale {
namespace {

class ProgramSettingsTest : public ::testing::Test {
 protected:
  // Both files are removed first so each test starts with no stored settings.
  void SetUp() override {
    QFile::remove(ProgramSettings(QStringLiteral("Brindale")).FilePath());
    QFile::remove(ProgramSettings(QStringLiteral("BrindaleWindbreak")).FilePath());
  }
  void WriteRaw(const QString& app, const QByteArray& ini) {
    QFile f(ProgramSettings(app).FilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The QFile closes when it leaves scope, which flushes the bytes before the test reads them.
    f.write(ini);
  }
};

TEST_F(ProgramSettingsTest, LivesInSectionGeneralOfOneFilePerApplication) {
  ProgramSettings brindale;
  brindale.SetText(QStringLiteral("InstallPath"), QStringLiteral("/opt/brindale/"));
  brindale.SetBool(QStringLiteral("Tocsin"), false);
  ProgramSettings(QStringLiteral("BrindaleWindbreak")).SetBool(QStringLiteral("BlockAll"), true);

  QFile f(brindale.FilePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  // Booleans are written as False/True with a capital letter.
  EXPECT_TRUE(text.startsWith(QStringLiteral("[General]"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Tocsin=False")));
  EXPECT_TRUE(text.contains(QStringLiteral("InstallPath=/opt/brindale/")));
  EXPECT_FALSE(text.contains(QStringLiteral("BlockAll")));
  EXPECT_TRUE(ProgramSettings(QStringLiteral("BrindaleWindbreak")).Bool(QStringLiteral("BlockAll"), false));
}

TEST_F(ProgramSettingsTest, BooleansReadWithoutCaseAndDefaultsOnlyWhenMissing) {
  WriteRaw(QStringLiteral("Brindale"),
           "[General]\nA=TRUE\nB=false\nC=tRuE \nD=banana\nE=\nF=-1\nG=0\nStartup=false\nCount=12x\n");
  ProgramSettings s;
  struct Row {
    const char* key;
    bool fallback;
    bool expected;
  };
  // Bool ignores case and a trailing space, treats -1 as true and 0 as false, and returns the
  // fallback for unreadable text (D) or an empty value (E).
  const Row rows[] = {{"A", false, true},      {"B", true, false},       {"C", false, true}, {"D", true, true},
                      {"D", false, false},     {"E", true, true},        {"F", false, true}, {"G", true, false},
                      {"Missing", true, true}, {"Missing", false, false}};
  for (const Row& r : rows) EXPECT_EQ(s.Bool(QLatin1String(r.key), r.fallback), r.expected) << r.key;
  EXPECT_EQ(s.Text(QStringLiteral("Startup"), QStringLiteral("x")), QStringLiteral("false"));
  EXPECT_EQ(s.Text(QStringLiteral("Missing"), QStringLiteral("x")), QStringLiteral("x"));
  EXPECT_EQ(s.Text(QStringLiteral("E"), QStringLiteral("x")), QString());  // present but empty is not missing
  // An integer with trailing junk gives the fallback.
  EXPECT_EQ(s.Int(QStringLiteral("Count"), 7), 7);
}

TEST_F(ProgramSettingsTest, GarbageFileGivesDefaults) {
  // The length is passed so the leading zero byte stays in the array.
  WriteRaw(QStringLiteral("Brindale"), QByteArray("\x00\xff\xfe[[[=\n==\n", 12));
  ProgramSettings s;
  EXPECT_TRUE(s.Bool(QStringLiteral("AutoUpdate"), true));
  EXPECT_EQ(s.Text(QStringLiteral("CacheControl"), QStringLiteral("1 Year From Date (10 MB)")),
            QStringLiteral("1 Year From Date (10 MB)"));
  // Writing still works after the unreadable file, and a new instance reads the value back.
  s.SetText(QStringLiteral("LastRes"), QStringLiteral("1152x864"));
  EXPECT_EQ(ProgramSettings().Text(QStringLiteral("LastRes")), QStringLiteral("1152x864"));
}

}  // namespace
}  // namespace brindale
