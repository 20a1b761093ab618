// Exporting events to an exchange file and importing them into a calendar:
// series, icons, refusals, and one transaction per import.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_import.h"
#include "support/calendar_test_db.h"
#include "support/row_texts.h"

namespace brindale::exchange {
namespace {

using test::At;

// Each test gets a fresh calendar database with its install paths and a temporary folder; SetUp
// puts two icons in the icons folder, "no icon.png" being the picture an export sends for an icon
// it cannot read.
class ExchangeImport : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(paths().IconsFolder());
    WriteFile(paths().IconsFolder() + "no icon.png", "none");
    WriteFile(paths().IconsFolder() + "cake.png", "cake bytes");
    // The export target lives in the temporary folder, which goes away with the fixture.
    out_ = dir_.filePath("events.cxm");
  }
  const InstallPaths& paths() const { return db_.paths(); }
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened reads as "<missing>", so a comparison with expected bytes fails
  // visibly instead of matching empty content.
  static QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Collects the ids of all events the file offers for import, in ImportChoices order.
  std::vector<int> All(const ExchangeFile& file) {
    std::vector<int> all;
    for (const EventChoice& c : ImportChoices(file)) all.push_back(c.eventID);
    return all;
  }
  // Exports the events named, then imports the whole file into the same calendar.
  std::vector<int> ExportAndImportAll(const std::vector<int>& ids, const ImportOptions& options = {}) {
    EXPECT_TRUE(ExportExchangeFile(db_.db(), paths(), ids, {out_, {}}).ok());
    auto file = LoadExchangeFile(out_);
    EXPECT_TRUE(file.ok()) << file.error().message.toStdString();
    if (!file) return {};
    // New rows are found as the ids above the largest one before the import, which relies on
    // inserts taking higher EventIDs; a failed load returns an empty list.
    const int before = MaxId();
    auto added = ImportEvents(db_.db(), paths(), *file, All(*file), options);
    EXPECT_TRUE(added.ok()) << added.error().message.toStdString();
    std::vector<int> ids_;
    for (int id = before + 1; id <= MaxId(); ++id) ids_.push_back(id);
    return ids_;
  }
  // With no rows max() is NULL, which toInt turns into 0.
  int MaxId() { return db_.db().Scalar("SELECT max(EventID) FROM tblEvents").value().toInt(); }
  QStringList Rows(const std::vector<int>& ids, const char* columns) {
    QStringList out;
    // Each row's columns come back joined by "|", as the expected strings below show.
    for (int id : ids)
      out +=
          test::RowTexts(db_.db(), QStringLiteral("SELECT %1 FROM tblEvents WHERE EventID = %2").arg(columns).arg(id));
    return out;
  }

  test::CalendarDb db_;
  QTemporaryDir dir_;
  QString out_;
};

TEST_F(ExchangeImport, RowsComeBackWithNewNumbersAndTheirSeriesKept) {
  // A daily event whose description and two-line details hold characters XML must escape, with
  // both colours set.
  const int single = db_.AddEvent("daily", At(2004, 3, 15, 10), "Say \"hi\" & <wave> — Zürich", 255, 65535);
  db_.Run("UPDATE tblEvents SET details = ? WHERE EventID = ?", {"two\r\nlines", single});
  std::vector<int> weekly;
  for (int i = 0; i < 4; ++i)
    weekly.push_back(db_.AddEvent("special", At(2004, 4, 1 + 7 * i, 9), "Club", 1, 1, "cake.png", true, 0));
  // Every row from weekly[0] on, weekly[0] included, gets weekly[0] as BaseID, so the four form a
  // series whose first member points at itself; their colours are set to NULL.
  db_.Run("UPDATE tblEvents SET BaseID = ?, ForeColor = NULL, BackColor = NULL WHERE EventID >= ?",
          {weekly[0], weekly[0]});

  const auto added = ExportAndImportAll({single, weekly[0], weekly[1], weekly[2], weekly[3]});
  ASSERT_EQ(added.size(), 5u);
  const char* columns = "type, description, details, \"Time\", ForeColor, BackColor, Icon";
  EXPECT_EQ(Rows(added, columns).mid(0, 1),
            QStringList{"daily|Say \"hi\" & <wave> — Zürich|two\r\nlines|2004-03-15 10:00:00|255|65535|1"});
  // Apart from their new numbers, the four series rows read back column for column like the
  // originals.
  EXPECT_EQ(Rows(added, columns).mid(1), Rows(weekly, columns));
  // The imported series is numbered after its first imported occurrence.
  const QString base = QString::number(added[1]);
  // The daily event keeps BaseID 0, and all four occurrences point at the new id of the first one,
  // added[1].
  EXPECT_EQ(Rows(added, "BaseID"), (QStringList{"0", base, base, base, base}));

  // A second import adds them again, as a series of its own.
  const auto again = ExportAndImportAll({weekly[0], weekly[1]});
  // The two rows imported again point at again[0], not at the series from the first import.
  EXPECT_EQ(Rows(again, "BaseID"), (QStringList{QString::number(again[0]), QString::number(again[0])}));
}

TEST_F(ExchangeImport, IconsTravelAsBytesAndAMissingOneAsTheNoIconPicture) {
  const int cake = db_.AddSpecial(At(2004, 3, 15), "Cake", "cake.png");
  const int gone = db_.AddSpecial(At(2004, 3, 16), "Gone", "/nowhere/lost.png");
  const int daily = db_.AddDaily(At(2004, 3, 17), "Text");
  // ReadStoredEvents loads the rows, and ExchangeEventsOf reads each icon's bytes from the icons
  // folder by name.
  auto stored = ReadStoredEvents(db_.db(), {cake, gone, daily});
  ASSERT_TRUE(stored.ok());
  const auto events = ExchangeEventsOf(*stored, paths());
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].icon, (ExchangeIcon{"cake.png", "cake bytes"}));
  // /nowhere/lost.png cannot be read, so the "no icon.png" name and its bytes are sent instead,
  // and the daily event carries no icon at all.
  EXPECT_EQ(events[1].icon, (ExchangeIcon{"no icon.png", "none"}));
  EXPECT_EQ(events[2].icon, std::nullopt);
}

TEST_F(ExchangeImport, ChoicesAreDailyAndSpecialEventsByTimeNeverHolidays) {
  const int late = db_.AddDaily(At(2004, 3, 20), "Late");
  const int early = db_.AddSpecial(At(2004, 3, 1), "Early");
  db_.AddHoliday("Rule Day", "Date~03/10");
  auto choices = ReadEventChoices(db_.db());
  ASSERT_TRUE(choices.ok());
  std::vector<int> ids;
  for (const auto& c : *choices) ids.push_back(c.eventID);
  // Early was added after late but comes first, so the choices are sorted by time, and the holiday
  // row is not among them.
  EXPECT_EQ(ids, (std::vector<int>{early, late}));
  // A holiday cannot be exported by number either.
  const int holiday = db_.db().Scalar("SELECT EventID FROM tblEvents WHERE type = 'holiday'").value().toInt();
  // Asking for a holiday by its id makes the whole export fail, and no file is left behind.
  EXPECT_FALSE(ExportExchangeFile(db_.db(), paths(), {late, holiday}, {out_, {}}).ok());
  EXPECT_FALSE(QFile::exists(out_));
}

TEST_F(ExchangeImport, IconsAreInstalledUnlessLeftOutAndADifferentOneOnlyWhenAllowed) {
  const int cake = db_.AddSpecial(At(2004, 3, 15), "Cake", "cake.png");
  ASSERT_TRUE(ExportExchangeFile(db_.db(), paths(), {cake}, {out_, {}}).ok());
  auto file = LoadExchangeFile(out_);
  ASSERT_TRUE(file.ok());

  // The preview puts the icons into "Imported Files".
  auto shown = SaveImportedIcons(*file, paths());
  // The returned list holds the path of each icon written into the imported folder.
  ASSERT_TRUE(shown.ok());
  EXPECT_EQ(shown->front(), paths().ImportedFolder() + "cake.png");
  EXPECT_EQ(ReadFile(paths().ImportedFolder() + "cake.png"), "cake bytes");

  // Same bytes: nothing to ask. Different bytes: asked, and kept unless allowed.
  EXPECT_TRUE(DifferingIcons(*file, {0}, paths()).isEmpty());
  WriteFile(paths().IconsFolder() + "cake.png", "another cake");
  EXPECT_EQ(DifferingIcons(*file, {0}, paths()), QStringList{"cake.png"});
  // Default options leave a differing installed icon as it was.
  ASSERT_TRUE(ImportEvents(db_.db(), paths(), *file, {0}, {}).ok());
  EXPECT_EQ(ReadFile(paths().IconsFolder() + "cake.png"), "another cake");
  // The first option field turns icon writing on, and the set names the icons allowed to replace a
  // different installed one.
  ASSERT_TRUE(ImportEvents(db_.db(), paths(), *file, {0}, {true, {"cake.png"}}).ok());
  EXPECT_EQ(ReadFile(paths().IconsFolder() + "cake.png"), "cake bytes");

  // Without icons only the name is stored.
  QFile::remove(paths().IconsFolder() + "cake.png");
  // With the first field false no icon file is written, yet the new row still records "cake.png"
  // as its icon.
  ASSERT_TRUE(ImportEvents(db_.db(), paths(), *file, {0}, {false, {}}).ok());
  EXPECT_FALSE(QFile::exists(paths().IconsFolder() + "cake.png"));
  EXPECT_EQ(db_.db().Scalar("SELECT Icon FROM tblEvents ORDER BY EventID DESC").value().toString(), "cake.png");
}

TEST_F(ExchangeImport, AnIconNameCannotWriteOutsideItsFolder) {
  // The icon name climbs two folders up toward users/ann.dat.
  const QByteArray xml =
      "<Brindale_Export>1.2<Event:_1 EventID=\"1\" Type=\"special\" Description=\"x\" Details=\"\" "
      "Time=\"2004-03-15 10:00:00\" ForeColor=\"\" BackColor=\"\" BaseID=\"0\"><Icon_File "
      "IconName=\"../../users/ann.dat\"><![CDATA[aGFja2Vk]]></Icon_File></Event:_1></Brindale_Export>";
  auto file = ParseExchangeFile("evil.cxm", xml);
  ASSERT_TRUE(file.ok()) << file.error().message.toStdString();
  ASSERT_TRUE(SaveImportedIcons(*file, paths()).ok());
  ASSERT_TRUE(ImportEvents(db_.db(), paths(), *file, {0}, {}).ok());
  // Only ann.dat is written, inside both the icons folder and the imported folder, and the user
  // database for ann keeps its own first bytes.
  EXPECT_EQ(ReadFile(paths().IconsFolder() + "ann.dat"), "hacked");
  EXPECT_EQ(ReadFile(paths().ImportedFolder() + "ann.dat"), "hacked");
  EXPECT_NE(ReadFile(paths().UserDatabase("ann")).left(6), "hacked");
}

// Anyone of the shared data folder's group can plant a link among the icons
// or the imported files: writing replaces the link, never what it reaches.
TEST_F(ExchangeImport, ALinkPlantedWhereIconsAreWrittenIsReplacedNotFollowed) {
  const int cake = db_.AddSpecial(At(2004, 3, 15), "Cake", "cake.png");
  ASSERT_TRUE(ExportExchangeFile(db_.db(), paths(), {cake}, {out_, {}}).ok());
  auto file = LoadExchangeFile(out_);
  ASSERT_TRUE(file.ok());
  const QString elsewhere = dir_.filePath("autostart.desktop");
  const QString database = dir_.filePath("bob.dat");
  // The explicit length keeps the NUL after the SQLite header inside the 26 bytes; the char
  // pointer alone would end at that NUL.
  WriteFile(database, QByteArray("SQLite format 3\0bob's rows", 26));
  const QByteArray databaseBefore = ReadFile(database);
  // The imported folder must exist before a link can be planted in it.
  QDir().mkpath(paths().ImportedFolder());
  // A dangling link reaches no installed icon, so nothing differs and the icon is written without
  // leave; a link to the database reads as a differing icon, so that case lists cake.png among the
  // names allowed to replace.
  struct {
    const char* name;
    QString icon;    // the name import writes
    QString points;  // where the planted link leads
    bool replace;
  } cases[] = {
      {"dangling link among the icons", paths().IconsFolder() + "cake.png", elsewhere, false},
      {"link to a database among the icons, replaced", paths().IconsFolder() + "cake.png", database, true},
      {"dangling link among the imported files", paths().ImportedFolder() + "cake.png", elsewhere, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case left, since a link cannot be created over a name that exists.
    QFile::remove(c.icon);
    ASSERT_TRUE(QFile::link(c.points, c.icon));
    ASSERT_TRUE(SaveImportedIcons(*file, paths()).ok());
    ASSERT_TRUE(
        ImportEvents(db_.db(), paths(), *file, {0}, {true, c.replace ? QSet<QString>{"cake.png"} : QSet<QString>{}})
            .ok());
    // The name now holds a plain file with the icon's bytes, the link's target was never created
    // and the database bytes are unchanged.
    EXPECT_FALSE(QFileInfo(c.icon).isSymLink());
    EXPECT_EQ(ReadFile(c.icon), "cake bytes");
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    EXPECT_EQ(ReadFile(database), databaseBefore);
  }
}

TEST_F(ExchangeImport, AFailureHalfWayLeavesTheCalendarAsItWas) {
  // Three daily events, E0 to E2, the last renamed so that a trigger can pick it out.
  for (int i = 0; i < 3; ++i) db_.AddDaily(At(2004, 3, 15 + i), QStringLiteral("E%1").arg(i));
  db_.Run("UPDATE tblEvents SET description = 'boom' WHERE description = 'E2'");
  ASSERT_TRUE(ExportExchangeFile(db_.db(), paths(), {MaxId() - 2, MaxId() - 1, MaxId()}, {out_, {}}).ok());
  auto file = LoadExchangeFile(out_);
  ASSERT_TRUE(file.ok());
  // The trigger aborts only the insert of the third event, after the first two rows of the same
  // import have gone in.
  db_.Run(
      "CREATE TRIGGER refuse BEFORE INSERT ON tblEvents WHEN NEW.description = 'boom' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const int before = MaxId();
  EXPECT_FALSE(ImportEvents(db_.db(), paths(), *file, All(*file), {}).ok());
  // An unchanged largest id shows that the first two inserts were rolled back along with the
  // failed one.
  EXPECT_EQ(MaxId(), before);
}

TEST_F(ExchangeImport, UnreadableFilesAreRefusedWithTheirName) {
  // A pipe with no writer; opening it for reading would block, so the test finishes only if the
  // loader does not wait on it.
  const QString fifo = dir_.filePath("pipe.cxm");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  WriteFile(dir_.filePath("bad.cxm"), "<Brindale_Export>1.2<Event:_1");
  // A pipe, a cut-off document, a missing file and a folder are each refused with the title
  // "Import Failed" and a message that begins by naming the path.
  for (const QString& path : {fifo, dir_.filePath("bad.cxm"), dir_.filePath("missing.cxm"), dir_.path()}) {
    auto file = LoadExchangeFile(path);
    ASSERT_FALSE(file.ok()) << path.toStdString();
    EXPECT_TRUE(file.error().message.startsWith(QStringLiteral("The file \"%1\" cannot be imported: ").arg(path)))
        << file.error().message.toStdString();
    EXPECT_EQ(file.error().title, "Import Failed");
  }
}

TEST_F(ExchangeImport, ExportWritesThroughALinkAndLeavesAFolderOrPipeAlone) {
  const int id = db_.AddDaily(At(2004, 3, 15), "E");
  const QString target = dir_.filePath("target.cxm");
  const QString link = dir_.filePath("link.cxm");
  WriteFile(target, "old");
  // Unlike the icon folders at import, an export target that is a link is written through: the
  // link stays a link and its target receives the document.
  ASSERT_TRUE(QFile::link(target, link));
  ASSERT_TRUE(ExportExchangeFile(db_.db(), paths(), {id}, {link, {}}).ok());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(ReadFile(target).contains("<Event:_"));

  const QString fifo = dir_.filePath("pipe.cxm");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A pipe or a folder given as the target is refused as not a regular file.
  for (const QString& path : {fifo, dir_.path()}) {
    const auto written = ExportExchangeFile(db_.db(), paths(), {id}, {path, {}});
    ASSERT_FALSE(written.ok()) << path.toStdString();
    EXPECT_TRUE(written.error().message.contains("is not a regular file")) << written.error().message.toStdString();
  }
}

}  // namespace
}  // namespace brindale::exchange
