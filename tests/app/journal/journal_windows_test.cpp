/*
 * Tests the journal editor, the journal manager and the new-entry chooser against a test calendar
 * database, with the clock pinned to noon on 10 March 2004. Attachment files are written into
 * temporary folders and fed to the editor's Add button through the bench's scripted file dialogs.
 * Checks read the list models' roles (display, font, foreground, decoration, tooltip) and the
 * bench's message log rather than painted pixels; only the row-height test shows a window.
 * SaveEntry stores entries through the core journal code, so the manager tests start from known
 * rows.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include <deque>

#include "app/journal/file_icons.h"
#include "app/journal/journal_manager_window.h"
#include "app/journal/journal_window.h"
#include "app/journal/new_journal_window.h"
#include "core/journal/journal_attachments.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_list.h"
#include "render/contrast.h"
#include "support/calendar_test_db.h"
#include "support/pinned_clock.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;

// Writes four bytes so the file exists with content and returns its full path; EXPECT rather than
// ASSERT because the function returns a value.
QString WriteFile(const QString& folder, const QString& name) {
  QFile f(folder + u'/' + name);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("data");
  return f.fileName();
}

// Display text of one column for every row of the list's model.
QStringList ItemTexts(const QAbstractItemView& list, int column) {
  QStringList texts;
  for (int i = 0; i < list.model()->rowCount(); ++i) texts << list.model()->index(i, column).data().toString();
  return texts;
}

class JournalWindowsTest : public ::testing::Test {
 protected:
  // Stores the entry through the core journal code and returns the first id it reports.
  int SaveEntry(QDate day, const QString& subject, const QString& body) {
    journal::JournalEntry e;
    e.date = day;
    e.description = subject;
    e.body = body;
    return journal::SaveEntry(cal.db(), e).ids.front();
  }

  // Declared first so the clock is pinned before the bench and the database are built.
  test::PinnedClock pinned{QDateTime(QDate(2004, 3, 10), QTime(12, 0))};
  test::WindowBench bench;
  test::CalendarDb cal;
};

// Three Add clicks answered with spaced, foreign, spaced: the third is a duplicate and yields the
// single "File Already Attached!" message, the list shows base names only and the delete button
// appears once there is an attachment.
TEST_F(JournalWindowsTest, AttachmentsWithSpacesAndForeignNamesAreKeptWhereTheyAreAndReopened) {
  QTemporaryDir outside;
  const QString spaced = WriteFile(outside.path(), QStringLiteral("trip notes 2004.txt"));
  const QString foreign = WriteFile(outside.path(), QStringLiteral("Ünïcödé résumé.pdf"));
  bench.dialogs.ScriptFiles({spaced, foreign, spaced});
  JournalWindow editor(bench.Context(), cal.db());
  // A new day entry with no description takes the default title, with the date as M/D/YYYY without
  // leading zeros: 3/9/2004.
  ASSERT_TRUE(editor.CreateNew(QDate(2004, 3, 9), journal::kDayEntry, QString()).ok());
  EXPECT_EQ(Child<QLabel>(editor, "lblDate")->text(), "3/9/2004");
  EXPECT_EQ(Child<QLineEdit>(editor, "txtDescription")->text(), "Journal Entry - 3/9/2004");
  EXPECT_FALSE(Child<QWidget>(editor, "cmdDel")->isVisible());
  for (int i = 0; i < 3; ++i) ClickButton(editor, "cmdAdd");
  ASSERT_EQ(bench.messages.asked().size(), 1);
  EXPECT_EQ(bench.messages.asked()[0].title, "File Already Attached!");
  auto* list = Child<QTreeView>(editor, "lstAttach");
  EXPECT_EQ(ItemTexts(*list, 1), QStringList({"trip notes 2004.txt", "Ünïcödé résumé.pdf"}));
  EXPECT_TRUE(Child<QWidget>(editor, "cmdDel")->isVisible());

  Child<QPlainTextEdit>(editor, "rtbBody")->setPlainText(QStringLiteral("A day out."));
  ClickButton(editor, "cmdSave");
  EXPECT_TRUE(editor.ClosingSoon());
  const QStringList stored{spaced, foreign};
  // Stored as full paths in adding order, joined by ';', so the files are referred to where they
  // are rather than copied.
  EXPECT_EQ(cal.db().Scalar("SELECT attachments FROM tblJournal")->toString(), stored.join(u';'));

  // Reopened after one file went: it shows as missing and does not open.
  ASSERT_TRUE(QFile::remove(stored[1]));
  JournalWindow again(bench.Context(), cal.db());
  ASSERT_TRUE(again.OpenByID(editor.JournalID()).ok());
  auto* reopened = Child<QTreeView>(again, "lstAttach");
  EXPECT_EQ(ItemTexts(*reopened, 1), QStringList({"trip notes 2004.txt", "Ünïcödé résumé.pdf"}));
  const QModelIndex there = reopened->model()->index(0, 1);
  const QModelIndex gone = reopened->model()->index(1, 1);
  const auto font = [](const QModelIndex& index) { return index.data(Qt::FontRole).value<QFont>(); };
  // When no foreground is set, the list's own text colour is what is shown, so that is what the
  // grey is compared against.
  const auto colour = [reopened](const QModelIndex& index) {
    const QVariant set = index.data(Qt::ForegroundRole);
    return set.isValid() ? set.value<QColor>() : reopened->palette().color(QPalette::Text);
  };
  EXPECT_FALSE(font(there).italic());
  EXPECT_TRUE(font(gone).italic());
  const QColor grey = colour(gone);
  EXPECT_NE(grey, colour(there));
  // The missing row's grey must still be readable against the list's base colour.
  EXPECT_GE(render::ContrastRatio(grey, reopened->palette().color(QPalette::Base)), render::kReadableContrast);
  EXPECT_EQ(gone.data(Qt::ToolTipRole).toString(), stored[1]);
  // Emitting activated stands in for a double click or Enter on the row.
  emit reopened->activated(gone);
  EXPECT_EQ(bench.messages.asked().last().title, "Attachment Missing");
  // A missing file gives a message and no shell call; the present one is opened by its stored full
  // path.
  EXPECT_TRUE(bench.fakes.shell.calls.empty());
  emit reopened->activated(there);
  ASSERT_EQ(bench.fakes.shell.calls.size(), 1u);
  EXPECT_EQ(bench.fakes.shell.calls[0].program, stored[0]);
}

// An empty body is refused and keeps the window; Delete on a never-saved entry asks "Proceed?",
// then closes without touching the table.
TEST_F(JournalWindowsTest, EmptyTextIsRefusedAndDeletingANewEntryOnlyCloses) {
  JournalWindow editor(bench.Context(), cal.db());
  ASSERT_TRUE(editor.CreateNew(QDate(2004, 3, 9), journal::kDayEntry, QString()).ok());
  ClickButton(editor, "cmdSave");
  ASSERT_EQ(bench.messages.asked().size(), 1);
  EXPECT_EQ(bench.messages.asked()[0].title, "No Text in Entry!");
  EXPECT_FALSE(editor.ClosingSoon());
  bench.messages.Script({MessageAnswer::Yes});
  ClickButton(editor, "cmdDelete");
  EXPECT_EQ(bench.messages.asked().last().title, "Proceed?");
  EXPECT_TRUE(editor.ClosingSoon());
  EXPECT_EQ(cal.db().Scalar("SELECT count(*) FROM tblJournal")->toInt(), 0);
}

// The search words show in red in the preview, wherever they are and in
// any letter case; a search that finds nothing says so and lists all.
TEST_F(JournalWindowsTest, ManagerHighlightsTheSearchInThePreview) {
  // Worked positions: "Rain" starts at 0; the first block "Rain all day." takes 0 to 12 and its
  // break 13, so "rain" in the second block is at 19 and "RAIN" after ", then " at 30.
  SaveEntry(QDate(2004, 3, 1), "Rainy", "Rain all day.\nMore rain, then RAIN.");
  SaveEntry(QDate(2004, 3, 2), "Sunny", "Not a cloud: 100% sun_shine");
  JournalManagerWindow manager(bench.Context(), cal.db());
  // Only Rainy matches, and the search word appears in the window title.
  manager.PopulateJournals(QStringLiteral("rain"));
  EXPECT_EQ(manager.windowTitle(), "Journal Entries Containing rain -- Brindale v 2.5");
  auto* list = Child<QTreeView>(manager, "lstJournals");
  EXPECT_EQ(ItemTexts(*list, 3), QStringList({"Rainy"}));
  auto* preview = Child<QTextEdit>(manager, "rtbJournalText");
  const QString text = preview->toPlainText();
  QList<int> red;
  // Walks every fragment of every block and records where pure-red ones start; each highlighted
  // match is a fragment of its own.
  for (QTextBlock b = preview->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().foreground().color() == QColor(255, 0, 0)) red << it.fragment().position();
  EXPECT_EQ(red, QList<int>({0, 19, 30}));
  EXPECT_EQ(text.mid(30, 4), "RAIN");

  // A search containing % and _ finds only Sunny.
  manager.PopulateJournals(QStringLiteral("100% sun_"));
  EXPECT_EQ(ItemTexts(*list, 3), QStringList({"Sunny"}));
  // With no match a message is shown, every entry is listed newest first and the highlight is
  // cleared.
  manager.PopulateJournals(QStringLiteral("snow"));
  EXPECT_EQ(bench.messages.asked().last().title, "No Entires Match!");
  EXPECT_EQ(ItemTexts(*list, 2), QStringList({"3/2/2004", "3/1/2004"}));
  EXPECT_TRUE(manager.HighlightText().isEmpty());
}

// With no entries the search box and button are hidden, Create stays visible and the preview holds
// the no-entries text.
TEST_F(JournalWindowsTest, ManagerWithoutEntriesShowsOnlyThePreviewTextAndCreate) {
  JournalManagerWindow manager(bench.Context(), cal.db());
  manager.PopulateJournals(QString());
  EXPECT_FALSE(Child<QWidget>(manager, "txtSearch")->isVisible());
  EXPECT_FALSE(Child<QWidget>(manager, "cmdSearch")->isVisible());
  EXPECT_TRUE(Child<QWidget>(manager, "cmdCreate")->isVisible());
  EXPECT_EQ(Child<QTextEdit>(manager, "rtbJournalText")->toPlainText(), journal::kNoEntriesText);
}

// With holidays hidden the only row is the contact born 29 February 1996; 2004 being a leap year,
// the birthday lands on 2/29/2004.
TEST_F(JournalWindowsTest, ChooserOffersALeapDayBirthdayAndPassesItsTitle) {
  cal.ShowOnlyHolidays({});
  cal.AddContact("Leap", QDate(1996, 2, 29));
  NewJournalWindow chooser(bench.Context(), cal.db());
  auto* list = Child<QTreeView>(chooser, "lstEvents");
  EXPECT_EQ(ItemTexts(*list, 1), QStringList({"2/29/2004"}));
  EXPECT_EQ(ItemTexts(*list, 2), QStringList({"Leap's Birthday!"}));
  QDate date;
  int event = 0;
  QString description;
  QObject::connect(&chooser, &NewJournalWindow::EntryRequested, [&](QDate d, int e, const QString& s) {
    date = d;
    event = e;
    description = s;
  });
  // For Event emits EntryRequested with the row's date, the birthday entry kind and its title.
  ClickButton(chooser, "cmdForEvent");
  EXPECT_EQ(date, QDate(2004, 2, 29));
  EXPECT_EQ(event, journal::kBirthdayEntry);
  EXPECT_EQ(description, "Leap's Birthday!");
}

// Icons are chosen from the file extension alone, since none of these paths exist; the upper-case
// PDF must still differ from the text and spreadsheet icons, as the desktop theme supplies them.
TEST(AttachmentIcons, EachFileTypeShowsTheDesktopThemesIconForIt) {
  const QImage text = AttachmentIcon(QStringLiteral("/nowhere/notes.txt")).pixmap(16).toImage();
  const QImage pdf = AttachmentIcon(QStringLiteral("/nowhere/paper.PDF")).pixmap(16).toImage();
  const QImage sheet = AttachmentIcon(QStringLiteral("/nowhere/sums.ods")).pixmap(16).toImage();
  ASSERT_FALSE(text.isNull());
  EXPECT_NE(text, pdf);
  EXPECT_NE(pdf, sheet);
}

// The birthday row has an icon and the meeting none; the icon column holds no text, and both rows
// are drawn the same height so the icon does not make its row taller.
TEST_F(JournalWindowsTest, ChooserRowsAreOneHeightWithTheIconsInAColumnOfTheirOwn) {
  cal.ShowOnlyHolidays({});
  cal.AddContact("Leap", QDate(1996, 2, 29));
  cal.AddDaily(test::At(2004, 3, 8, 9), "Staff meeting");
  NewJournalWindow chooser(bench.Context(), cal.db());
  chooser.show();
  auto* list = Child<QTreeView>(chooser, "lstEvents");
  // Exactly two rows: the birthday and the meeting.
  ASSERT_EQ(list->model()->rowCount(), 2);
  const int birthdayRow = ItemTexts(*list, 2).indexOf("Leap's Birthday!");
  const int meetingRow = ItemTexts(*list, 2).indexOf("Staff meeting");
  ASSERT_TRUE(birthdayRow >= 0 && meetingRow >= 0);
  const QModelIndex birthday = list->model()->index(birthdayRow, 0);
  const QModelIndex meeting = list->model()->index(meetingRow, 0);
  EXPECT_FALSE(birthday.data(Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_TRUE(meeting.data(Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_EQ(ItemTexts(*list, 0), QStringList({QString(), QString()}));
  EXPECT_EQ(list->visualRect(birthday).height(), list->visualRect(meeting).height());
}

}  // namespace
}  // namespace brindale::app
