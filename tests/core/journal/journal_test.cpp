/*
 * Tests journal entries against a test calendar database. StartEntry finds or starts the entry for
 * a day and event. SaveEntry refuses empty text, deleted entries and bad attachments, and stores
 * attachment paths as one ";"-joined column. Also covered are the editor's AttachmentList,
 * ListEntries searches with the ListManager view, FindTextSpans highlighting, and RecentChoices
 * offering recent birthdays, holidays and events. Saved re-reads each saved entry, so the checks
 * see what the database holds.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/calendar/calendar_reads.h"
#include "core/journal/attachment_list.h"
#include "core/journal/journal_attachments.h"
#include "core/journal/journal_choices.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_list.h"
#include "core/util/text_spans.h"
#include "support/calendar_test_db.h"

namespace brindale::journal {
namespace {

using test::At;

// Creates the folder if needed and returns the absolute path, the form the attachment checks
// compare.
QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes = "x") {
  QDir().mkpath(folder);
  QFile f(folder + u'/' + name);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return QFileInfo(f).absoluteFilePath();
}

// On a refusal this prints the refusal text and returns a default entry. On success it reads back
// the first saved id, so stored conversions such as quotes become visible.
JournalEntry Saved(test::CalendarDb& cal, JournalEntry entry) {
  const SaveOutcome out = SaveEntry(cal.db(), std::move(entry));
  EXPECT_TRUE(out.saved()) << (out.refusal ? out.refusal->text.toStdString() : std::string());
  return out.saved() ? *ReadEntry(cal.db(), out.ids.front()) : JournalEntry{};
}

// The subject is "Journal Entry - M/D/YYYY" for a day entry and "Event Entry - date - name" for an
// event. The event's own name is used when no description is given. Each subject is cut to
// kSubjectLength. A second request for the same day and event finds the entry just saved.
TEST(JournalEntry, ARequestOpensTheEntryOfThatDayAndEventOrStartsOneWithItsSubject) {
  test::CalendarDb cal;
  const int holiday = cal.AddSpecial(At(2004, 3, 15, 9), "Spring \"party\"");
  const struct {
    int event;
    QString description;
    QString subject;
  } cases[] = {
      {kDayEntry, "", "Journal Entry - 3/15/2004"},
      {kBirthdayEntry, "Ann's Birthday!", "Event Entry - 3/15/2004 - Ann's Birthday!"},
      {holiday, "", "Event Entry - 3/15/2004 - Spring \"party\""},
  };
  for (const auto& c : cases) {
    auto start = StartEntry(cal.db(), QDate(2004, 3, 15), c.event, c.description);
    ASSERT_TRUE(start.ok());
    EXPECT_EQ(start->existingID, 0);
    EXPECT_EQ(start->entry.description, c.subject.left(kSubjectLength));
    JournalEntry entry = start->entry;
    entry.body = QStringLiteral("text");
    const int id = Saved(cal, entry).journalID;
    auto again = StartEntry(cal.db(), QDate(2004, 3, 15), c.event, c.description);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->existingID, id) << c.subject.toStdString();
  }
  // The month counts the day's entries at once.
  auto counts = calendar::CountDayItems(cal.db(), QDate(2004, 3, 1), QDate(2004, 3, 31));
  ASSERT_TRUE(counts.ok());
  // All three entries fall on 15 March, so that day counts 3.
  EXPECT_EQ(counts->journal.value(QDate(2004, 3, 15)), 3);
}

TEST(JournalEntry, SaveRefusesAnEmptyTextAndStoresQuotesAsApostrophes) {
  test::CalendarDb cal;
  JournalEntry entry;
  entry.date = QDate(2004, 3, 15);
  entry.description = QStringLiteral("a \"quoted\" subject");
  // The body is still empty, so the save is refused with a title and no row is written.
  const SaveOutcome empty = SaveEntry(cal.db(), entry);
  EXPECT_FALSE(empty.saved());
  ASSERT_TRUE(empty.refusal);
  EXPECT_EQ(empty.refusal->title, "No Text in Entry!");
  EXPECT_EQ(cal.db().Scalar("SELECT count(*) FROM tblJournal")->toInt(), 0);

  entry.body = QStringLiteral("say \"hi\"");
  const JournalEntry saved = Saved(cal, entry);
  auto read = ReadEntry(cal.db(), saved.journalID);
  ASSERT_TRUE(read.ok());
  // Each double quote is stored as two apostrophes, in the subject and the body alike.
  EXPECT_EQ(read->description, "a ''quoted'' subject");
  EXPECT_EQ(read->body, "say ''hi''");
  EXPECT_EQ(read->date, QDate(2004, 3, 15));
  // An entry without attachments stores NULL, not an empty string.
  EXPECT_TRUE(cal.db().Scalar("SELECT attachments FROM tblJournal")->isNull());

  ASSERT_TRUE(DeleteEntry(cal.db(), saved.journalID).ok());
  EXPECT_FALSE(ReadEntry(cal.db(), saved.journalID).ok());
  // Saved again from a window still open on it: refused, nothing written.
  const SaveOutcome gone = SaveEntry(cal.db(), saved);
  EXPECT_FALSE(gone.saved());
  ASSERT_TRUE(gone.refusal);
  EXPECT_EQ(gone.refusal->title, "Entry Not Found");
  EXPECT_EQ(cal.db().Scalar("SELECT count(*) FROM tblJournal")->toInt(), 0);
}

// Attachments keep their original paths, including a second file with the same name in another
// folder. They are stored in order, joined by ";". Nothing is copied into the user's Journal
// Attachments folder, which still holds only its older file.
TEST(JournalAttachments, StayWhereTheyAreAndTheEntryNamesTheirPaths) {
  test::CalendarDb cal;
  QTemporaryDir outside;
  const QString spaced = WriteFile(outside.path(), QStringLiteral("my notes.txt"), "one");
  const QString foreign = WriteFile(outside.path(), QStringLiteral("Fête à Zürich.pdf"), "two");
  const QString namesake =
      WriteFile(outside.path() + QStringLiteral("/other"), QStringLiteral("my notes.txt"), "three");
  // Entries saved when attachments were copied into the user's folder keep
  // naming those copies.
  const QString copied =
      WriteFile(cal.paths().UserFolder("ann") + "Journal Attachments", QStringLiteral("old copy.txt"), "four");
  JournalEntry entry;
  entry.date = QDate(2004, 3, 15);
  entry.body = QStringLiteral("with files");
  entry.attachments = {spaced, foreign, namesake};
  const JournalEntry saved = Saved(cal, entry);
  const QStringList expected{spaced, foreign, namesake};
  EXPECT_EQ(saved.attachments, expected);
  EXPECT_EQ(cal.db().Scalar("SELECT attachments FROM tblJournal")->toString(), expected.join(u';'));
  EXPECT_EQ(ReadEntry(cal.db(), saved.journalID)->attachments, expected);
  EXPECT_EQ(QDir(cal.paths().UserFolder("ann") + "Journal Attachments").entryList(QDir::Files),
            QStringList{"old copy.txt"});

  // Adds the old copy's path straight into the column, the way an older entry stored it.
  ASSERT_TRUE(cal.db()
                  .Execute("UPDATE tblJournal SET attachments = ? WHERE JournalID = ?",
                           {(expected + QStringList{copied}).join(u';'), saved.journalID})
                  .ok());
  JournalEntry older = *ReadEntry(cal.db(), saved.journalID);
  EXPECT_FALSE(AttachmentMissing(older.attachments.last()));
  // Saving again keeps every path; a file removed since shows as missing.
  ASSERT_TRUE(QFile::remove(foreign));
  EXPECT_TRUE(AttachmentMissing(foreign));
  // The removed file is still kept in the saved list; only AttachmentMissing reports it.
  EXPECT_EQ(Saved(cal, older).attachments, expected + QStringList{copied});

  // A file chosen but gone before the save, a folder, and a path that ";"
  // would split in two are told of, and nothing is written.
  const QString vanished = WriteFile(outside.path(), QStringLiteral("vanished.txt"));
  ASSERT_TRUE(QFile::remove(vanished));
  const QString semicolon = WriteFile(outside.path(), QStringLiteral("minutes; March.txt"));
  const struct {
    QString path;
    const char* title;
  } refusals[] = {
      {vanished, "Attachment Missing"}, {outside.path(), "Attachment Missing"}, {semicolon, "Attachment Refused"}};
  // Each case adds one bad path to the otherwise valid list. After every refusal the stored list
  // must be unchanged.
  for (const auto& r : refusals) {
    JournalEntry more = older;
    more.attachments << r.path;
    const SaveOutcome refused = SaveEntry(cal.db(), more);
    EXPECT_FALSE(refused.saved()) << r.path.toStdString();
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->title, r.title);
    EXPECT_EQ(ReadEntry(cal.db(), saved.journalID)->attachments, expected + QStringList{copied});
  }
}

// The editor's list: a path is attached once whatever its letter case; a
// row taken off takes its path with it; a file gone is faded and opens as
// a message.
TEST(AttachmentList, RefusesASecondCopyAndKnowsWhichFilesAreGone) {
  QTemporaryDir outside;
  const QString kept = WriteFile(outside.path(), QStringLiteral("Notes.txt"), "one");
  const QString gone = outside.path() + QStringLiteral("/gone.pdf");
  AttachmentList list;
  list.SetPaths({kept, gone});
  // A row line shows only the file name, after the "|".
  EXPECT_EQ(list.rows().Line(0), "|Notes.txt");
  // Column 1's faded flag is off for the existing file and on for the one that is gone.
  EXPECT_FALSE(list.rows().data(list.rows().index(0, 1), ListRowsModel::FadedRole).toBool());
  EXPECT_TRUE(list.rows().data(list.rows().index(1, 1), ListRowsModel::FadedRole).toBool());
  EXPECT_EQ(list.Open(0)->path, kept);
  EXPECT_FALSE(list.Open(0)->missing);
  EXPECT_EQ(list.Open(1)->missing->title, "Attachment Missing");
  // An index past the list gives no result.
  EXPECT_FALSE(list.Open(2));

  // The same path in upper case is refused. A successful Add returns nothing.
  EXPECT_EQ(list.Add(kept.toUpper())->title, "File Already Attached!");
  const QString more = WriteFile(outside.path(), QStringLiteral("more.txt"), "two");
  EXPECT_FALSE(list.Add(more));
  list.RemoveAt(0);
  // An index past the end removes nothing, as Paths shows.
  list.RemoveAt(7);
  EXPECT_EQ(list.Paths(), (QStringList{gone, more}));
  EXPECT_EQ(list.rows().Line(1), "|more.txt");
  EXPECT_FALSE(list.Add(kept));  // taken off, it can come back
}

// Search text is matched literally: %, _, * and [ find themselves rather than acting as wildcards.
// Matching also ignores letter case and looks at the date text. "1/1/2004" finds only 1 January,
// not 11/1/2004, which contains it. With no search the list is newest first.
TEST(JournalList, SearchesAreLiteralTextInDateSubjectAndBody) {
  test::CalendarDb cal;
  const auto add = [&](QDate day, const char* subject, const char* body) {
    JournalEntry e;
    e.date = day;
    e.description = QString::fromUtf8(subject);
    e.body = QString::fromUtf8(body);
    return Saved(cal, e).journalID;
  };
  const int newYear = add({2004, 1, 1}, "New year", "50% off_sale");
  const int november = add({2004, 11, 1}, "Autumn", "it's [raining] *hard*");
  const int quoted = add({2004, 6, 5}, "He said \"no\"", "plain");
  const struct {
    QString search;
    std::vector<int> found;
  } cases[] = {
      {"", {november, quoted, newYear}},  // newest first
      {"1/1/2004", {newYear}},            // a whole date is that day only
      {"/2004", {november, quoted, newYear}},
      {"50%", {newYear}},
      {"%", {newYear}},
      {"_", {newYear}},
      {"*", {november}},
      {"[", {november}},
      {"it's", {november}},
      {"\"no\"", {quoted}},  // typed quotes find the stored apostrophes
      {"AUTUMN", {november}},
      {"nothing", {}},
  };
  for (const auto& c : cases) {
    // HighlightTextOf turns the typed search into the text that is matched, so typed double quotes
    // meet the stored apostrophes.
    auto rows = ListEntries(cal.db(), HighlightTextOf(c.search));
    ASSERT_TRUE(rows.ok());
    std::vector<int> ids;
    for (const JournalListRow& r : *rows) ids.push_back(r.journalID);
    EXPECT_EQ(ids, c.found) << c.search.toStdString();
  }
  EXPECT_EQ(ManagerCaption(QString()), "Showing All Journal Entries -- Brindale\u2122 v 2.5");
  EXPECT_EQ(ManagerCaption("x"), "Journal Entries Containing x -- Brindale\u2122 v 2.5");
}

TEST(JournalList, TheManagerListsFindsOrTellsNoMatchOrShowsTheEmptyText) {
  test::CalendarDb cal;
  // Empty database: the search shows nothing, tells of no match, and shows kNoEntriesText. An
  // empty search tells nothing.
  ListManager manager(JournalManagerKind(), cal.db());
  const ListShown none = *manager.Populate("rain");
  EXPECT_FALSE(none.searchShown);
  EXPECT_EQ(none.preview, kNoEntriesText);
  EXPECT_EQ(none.told, NoMatchMessage());  // told, then the empty list
  EXPECT_TRUE(manager.Populate(QString())->told == std::nullopt);

  JournalEntry e;
  e.date = {2004, 3, 1};
  e.body = "Rain all day";
  Saved(cal, e);
  const ListShown found = *manager.Populate("rain");
  EXPECT_EQ(found.items.size(), 1u);
  EXPECT_EQ(found.caption, ManagerCaption("rain"));
  EXPECT_FALSE(found.told.has_value());
  // A missed search tells of no match and then lists every entry under the caption for all
  // entries. searchShown is true there, unlike the empty-database case.
  const ListShown missed = *manager.Populate("snow");
  EXPECT_EQ(missed.told, NoMatchMessage());
  EXPECT_EQ(missed.items.size(), 1u);
  EXPECT_EQ(missed.caption, ManagerCaption(QString()));
  EXPECT_TRUE(missed.searchShown);
}

// The list's rows carry the pictures by file name, and the preview counts a
// CR LF as the one break a text box makes of it, so the marks land on the
// words.
TEST(JournalList, RowsNameTheirPicturesAndThePreviewMarksAfterLineBreaks) {
  test::CalendarDb cal;
  JournalEntry day;
  day.date = {2004, 3, 1};
  day.description = "Rainy";
  day.body = "Grey.\r\nRain at noon.";
  QTemporaryDir files;
  const QString pdf = WriteFile(files.path(), "a b.pdf");
  day.attachments = {pdf, WriteFile(files.path(), "c.txt")};
  const int dayID = Saved(cal, day).journalID;
  JournalEntry birthday;
  birthday.date = {2004, 3, 2};
  birthday.event = kBirthdayEntry;
  birthday.description = "Cake";
  birthday.body = "Candles.";
  Saved(cal, birthday);
  ListManager manager(JournalManagerKind(), cal.db());
  const ListShown shown = *manager.Populate("rain");
  ASSERT_EQ(shown.items.size(), 1u);
  const ListRow& row = shown.items[0];
  EXPECT_EQ(row.id, dayID);
  // Cell 0 holds the first attachment's path. Cell 1 holds the icon, which is birthday.png for
  // birthday entries. Cell 2 holds the date as M/D/YYYY, and cell 3 the subject.
  EXPECT_EQ(row.cells[0].fileType, pdf);
  EXPECT_EQ(row.cells[1].iconFile, "journal.png");
  EXPECT_EQ(row.cells[2].text, "3/1/2004");
  EXPECT_EQ(row.cells[3].text, "Rainy");
  const ListPreview preview = *manager.Preview(dayID);
  EXPECT_EQ(preview.text, "Grey.\nRain at noon.");
  // "Grey." is 5 characters plus one "\n", so "Rain" starts at 6. Counting the CR too would put
  // the mark one character late.
  EXPECT_EQ(preview.highlights, (std::vector<TextSpan>{{6, 4}}));
  // With no search the 2 March birthday, the newest entry, is first.
  EXPECT_EQ(manager.Populate(QString())->items[0].cells[1].iconFile, "birthday.png");
}

TEST(JournalList, HighlightsEveryOccurrenceLetterCaseAside) {
  using S = TextSpan;
  EXPECT_EQ(FindTextSpans("Rain, rain, RAIN", "rain"), (std::vector<S>{{0, 4}, {6, 4}, {12, 4}}));
  // Spans do not overlap: "aa" in "aaaa" is found at 0 and 2, never at 1.
  EXPECT_EQ(FindTextSpans("aaaa", "aa"), (std::vector<S>{{0, 2}, {2, 2}}));
  EXPECT_EQ(FindTextSpans("Zürich zürich", "ZÜRICH"), (std::vector<S>{{0, 6}, {7, 6}}));
  EXPECT_TRUE(FindTextSpans("text", "").empty());
}

// At noon on 10 March 2024, with holidays hidden, choices are listed newest first. Birthdays fall
// on this year's date. Left out are anything after now (20 March, 13:00 today), hidden contacts,
// people not yet born, and items too far back (25 December, 1 November 2023). A choice holds its
// date, title, event id (kBirthdayEntry for a birthday) and icon.
TEST(JournalChoices, RecentBirthdaysHolidaysAndEventsNewestFirst) {
  test::CalendarDb cal;
  cal.ShowOnlyHolidays({});
  const QDateTime now = At(2024, 3, 10, 12);
  cal.AddContact("Two months ago", QDate(1990, 1, 20));
  cal.AddContact("Later this month", QDate(1990, 3, 20));
  cal.AddContact("Leap day", QDate(2000, 2, 29));
  cal.AddContact("Hidden", QDate(1990, 3, 1), false);
  cal.AddContact("Not born yet", QDate(2025, 3, 1));
  cal.AddContact("Too long ago", QDate(1990, 12, 25));
  const int special = cal.AddSpecial(At(2024, 3, 1, 9), "Concert", "star.png");
  const int daily = cal.AddDaily(At(2024, 2, 1, 9), "Dentist");
  cal.AddDaily(At(2024, 3, 10, 13), "Later today");
  cal.AddDaily(At(2023, 11, 1, 9), "Too old");
  auto choices = RecentChoices(cal.db(), now);
  ASSERT_TRUE(choices.ok());
  const std::vector<JournalChoice> expected{
      {QDate(2024, 3, 1), "Concert", special, "star.png"},
      {QDate(2024, 2, 29), "Leap day's Birthday!", kBirthdayEntry, "birthday.png"},
      {QDate(2024, 2, 1), "Dentist", daily, ""},
      {QDate(2024, 1, 20), "Two months ago's Birthday!", kBirthdayEntry, "birthday.png"},
  };
  EXPECT_EQ(*choices, expected);
  // A birthday choice passes its title on as the description; an event passes an empty one, as
  // StartEntry expects.
  EXPECT_EQ(ChoiceDescription(expected[1]), "Leap day's Birthday!");
  EXPECT_EQ(ChoiceDescription(expected[0]), "");

  // In a year without 29 February the leap-day birthday is not offered.
  auto later = RecentChoices(cal.db(), At(2025, 3, 10, 12));
  ASSERT_TRUE(later.ok());
  for (const JournalChoice& c : *later) EXPECT_NE(c.title, "Leap day's Birthday!");
}

}  // namespace
}  // namespace brindale::journal
