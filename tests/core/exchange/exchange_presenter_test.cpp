// The event manager's steps driven without widgets: selection, the save
// dialog and its overwrite question, the mail hand-over, the import list.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/exchange/exchange_messages.h"
#include "core/exchange/exchange_presenter.h"
#include "core/exchange/ical_file.h"
#include "support/calendar_test_db.h"
#include "support/row_texts.h"

namespace brindale::exchange {
namespace {

using test::At;

// Plays the dialogs from queues filled by each test. Each file prompt takes the next name from
// files and each question the next answer from answers. An empty queue reads as a cancelled dialog
// (empty name) or as "No". Every call is recorded, so tests can check which prompts came and in
// what order.
class ScriptedHost final : public ExchangeHost {
 public:
  // Returns the same selection on every call, so a test sets selection again before each Export
  // that should differ.
  ExportSelection ChooseEvents(ExportKind kind) override {
    kinds.push_back(kind);
    return selection;
  }
  // Save and open prompts share the one files queue, so a test that runs several steps lists its
  // names in the order the steps ask for them.
  QString SaveFileName(const QString& filter, const QString& folder) override {
    asked << "save " + filter + " in " + folder;
    return files.isEmpty() ? QString() : files.takeFirst();
  }
  QString OpenFileName(const QString& filter, const QString& folder) override {
    asked << "open " + filter + " in " + folder;
    return files.isEmpty() ? QString() : files.takeFirst();
  }
  bool Ask(const UserMessage& message) override {
    messages.push_back(message);
    return answers.isEmpty() ? false : answers.takeFirst();
  }
  // Records the event count and the icons flag in place of showing the import list, so a test sees
  // whether the list would have opened.
  void ChooseImports(const ExchangeFile& file, bool icons) override { imports.push_back({file.events.size(), icons}); }
  // Always reports success, so any missing mail entry comes from the presenter not calling it.
  bool HandToMail(const QString& path) override {
    mailed << path;
    return true;
  }

  // A default-constructed selection stands for the selection window being cancelled.
  ExportSelection selection;
  QStringList files;
  QList<bool> answers;
  std::vector<ExportKind> kinds;
  QStringList asked, mailed;
  std::vector<UserMessage> messages;
  std::vector<std::pair<size_t, bool>> imports;
};

class ExchangeSteps : public ::testing::Test {
 protected:
  // Builds a fresh presenter on each call over the same host and database, so the host's queues
  // and records carry across calls within a test.
  ExchangePresenter Presenter() {
    return ExchangePresenter(host_, {db_.db(), db_.paths(), "https://brindale.invalid/"});
  }
  // Gives an empty string both for an empty file and for one that cannot be opened, so a check
  // against "" also needs the file to have been created first.
  QString Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  test::CalendarDb db_;
  ScriptedHost host_;
  QTemporaryDir dir_;
};

// The files queue is consumed in order. The first name already exists, so the overwrite question
// comes up and gets the queued "No". The save dialog is then asked again and returns new.html,
// which does not exist, so no second question comes up. The events are written there,
// ExportedMessage(1) is shown and the path is handed to mail, giving two identical prompts and two
// messages.
TEST_F(ExchangeSteps, ExportAsksBeforeOverwritingAndHandsTheFileToTheMailProgram) {
  const int id = db_.AddDaily(At(2004, 3, 15, 10), "Dentist");
  const QString taken = dir_.filePath("taken.html");
  // Creates an empty file so that the first chosen name already exists.
  QFile(taken).open(QIODevice::WriteOnly);
  // The second member is set here, and the written file is expected in mailed afterwards.
  host_.selection = {{id}, true};
  host_.files = {taken, dir_.filePath("new.html")};
  host_.answers = {false};  // "No" to overwriting: the dialog comes back
  Presenter().Export(ExportKind::Html);

  EXPECT_EQ(host_.asked, QStringList(2, "save " + kHtmlFilter + " in " + db_.paths().ExportedFolder()));
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[0], OverwriteQuestion());
  EXPECT_EQ(host_.messages[1], ExportedMessage(1));
  EXPECT_EQ(host_.messages[1].text, "Export Successful, 1 events exported!");
  // The refused file keeps its empty contents.
  EXPECT_EQ(Read(taken), "");
  EXPECT_TRUE(Read(dir_.filePath("new.html")).contains("Dentist"));
  EXPECT_EQ(host_.mailed, QStringList{dir_.filePath("new.html")});
}

// A typed name without an extension gets the chosen filter's extension, while a name that already
// has one is kept. A dot in a folder name, as in my.folder, does not count as an extension.
TEST_F(ExchangeSteps, ANameTypedWithoutAnExtensionGetsTheFiltersFirst) {
  const int id = db_.AddDaily(At(2004, 3, 15, 10), "Dentist");
  // The folder must exist for my.folder/ev2.cxm to be written, and its dotted name shows that only
  // the file name is looked at.
  ASSERT_TRUE(QDir(dir_.path()).mkpath("my.folder"));
  const struct {
    ExportKind kind;
    const char* typed;
    const char* written;
  } cases[] = {
      {ExportKind::Exchange, "ev1", "ev1.cxm"},     {ExportKind::Html, "page", "page.html"},
      {ExportKind::ICalendar, "cal", "cal.ics"},    {ExportKind::Exchange, "my.folder/ev2", "my.folder/ev2.cxm"},
      {ExportKind::Exchange, "ev3.xml", "ev3.xml"}, {ExportKind::Html, "page.htm", "page.htm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    host_.selection = {{id}, false};
    host_.files = {dir_.filePath(c.typed)};
    Presenter().Export(c.kind);
    // A non-empty file at the completed name proves the export wrote there.
    EXPECT_TRUE(QFileInfo(dir_.filePath(c.written)).size() > 0);
  }
  // Nothing is written under the bare typed name.
  EXPECT_FALSE(QFile::exists(dir_.filePath("ev1")));
  EXPECT_TRUE(host_.messages.back().text.startsWith("Export Successful"));

  // The name as it is written is the one asked about.
  host_.messages.clear();
  // ev1.cxm exists from the loop, so typing ev1 again brings up the question about ev1.cxm. After
  // the "No", the files queue is empty, so the reopened dialog counts as cancelled and the
  // question is the only message.
  host_.selection = {{id}, false};
  host_.files = {dir_.filePath("ev1")};
  host_.answers = {false};
  Presenter().Export(ExportKind::Exchange);
  EXPECT_EQ(host_.messages, std::vector<UserMessage>{OverwriteQuestion()});
}

TEST_F(ExchangeSteps, CancellingAnyStepWritesNothing) {
  const int id = db_.AddDaily(At(2004, 3, 15, 10), "Dentist");
  // A cancelled selection stops the export before any save dialog is asked.
  host_.selection = {};  // the selection window cancelled
  Presenter().Export(ExportKind::Exchange);
  EXPECT_TRUE(host_.asked.isEmpty());
  // With no queued name the save dialog returns empty: one prompt, no message and no file in the
  // folder.
  host_.selection = {{id}, false};  // the save dialog cancelled
  Presenter().Export(ExportKind::ICalendar);
  EXPECT_EQ(host_.asked.size(), 1);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

// The event manager's exports write through the one writer of named files:
// the open database itself is refused and keeps working.
TEST_F(ExchangeSteps, NoExportOverwritesTheOpenDatabase) {
  const int id = db_.AddDaily(At(2004, 3, 15, 10), "Dentist");
  // The save target is the open database's own file, tried once for each export kind.
  const QString own = db_.paths().UserDatabase("ann");
  for (const ExportKind kind : {ExportKind::Exchange, ExportKind::Html, ExportKind::ICalendar}) {
    SCOPED_TRACE(int(kind));
    host_.messages.clear();
    host_.selection = {{id}, false};
    host_.files = {own};
    // The overwrite question is answered "Yes", so the refusal shown as the second message comes
    // from the writer and not from the question.
    host_.answers = {true};  // "Yes" to overwriting
    Presenter().Export(kind);
    ASSERT_EQ(host_.messages.size(), 2u);
    EXPECT_TRUE(host_.messages[1].text.contains("is one of Brindale's own user files"))
        << host_.messages[1].text.toStdString();
  }
  // The database still answers queries and its row is unchanged after all three refused writes.
  EXPECT_EQ(db_.db().Scalar("SELECT description FROM tblEvents WHERE EventID = ?", {id}).value().toString(), "Dentist");
}

TEST_F(ExchangeSteps, AFailedExportIsToldInItsOwnWords) {
  const int id = db_.AddDaily(At(2004, 3, 15, 10), "Dentist");
  host_.selection = {{id}, true};
  // The folder "no folder" does not exist, so the write fails. The single message is the error,
  // and mail is not called even though the selection asks for it.
  host_.files = {dir_.filePath("no folder/x.cxm")};
  Presenter().Export(ExportKind::Exchange);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(host_.messages[0].text.contains("cannot be written")) << host_.messages[0].text.toStdString();
  EXPECT_TRUE(host_.mailed.isEmpty());
}

TEST_F(ExchangeSteps, ImportOpensTheListOrSaysWhyNot) {
  const int id = db_.AddSpecial(At(2004, 3, 15), "Cake", "cake.png");
  const QString file = dir_.filePath("x.cxm");
  // Writes a real exchange file holding the special event and its icon, to be reopened through the
  // presenter.
  ASSERT_TRUE(ExportExchangeFile(db_.db(), db_.paths(), {id}, {file, {}}).ok());
  // The first open prompt takes x.cxm and the second takes a file that does not exist.
  host_.files = {file, dir_.filePath("missing.ics")};
  Presenter().ImportExchangeFile();
  Presenter().ImportICalendar();
  EXPECT_EQ(host_.asked, (QStringList{"open " + kExchangeFilter + " in " + db_.paths().ImportedFolder(),
                                      "open " + kIcsFilter + " in " + db_.paths().ImportedFolder()}));
  // Only the exchange file reaches the import list: one event, with the icons flag true. The
  // failed iCalendar open shows a message instead.
  EXPECT_EQ(host_.imports, (std::vector<std::pair<size_t, bool>>{{1u, true}}));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].title, "Import Failed");
}

TEST_F(ExchangeSteps, ImportNowNeedsATickAndAsksBeforeReplacingAnIcon) {
  // An icon with our own contents is put in place under the same name as the one the file carries.
  QDir().mkpath(db_.paths().IconsFolder());
  QFile icon(db_.paths().IconsFolder() + "cake.png");
  ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
  icon.write("ours");
  icon.close();
  // The existing Cake event means the count after import is 2.
  db_.AddSpecial(At(2004, 3, 15), "Cake", "cake.png");
  auto file = ParseExchangeFile(
      "x.cxm",
      "<Brindale_Export>1.2<Event:_1 EventID=\"1\" Type=\"special\" Description=\"Cake\" Details=\"\" "
      "Time=\"2004-03-15 10:00:00\" ForeColor=\"\" BackColor=\"\" BaseID=\"0\"><Icon_File IconName=\"cake.png\">"
      "dGhlaXJz</Icon_File></Event:_1></Brindale_Export>");
  ASSERT_TRUE(file.ok());
  ImportPresenter import(db_.db(), db_.paths(), *file, true);
  // The file's icon is listed under the imported folder, not the icons folder.
  EXPECT_EQ(import.IconFiles(), std::vector<QString>{db_.paths().ImportedFolder() + "cake.png"});
  EXPECT_EQ(import.Ticks().CountText(), "0 events selected for import");
  std::vector<UserMessage> asked;
  const auto ask = [&](const UserMessage& m) {
    asked.push_back(m);
    return false;
  };
  // With nothing ticked the import is refused with NothingTickedMessage(false), and ask is not
  // called: asked ends up holding only the later icon question.
  auto refused = import.ImportNow(true, ask);
  EXPECT_FALSE(refused.imported);
  EXPECT_EQ(refused.message, NothingTickedMessage(false));

  import.Ticks().SetAll(true);
  EXPECT_EQ(import.Ticks().CountText(), "1 events selected for import");
  // Now one event is ticked. The icon name collides, so ask is called once with
  // ReplaceIconQuestion. Its "No" keeps our icon, yet the event is still imported.
  auto done = import.ImportNow(true, ask);
  EXPECT_TRUE(done.imported);
  EXPECT_EQ(done.message.text, "Import Successful, 1 events imported!");
  EXPECT_EQ(asked, std::vector<UserMessage>{ReplaceIconQuestion("cake.png")});
  QFile kept(db_.paths().IconsFolder() + "cake.png");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "ours");
  EXPECT_EQ(db_.db().Scalar("SELECT count(*) FROM tblEvents WHERE description = 'Cake'").value().toInt(), 2);
}

// The window's import is the command's: the same notes, and a second
// import of the same iCalendar file adds nothing.
TEST_F(ExchangeSteps, AnICalendarFileImportsOnceAndTheMessageSaysWhatWasDone) {
  // Both events share UID a. The copy on 10 January carries SEQUENCE:1 and is the one kept, while
  // the 9 January copy has no SEQUENCE.
  const QString path = dir_.filePath("copies.ics");
  QFile ics(path);
  ASSERT_TRUE(ics.open(QIODevice::WriteOnly));
  ics.write(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nSEQUENCE:1\r\nDTSTART:20240110T090000\r\n"
      "SUMMARY:Review\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240109T090000\r\nSUMMARY:Old\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n");
  ics.close();
  // Loads the file afresh each time, ticks every event and answers "No" to any question.
  const auto importAll = [&] {
    auto file = LoadIcsFile(path);
    EXPECT_TRUE(file.ok());
    ImportPresenter import(db_.db(), db_.paths(), *file, false);
    import.Ticks().SetAll(true);
    return import.ImportNow(false, [](const UserMessage&) { return false; }).message.text;
  };
  EXPECT_EQ(importAll(),
            "Import Successful, 1 events imported!\n\n1 copy of an event that the file holds twice was merged with "
            "the other; the latest copy was imported.");
  // The second run imports 0 events. It repeats the merge note and adds a note that the event came
  // from an earlier import.
  EXPECT_EQ(importAll(),
            "Import Successful, 0 events imported!\n\n1 copy of an event that the file holds twice was merged with "
            "the other; the latest copy was imported.\n\n1 event was in the calendar already, from an earlier "
            "import, and was not added again.");
  // Exactly one daily row exists after both runs: the kept copy at its own time.
  EXPECT_EQ(test::RowTexts(db_.db(), "SELECT \"Time\" || ' ' || description FROM tblEvents WHERE type = 'daily'"),
            QStringList{"2024-01-10 09:00:00 Review"});
}

}  // namespace
}  // namespace brindale::exchange
