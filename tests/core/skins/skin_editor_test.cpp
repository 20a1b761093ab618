/*
 * Tests the skin editor against a scripted host: colour checks, the confirmations guarding
 * changes, themes, frequencies and defaults, and the bookkeeping of the theme list. The fixture
 * builds each editor on a session that stores its frequency into a member string and whose
 * view-background removal only counts calls. Tests then inspect stored, the skin, the host's
 * records and the cache files after each step. Further tests cover clearing week and day view
 * pictures in the database, the picture chooser pages and the font chooser with its layout
 * scaling.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <deque>

#include "core/skins/skin_editor.h"
#include "core/skins/skin_file.h"
#include "core/skins/skin_font_chooser.h"
#include "core/skins/skin_messages.h"
#include "core/skins/skin_picture_pages.h"
#include "core/storage/database.h"
#include "skin_fixture.h"
#include "support/skin_session.h"
#include "support/temp_install.h"

using namespace brindale;
using namespace brindale::skins;
using brindale::skins::test::SkinFolders;

namespace {

// Answers the editor's questions from a script (then No) and records
// everything it asks and tells.
class RecordingHost : public SkinEditorHost {
 public:
  // Answers are used in order, one per question; once the script is empty every further question
  // gets No, so a test that scripts too few answers simply declines.
  bool Ask(const UserMessage& question) override {
    asked.push_back(question);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void Tell(const UserMessage& message) override { told.push_back(message); }
  // Text questions are recorded as OK/Cancel question messages so tests can read them from asked;
  // the reply is always the preset text.
  QString AskText(const QString& question, const QString&) override {
    asked.push_back(UserMessage{question, UserMessage::Icon::Question, {}, UserMessage::Buttons::OkCancel, {}});
    return text;
  }
  void SkinApplied() override { ++applied; }
  void MarkMonthChanged() override { ++marked; }

  std::deque<bool> answers;
  QString text;
  std::vector<UserMessage> asked;
  std::vector<UserMessage> told;
  int applied = 0;
  int marked = 0;
};

class SkinEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from the built-in skin with visibility 115. It also adds a cache file for a month
    // other than the one edited, whose removal shows that the whole cache was purged.
    skin = DefaultSkin(f.where.installFolder, 115);
    SkinFolders::Touch(f.where.CacheFolder() + "042024.ccc");
  }
  // Re-emplacing destroys any earlier editor, so each call starts afresh on the same skin and
  // host, whose records keep accumulating.
  SkinEditor& Editor(const QString& frequency) {
    stored = frequency;
    editor.emplace(host, SkinEditorSetup{brindale::test::SessionStoringIn(f.where, skin, stored), [this] {
                                           ++viewBackgroundsRemoved;
                                           return Status::Ok();
                                         }});
    return *editor;
  }
  // The file that per-month writes land in; tests check whether it exists to see whether an apply
  // reached disk.
  QString MonthFile() const { return f.where.UserSkinsFolder() + "032024.csk"; }

  SkinFolders f;
  SkinSettings skin;
  QString stored;
  RecordingHost host;
  std::optional<SkinEditor> editor;
  int viewBackgroundsRemoved = 0;
};

TEST_F(SkinEditorTest, ColourBoxesRefuseTextThatWouldVanishOnItsGround) {
  SkinEditor& e = Editor("default");
  const int white = 16777215, black = 0;
  struct Case {
    ColourBox box;
    int colour;
    const QString* refusal;
  };
  // Each case pairs a box and colour with the expected refusal, or null when the colour must be
  // taken. Only background/text and frame/frame-text are checked against each other. A background
  // of 255 passes because it differs from the white text.
  const Case cases[] = {
      {ColourBox::Background, white, &messages::kSameTextAndBackground},  // text is white
      {ColourBox::Text, e.colours()[1], &messages::kSameTextAndBackground},
      {ColourBox::Frame, black, &messages::kSameFrameTextAndFrame},  // frame text is black
      {ColourBox::FrameText, white, &messages::kSameFrameTextAndFrame},
      {ColourBox::NormalDay, e.colours()[1], nullptr},  // month view colours take anything
      {ColourBox::EventText, white, nullptr},
      {ColourBox::Background, 255, nullptr},
  };
  for (const Case& c : cases) {
    const SkinColours before = e.colours();
    host.told.clear();
    const bool taken = e.ChooseColour(c.box, c.colour);
    EXPECT_EQ(taken, c.refusal == nullptr) << int(c.box);
    // A refusal is exactly one critical message and leaves every colour as it was; a taken colour
    // shows up in its box.
    if (c.refusal) {
      ASSERT_EQ(host.told.size(), 1u);
      EXPECT_EQ(host.told[0].text, *c.refusal);
      EXPECT_EQ(host.told[0].title, "Invalid Selection...");
      EXPECT_EQ(host.told[0].icon, UserMessage::Icon::Critical);
      EXPECT_EQ(e.colours(), before);
    } else {
      EXPECT_EQ(ColourIn(e.colours(), c.box), c.colour);
    }
  }
  // Nothing reaches the skin before "Apply Changes".
  EXPECT_EQ(skin.BackgroundColor, 10122061);
}

TEST_F(SkinEditorTest, ApplyChangesUnderABlockingFrequencyAsksFirst) {
  SkinEditor& e = Editor("brindale");
  ASSERT_TRUE(e.ChooseColour(ColourBox::EventText, 1234));
  host.answers = {false};
  // Declining keeps the blocking frequency and writes nothing, yet the host is still told once
  // that the month changed while applied stays 0.
  EXPECT_EQ(e.ApplyChanges(), EditorStep::Stay);
  EXPECT_EQ(host.asked.back().title, "Change Theme Frequency?");
  EXPECT_EQ(stored, "brindale");
  EXPECT_FALSE(QFile::exists(MonthFile()));
  EXPECT_EQ(host.applied, 0);
  EXPECT_EQ(host.marked, 1);

  host.answers = {true};
  // Accepting stores the per-month value, writes the month file, updates the session skin, reports
  // one apply and purges the other month's cache file.
  EXPECT_EQ(e.ApplyChanges(), EditorStep::Close);
  EXPECT_EQ(stored, "default");
  EXPECT_EQ(f.ReadBack(MonthFile()).EventTextColor, 1234);
  EXPECT_EQ(skin.EventTextColor, 1234);
  EXPECT_EQ(host.applied, 1);
  EXPECT_FALSE(QFile::exists(f.where.CacheFolder() + "042024.ccc"));  // the switch purged
}

TEST_F(SkinEditorTest, ThemesApplyOnlyWhenConfirmedAndFrequencyRepeatsAreTold) {
  f.WriteSkin(f.where.ThemeFile("Ocean"), 777, SkinFileKind::Theme);
  SkinEditor& e = Editor("default");
  // An empty theme name stays without asking anything.
  EXPECT_EQ(e.ApplyTheme(""), EditorStep::Stay);
  EXPECT_TRUE(host.asked.empty());
  host.answers = {false};
  EXPECT_EQ(e.ApplyTheme("Ocean"), EditorStep::Stay);
  EXPECT_EQ(host.asked.back().title, "Apply Theme?");
  EXPECT_NE(skin.TextColor, 777);
  host.answers = {true};
  EXPECT_EQ(e.ApplyTheme("Ocean"), EditorStep::Close);
  EXPECT_EQ(skin.TextColor, 777);

  // A session stored as default opens showing the per-month caption; choosing it again only tells
  // the user, while another caption stores its value and closes.
  EXPECT_EQ(e.OpenedFrequency(), "Use different theme for each month");
  EXPECT_EQ(e.ApplyFrequency("Use different theme for each month"), EditorStep::Stay);
  EXPECT_EQ(host.told.back().text, "You are already using this theme frequency, no changes made.");
  EXPECT_EQ(host.told.back().title, "No Changes...");
  EXPECT_EQ(e.ApplyFrequency("Use current settings for all months"), EditorStep::Close);
  EXPECT_EQ(stored, "current");
}

TEST_F(SkinEditorTest, RestoreDefaultsAsksAboutTheViewBackgroundsToo) {
  skin.TextColor = 5;
  SkinEditor& e = Editor("current");
  host.answers = {false};
  // Declining the first question restores nothing.
  EXPECT_EQ(e.RestoreDefaults(), EditorStep::Stay);
  EXPECT_EQ(skin.TextColor, 5);

  // One editor serves both passes, and the removal counter is cumulative. This works because the
  // first pass declines removal and leaves it at 0 before the second adds 1. Each pass says Yes to
  // restoring, then gives the scripted answer to the second question.
  for (bool removeToo : {false, true}) {
    host.answers = {true, removeToo};
    EXPECT_EQ(e.RestoreDefaults(), EditorStep::Close);
    const UserMessage& second = host.asked.back();
    EXPECT_EQ(second.text, "Would you like to remove all week view and day view backgrounds as well?");
    EXPECT_EQ(second.icon, UserMessage::Icon::Critical);
    EXPECT_EQ(second.title, "");
    EXPECT_EQ(DefaultAnswer(second), UserMessage::Answer::No);
    EXPECT_EQ(viewBackgroundsRemoved, removeToo ? 1 : 0);
  }
  EXPECT_EQ(stored, "default");
  EXPECT_EQ(skin.TextColor, 16777215);
}

TEST_F(SkinEditorTest, SavedThemesLoadBackByteForByteAndDeletingAsksFirst) {
  skin.BackgroundPicture = f.where.installFolder + "skin/backgrounds/May.jpg";
  skin.MonthFontName = "DejaVu Serif";
  skin.WeekdayFontItalic = true;
  SkinEditor& e = Editor("default");
  // A blank name and one that climbs out of the themes folder are both refused, the second with
  // the bad-name title.
  host.text = "   ";
  EXPECT_FALSE(e.SaveAsTheme());
  host.text = "../outside";
  EXPECT_FALSE(e.SaveAsTheme());
  EXPECT_EQ(host.told.back().title, messages::kBadThemeNameTitle);
  host.text = "Spring";
  ASSERT_TRUE(e.SaveAsTheme());
  EXPECT_EQ(e.Themes(), QStringList{"Spring"});
  // Saving does not refresh the pick list; it stays empty until ReadThemes runs.
  EXPECT_EQ(e.themeRows().PickedText(), "");
  e.ReadThemes();
  EXPECT_EQ(e.themeRows().PickedText(), "Spring");  // nothing picked yet: the first

  // Applied and saved again under another name, the theme is the same file.
  host.answers = {true};
  ASSERT_EQ(e.ApplyTheme("Spring"), EditorStep::Close);
  host.text = "Spring again";
  ASSERT_TRUE(e.SaveAsTheme());
  QFile first(f.where.ThemeFile("Spring")), second(f.where.ThemeFile("Spring again"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
  // A theme saved from the applied theme equals the first file byte for byte, and its background
  // path is marked and lower-cased as theme files store it.
  const QByteArray bytes = first.readAll();
  EXPECT_EQ(bytes, second.readAll());
  EXPECT_TRUE(bytes.contains("~~~cd~~~skin/backgrounds/may.jpg\r\n"));

  host.answers = {false};
  EXPECT_FALSE(e.DeleteTheme("Spring"));
  EXPECT_EQ(host.asked.back().text, "Are you sure you want to delete this theme?  This will effect all users!");
  EXPECT_EQ(DefaultAnswer(host.asked.back()), UserMessage::Answer::No);
  // The picked theme stays picked when the list is read again.
  e.ReadThemes();
  EXPECT_EQ(e.themeRows().PickedText(), "Spring");
  // Picking row 1 and reading the list again keeps the pick by name, not by row.
  e.themeRows().Pick(1);
  e.ReadThemes();
  EXPECT_EQ(e.themeRows().texts(), QStringList({"Spring", "Spring again"}));
  EXPECT_EQ(e.themeRows().PickedText(), "Spring again");

  host.answers = {true};
  EXPECT_TRUE(e.DeleteTheme("Spring"));
  EXPECT_EQ(e.Themes(), QStringList{"Spring again"});
  e.ReadThemes();
  // Only one theme remains, so row 0 is picked; deleting it leaves an empty list and no pick.
  EXPECT_EQ(e.themeRows().picked(), 0);  // the picked one gone: the first
  host.answers = {true};
  EXPECT_TRUE(e.DeleteTheme(e.themeRows().PickedText()));
  e.ReadThemes();
  EXPECT_EQ(e.themeRows().picked(), -1);
}

// RemoveViewBackgrounds sets the picture of the day and week note rows to "None Selected..." and
// pictrans to 115, while each one-character note stays as it was.
TEST(RemoveViewBackgroundsTest, EveryWeekAndDayLosesItsPicture) {
  brindale::test::TempInstall install;
  auto db = storage::Database::Open(install.AddUser("ann"));
  ASSERT_TRUE(db.ok());
  ASSERT_TRUE((*db)
                  ->Execute("INSERT INTO tblDayNotes (Day, notes, pic, pictrans) VALUES ('2024-03-01', 'x', "
                            "'/pics/a.jpg', 200)")
                  .ok());
  ASSERT_TRUE((*db)
                  ->Execute("INSERT INTO tblWeekNotes (weekstart, notes, pic, pictrans) VALUES ('2024-03-03', "
                            "'y', '/pics/b.jpg', 30)")
                  .ok());
  ASSERT_TRUE(RemoveViewBackgrounds(**db).ok());
  for (const char* table : {"tblDayNotes", "tblWeekNotes"}) {
    EXPECT_EQ((*db)->Scalar(QString("SELECT pic FROM %1").arg(table))->toString(), "None Selected...");
    EXPECT_EQ((*db)->Scalar(QString("SELECT pictrans FROM %1").arg(table))->toInt(), 115);
    EXPECT_EQ((*db)->Scalar(QString("SELECT notes FROM %1").arg(table))->toString().size(), 1);
  }
}

class SkinPictureChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skin = DefaultSkin(f.where.installFolder, 200);
    // Each folder holds files its page should list plus one it should not: a text file in border,
    // a picture in button.
    QDir().mkpath(f.where.installFolder + "skin/border");
    QDir().mkpath(f.where.installFolder + "skin/button");
    for (const char* file : {"border/default.png", "border/Snow.JPG", "border/notes.txt", "button/default.swf",
                             "button/glass.swf", "button/picture.png"})
      SkinFolders::Touch(f.where.installFolder + "skin/" + file);
  }
  SkinFolders f;
  SkinSettings skin;
};

TEST_F(SkinPictureChooserTest, ListPagesShowTheirFolderAndStoreTheChosenPath) {
  // Pages are chosen by number; the titles and listed files show that 5 is the border page and 3
  // the button page.
  const SkinPictureChooser border(f.where.installFolder, skin, 5);
  EXPECT_EQ(border.page().title, "Calendar Border");
  // Files are listed in case-insensitive order, with the unsuitable file left out.
  EXPECT_EQ(border.Files(), QStringList({"default.png", "Snow.JPG"}));
  EXPECT_EQ(border.CurrentFile(), "default.png");
  const SkinPictureChooser button(f.where.installFolder, skin, 3);
  EXPECT_EQ(button.Files(), QStringList({"default.swf", "glass.swf"}));

  SkinSettings saved = skin;
  border.Save(saved, "Snow.JPG", {});
  EXPECT_EQ(saved.BorderPicture, f.where.installFolder + "skin/border/Snow.JPG");
  border.Save(saved, "", {});  // nothing chosen keeps the field
  EXPECT_EQ(saved.BorderPicture, f.where.installFolder + "skin/border/Snow.JPG");

  // A current picture outside the install folder matches no listed file, so the page starts with
  // nothing current although a file of that name exists.
  skin.BorderPicture = "/elsewhere/border/default.png";
  EXPECT_EQ(SkinPictureChooser(f.where.installFolder, skin, 5).CurrentFile(), "");
  EXPECT_EQ(PictureButtonCaption(6), "Month Picture");
}

// The list starts at the skin's own file; a pick survives files installed
// meanwhile, and a file that is gone leaves nothing picked.
TEST_F(SkinPictureChooserTest, TheFilePickedStaysPickedWhenTheListIsReadAgain) {
  SkinPictureChooser border(f.where.installFolder, skin, 5);
  border.ReadFiles();
  EXPECT_EQ(border.fileRows().PickedText(), "default.png");
  border.fileRows().Pick(1);
  SkinFolders::Touch(f.where.installFolder + "skin/border/Autumn.png");
  border.ReadFiles();
  EXPECT_EQ(border.fileRows().texts(), QStringList({"Autumn.png", "default.png", "Snow.JPG"}));
  // The new file sorts first and shifts the rows, yet the pick follows Snow.JPG by name; after it
  // is deleted, nothing is picked.
  EXPECT_EQ(border.fileRows().PickedText(), "Snow.JPG");
  QFile::remove(f.where.installFolder + "skin/border/Snow.JPG");
  border.ReadFiles();
  EXPECT_EQ(border.fileRows().picked(), -1);

  skin.BorderPicture = "/elsewhere/border/default.png";
  SkinPictureChooser elsewhere(f.where.installFolder, skin, 5);
  elsewhere.ReadFiles();
  EXPECT_EQ(elsewhere.fileRows().picked(), -1);
}

TEST_F(SkinPictureChooserTest, BackgroundPageStartsAtNoneAndStoresLabelStretchAndVisibility) {
  const SkinPictureChooser page(f.where.installFolder, skin, 6);
  EXPECT_EQ(page.page().title, "Calendar Background Picture");
  // Without a picture the page offers stretch on and visibility 115 whatever the skin holds. With
  // a picture set it reports the skin's picture, stretch flag and visibility (200), read from the
  // skin at each call.
  EXPECT_EQ(page.BackgroundAtOpen(), (BackgroundChoice{"None Selected...", true, 115}));
  skin.BackgroundPicture = "/pics/sea.png";
  skin.StretchBackground = false;
  EXPECT_EQ(page.BackgroundAtOpen(), (BackgroundChoice{"/pics/sea.png", false, 200}));
  SkinSettings saved = skin;
  // The background page stores the three parts of the choice and takes nothing from the empty file
  // name.
  page.Save(saved, "", {"None Selected...", true, 60});
  EXPECT_EQ(saved.BackgroundPicture, "None Selected...");
  EXPECT_TRUE(saved.StretchBackground);
  EXPECT_EQ(saved.BackgroundVisibility, 60);
}

TEST(SkinFontChooserTest, ShowsSizesInTheCurrentLayoutAndStoresThemScaledBack) {
  SkinFolders f;
  SkinSettings skin = DefaultSkin(f.where.installFolder);
  QString frequency = "default";
  SkinSession session = brindale::test::SessionStoringIn(f.where, skin, frequency);
  SkinFontChooser month(session, SkinFontKind::Month, LayoutClass::k1024,
                        {"Lato", " ", "Book Antiqua", "arial", "Lato"});
  // The blank entry and the duplicate are dropped, and the rest is sorted case-insensitively.
  EXPECT_EQ(month.Fonts(), QStringList({"arial", "Book Antiqua", "Lato"}));
  // At the k1024 layout sizes show at two thirds of the stored size: 48 shows as 32, and later an
  // applied 28 is stored as 42.
  EXPECT_EQ(month.AtOpen().size, 32);  // stored 48
  EXPECT_EQ(month.AtOpen().name, "Book Antiqua");
  EXPECT_EQ(month.SampleText(), "September");
  EXPECT_EQ(month.PreviewHeight(), 54);
  EXPECT_EQ(SkinFontChooser(session, SkinFontKind::DayView, LayoutClass::k1024, {}).PreviewHeight(), 50);
  // Sizes run from 5 to 72 inclusive, the 68 rows of the size list; size text is trimmed, and
  // anything outside that range or not a number gives no size.
  EXPECT_EQ(SkinFontChooser::Sizes().front(), 5);
  EXPECT_EQ(SkinFontChooser::Sizes().back(), 72);
  for (const auto& [text, size] : std::vector<std::pair<QString, std::optional<int>>>{
           {"12", 12}, {" 72 ", 72}, {"4", std::nullopt}, {"73", std::nullopt}, {"big", std::nullopt}})
    EXPECT_EQ(SkinFontChooser::SizeOfText(text), size) << text.toStdString();

  // The lists pick what the skin has; a font it does not list leaves the
  // name empty, and with it nothing to apply.
  EXPECT_EQ(month.fontRows().texts(), month.Fonts());
  EXPECT_EQ(month.sizeRows().rowCount(), 68);
  month.Pick(month.AtOpen());
  EXPECT_EQ(month.fontRows().picked(), 1);
  EXPECT_EQ(month.sizeRows().PickedText(), "32");
  month.Pick({"Gone Sans", 99, false, false, false});
  // A font missing from the list leaves both rows unpicked, so Picked gives an empty name and size
  // 0.
  EXPECT_EQ(month.Picked(true, false, true).name, "");
  EXPECT_EQ(month.Picked(true, false, true).size, 0);
  month.fontRows().Pick(2);
  month.sizeRows().Pick(0);
  // Picked takes the styles from its arguments in the order bold, italic, underline; size row 0 is
  // 5.
  const SkinFontChoice picked = month.Picked(true, false, true);
  EXPECT_EQ(picked.name, "Lato");
  EXPECT_EQ(picked.size, 5);
  EXPECT_TRUE(picked.bold && picked.underline && !picked.italic);

  // The true flag makes Apply write the shown month's file as well, which the read-back confirms.
  ASSERT_TRUE(month.Apply({"Lato", 28, true, false, false}, true).ok());
  EXPECT_EQ(skin.MonthFontSize, 42);
  EXPECT_EQ(f.ReadBack(f.where.UserSkinsFolder() + "032024.csk").MonthFontName, "Lato");
}

}  // namespace
