/*
 * Checks three pieces of the "Today in History" feature: FindHistoryNote reading a dated notes
 * file, IsTodayInHistoryDue deciding whether a note is owed today, and TodayInHistoryPresenter
 * loading a note and saving the outcome to a user's settings row. Table tests write each case to
 * the same file in one temporary folder and compare the heading and text. The fixture writes a
 * shipped notes file holding only a 2 March note, adds a user, and opens tblUserSettings. A
 * FixedClock then steps day by day, and each check reads the saved fields back through a fresh
 * record set.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/history/history_file.h"
#include "core/history/today_in_history.h"
#include "core/storage/database.h"
#include "support/temp_install.h"
#include "build_paths.h"

namespace brindale::history {
namespace {

// Every row file below looks for this day, written "07/04" as MM/dd.
const QDate kJuly4(2004, 7, 4);

// Each row reuses the same file name, so Truncate is needed; without it a shorter row would keep
// the tail of a longer earlier one. The path is returned even if the open failed, because EXPECT
// records the failure without stopping the loop.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(QStringLiteral("TodayInHistory.dat"));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return path;
}

// The rows expect the following. Only the line right after the first exact date line is used. It
// is split at its first "-", and both halves keep their blanks. A line without a dash gives
// kDefaultHeading and the whole line. Date lines with extra blanks do not match. A blank line
// after the date gives no note.
TEST(HistoryFile, FindsTheNoteOfTheFirstMatchingDateLine) {
  struct Row {
    const char* name;
    QByteArray file;
    std::optional<HistoryNote> note;
  };
  // This line is three times the limit, so the reader has to cut it. The "07/04" glued to its end
  // must not start a match, which makes the later "2 - right" the note.
  const QByteArray longLine(3 * kMaxLineBytes, 'x');
  const Row rows[] = {
      {"match", "07/03\n1 - before\n07/04\n1776 - Independence\n", HistoryNote{"1776 ", " Independence"}},
      {"no match", "07/03\n1776 - before\n", std::nullopt},
      {"no dash", "07/04\nFireworks tonight\n", HistoryNote{kDefaultHeading, "Fireworks tonight"}},
      {"blanks kept, first dash", "07/04\n  1776  -  a - b \n", HistoryNote{"  1776  ", "  a - b "}},
      {"CRLF", "01/01\r\nx - y\r\n07/04\r\n1776 - Independence\r\n", HistoryNote{"1776 ", " Independence"}},
      {"first match wins", "07/04\n1 - first\n07/04\n2 - second\n", HistoryNote{"1 ", " first"}},
      {"date line with blanks", "07/04 \n1 - x\n 07/04\n2 - y\n", std::nullopt},
      {"date is the last line", "07/04", std::nullopt},
      {"blank note line", "07/04\n\n1 - x\n", std::nullopt},
      {"no end of line", "07/04\n1776 - Independence", HistoryNote{"1776 ", " Independence"}},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "07/04\n1776 - x\n",
       HistoryNote{"1776 ", " x"}},
      {"UTF-8", "07/04\n1895 - Lumi\xC3\xA8re\n", HistoryNote{"1895 ", " Lumi\u00E8re"}},
      {"old code page", "07/04\n1895 - Lumi\xE8re\n", HistoryNote{"1895 ", " Lumi\u00E8re"}},
      {"binary garbage", QByteArray("\x00\xFF\x01\n07/0", 8), std::nullopt},
      // The end of an overlong line is no line of its own.
      {"overlong line ending in a date", longLine + "07/04\n1 - wrong\n07/04\n2 - right\n",
       HistoryNote{"2 ", " right"}},
  };
  QTemporaryDir dir;
  for (const Row& r : rows) {
    const std::optional<HistoryNote> note = FindHistoryNote(WriteFile(dir, r.file), kJuly4);
    // ASSERT rather than EXPECT, so a missing note never reaches the dereferences below.
    ASSERT_EQ(note.has_value(), r.note.has_value()) << r.name;
    if (!note) continue;
    EXPECT_EQ(note->heading, r.note->heading) << r.name;
    EXPECT_EQ(note->text, r.note->text) << r.name;
  }
}

TEST(HistoryFile, AnOverlongNoteIsCutAndTheFileStillReads) {
  QTemporaryDir dir;
  const QString path = WriteFile(dir, "07/04\n1 - " + QByteArray(4 * kMaxLineBytes, 'y') + "\n");
  const std::optional<HistoryNote> note = FindHistoryNote(path, kJuly4);
  ASSERT_TRUE(note);
  // For ASCII text the note line is cut at exactly kMaxLineBytes bytes. Heading "1 ", plus 1 for
  // the dash, plus the text, adds up to the limit.
  EXPECT_EQ(note->heading.size() + 1 + note->text.size(), kMaxLineBytes);
  // Cut inside a two-byte character: the half character is dropped.
  const QString cut = WriteFile(dir, "07/04\n1 -" + QByteArray(kMaxLineBytes - 4, 'y') + "\xC3\xA8\xC3\xA8\n");
  EXPECT_FALSE(FindHistoryNote(cut, kJuly4)->text.contains(QChar::ReplacementCharacter));
}

TEST(HistoryFile, MissingUnreadableOrSpecialFilesGiveNoNote) {
  QTemporaryDir dir;
  EXPECT_FALSE(FindHistoryNote(dir.filePath("none.dat"), kJuly4));
  // A folder path also gives no note.
  EXPECT_FALSE(FindHistoryNote(dir.path(), kJuly4));
  // A pipe with no writer would block an open for reading forever.
  const QString fifo = dir.filePath("pipe.dat");
  // Creates a named pipe that nobody writes to. The check below expects FindHistoryNote to return
  // no note instead of waiting.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_FALSE(FindHistoryNote(fifo, kJuly4));
  const QString locked = WriteFile(dir, "07/04\n1 - x\n");
  // Clears every permission bit on the file.
  QFile::setPermissions(locked, QFileDevice::Permissions());
  // Root reads it all the same.
  if (!QFile(locked).open(QIODevice::ReadOnly)) {
    EXPECT_FALSE(FindHistoryNote(locked, kJuly4));
  }
}

// Each row holds the show setting, the last date shown, and whether a note is due. A note is due
// whenever showing is on and the last date is not today, including a later date or an invalid
// date. It is never due when showing is off.
TEST(TodayInHistoryDue, OnlyWhenWantedAndNotYetShownToday) {
  struct Row {
    bool show;
    QDate lastShown;
    bool due;
  };
  const QDate today(2004, 3, 2);
  const Row rows[] = {
      {true, QDate(1980, 1, 1), true},   {true, today.addDays(-1), true},   {true, today, false},
      {true, today.addDays(1), true},  // a clock set back still shows a note
      {false, QDate(1980, 1, 1), false}, {false, today.addDays(-1), false}, {true, QDate(), true},
  };
  for (const Row& r : rows)
    EXPECT_EQ(IsTodayInHistoryDue(r.show, r.lastShown, today), r.due)
        << r.show << " " << r.lastShown.toString().toStdString();
}

// A user made as the new-user window makes one, with a notes file shipped
// in the install that has a note for 2 March only.
class TodayInHistoryTest : public ::testing::Test {
 protected:
  // The shipped file is written before AddUser. The user's notes file, which the first fixture
  // test expects to exist, later yields this 2 March note.
  void SetUp() override {
    QFile shipped(install.paths().TodayInHistory());
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write("03/02\n1836 - Texas declares its independence from Mexico\n");
    shipped.close();
    auto db = storage::Database::Open(install.AddUser(QStringLiteral("Ann")));
    ASSERT_TRUE(db.ok());
    db_ = *db;
    auto settings = db_->OpenTable(QStringLiteral("tblUserSettings"));
    ASSERT_TRUE(settings.ok());
    settings_ = std::move(*settings);
    // Moves to the first row so the presenter and SetLastShown act on it.
    settings_.MoveFirst();
  }
  // Each call builds a new presenter over the same settings record, the user's notes path and the
  // shared clock.
  TodayInHistoryPresenter Presenter() { return TodayInHistoryPresenter(settings_, notesFile(), clock); }
  QString notesFile() const { return install.paths().UserTodayInHistory(QStringLiteral("Ann")); }
  // What another login reads back from the database.
  storage::RecordSet Stored() {
    auto again = db_->OpenTable(QStringLiteral("tblUserSettings"));
    EXPECT_TRUE(again.ok());
    again->MoveFirst();
    return std::move(*again);
  }
  // Writes currentdayinhist with an Edit, SetField, Update sequence, asserting each step.
  void SetLastShown(QDate day) {
    ASSERT_TRUE(settings_.Edit().ok());
    ASSERT_TRUE(settings_.SetField(QStringLiteral("currentdayinhist"), day).ok());
    ASSERT_TRUE(settings_.Update().ok());
  }

  test::TempInstall install;
  // Starts on 1 March 2004 at 08:00, one day before the only note in the shipped file.
  FixedClock clock{QDateTime(QDate(2004, 3, 1), QTime(8, 0))};
  std::shared_ptr<storage::Database> db_;
  storage::RecordSet settings_;
};

// On the first day a new user gets the introduction note and a request to open help. On the next
// day the user gets the file's 2 March note. On the third day there is no note, yet today's date
// is still stored and showing stays on.
TEST_F(TodayInHistoryTest, ANewUserGetsTheIntroductionThenTheFileDayByDay) {
  EXPECT_TRUE(QFileInfo(notesFile()).isFile()) << "the new user has no copy of the notes";
  EXPECT_TRUE(IsTodayInHistoryDue(settings_, clock.Today()));

  TodayInHistoryPresenter first = Presenter();
  std::optional<HistoryNote> note = first.Load();
  ASSERT_TRUE(note);
  EXPECT_EQ(note->heading, "About Today In History");
  EXPECT_EQ(note->text, "Occasionally, you will see an interesting factoid here that happened Today In History.");
  TodayInHistoryPresenter::Closed closed = first.Close(true);
  EXPECT_TRUE(closed.saved.ok());
  EXPECT_TRUE(closed.openHelp);
  // The field is read as a date-time, and only its date part is compared.
  EXPECT_EQ(Stored().Field("currentdayinhist").toDateTime().date(), QDate(2004, 3, 1));
  EXPECT_FALSE(IsTodayInHistoryDue(Stored(), clock.Today()));

  // Next day: the file's note, and no manual afterwards.
  clock.AdvanceSeconds(24 * 3600);
  ASSERT_TRUE(IsTodayInHistoryDue(Stored(), clock.Today()));
  TodayInHistoryPresenter second = Presenter();
  note = second.Load();
  ASSERT_TRUE(note);
  EXPECT_EQ(note->heading, "1836 ");
  EXPECT_EQ(note->text, " Texas declares its independence from Mexico");
  EXPECT_FALSE(second.Close(true).openHelp);

  // A day without a note closes unseen and is still recorded.
  clock.AdvanceSeconds(24 * 3600);
  TodayInHistoryPresenter third = Presenter();
  EXPECT_FALSE(third.Load());
  EXPECT_TRUE(third.Close(true).saved.ok());
  EXPECT_EQ(Stored().Field("currentdayinhist").toDateTime().date(), QDate(2004, 3, 3));
  EXPECT_TRUE(Stored().Field("showdayinhist").toBool());
}

// A last-shown date anywhere in 1980 means introduction plus help; 1 January 1981 already gets the
// file note.
TEST_F(TodayInHistoryTest, TheIntroductionIsForAnyDayOf1980Only) {
  struct Row {
    QDate lastShown;
    bool introduction;
  };
  for (const auto& [lastShown, introduction] :
       {Row{QDate(1980, 1, 1), true}, Row{QDate(1980, 12, 31), true}, Row{QDate(1981, 1, 1), false}}) {
    SetLastShown(lastShown);
    // The clock is reset on every row to 2 March, the one day with a file note. The dereference of
    // Load() below needs that note in the 1981 case.
    clock.Set(QDateTime(QDate(2004, 3, 2), QTime(8, 0)));
    TodayInHistoryPresenter p = Presenter();
    EXPECT_EQ(p.Load()->heading == kAboutHeading, introduction) << lastShown.toString().toStdString();
    EXPECT_EQ(p.Close(true).openHelp, introduction);
  }
}

TEST_F(TodayInHistoryTest, UncheckingStopsTheNotesAndAMissingFileIsNeverShown) {
  // February 2004 is well before today, so a note would be due. Showing is then turned off.
  SetLastShown(QDate(2004, 2, 1));
  TodayInHistoryPresenter p = Presenter();
  // The file is removed after the presenter is built, so Load finds nothing. Close(false) still
  // saves, with showdayinhist now false.
  ASSERT_TRUE(QFile::remove(notesFile()));
  EXPECT_FALSE(p.Load());
  EXPECT_TRUE(p.Close(false).saved.ok());
  EXPECT_FALSE(Stored().Field("showdayinhist").toBool());
  // Even a week later, no note is due once showing is off.
  clock.AdvanceSeconds(7 * 24 * 3600);
  EXPECT_FALSE(IsTodayInHistoryDue(Stored(), clock.Today()));
}

// The file the build ships, converted from the BSD calendar's history list.
TEST(ShippedHistoryFile, HasATrueLookingNoteOnMostDays) {
  const QString path = QStringLiteral(BRINDALE_STAGE_DIR "/data/TodayInHistory.dat");
  // BRINDALE_STAGE_DIR comes from build_paths.h. The test is skipped when the staged file has not
  // been built.
  if (!QFileInfo::exists(path)) GTEST_SKIP() << "the build has not made " << path.toStdString();
  int days = 0;
  // 2000 is a leap year, so the walk covers all 366 month-day keys, 29 February included.
  for (QDate day(2000, 1, 1); day.year() == 2000; day = day.addDays(1)) {
    const std::optional<HistoryNote> note = FindHistoryNote(path, day);
    if (!note) continue;
    ++days;
    const std::string when = day.toString("MM/dd").toStdString();
    EXPECT_NE(note->heading, kDefaultHeading) << when;  // every note line has its "-"
    EXPECT_FALSE(note->heading.trimmed().isEmpty()) << when;
    EXPECT_GT(note->text.trimmed().size(), 3) << when;
    EXPECT_FALSE(note->text.contains('\t') || note->text.contains('`')) << when;
  }
  // At least 300 of the 366 days must have a note.
  EXPECT_GE(days, 300);
}

}  // namespace
}  // namespace brindale::history
