// The event manager and its two list windows, driven offscreen: ticking,
// the refusals, exporting with the mail hand-over and importing.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/exchange/exchange_window.h"
#include "app/exchange/export_events_window.h"
#include "app/exchange/import_events_window.h"
#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_messages.h"
#include "support/calendar_test_db.h"
#include "support/fake_mail_hand_over.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::At;
using test::Child;
using test::ClickButton;

// Each window under test gets the bench's fake messages, dialogs and services; the calendar
// database supplies paths and events, mail_ records hand-overs and dir_ holds the files written.
class ExchangeWindows : public ::testing::Test {
 protected:
  // Writes a file named cake.png into the icons folder so that events given that icon have a file
  // to export and later copy; its content is not a real image.
  void SetUp() override {
    QDir().mkpath(cal_.paths().IconsFolder());
    QFile icon(cal_.paths().IconsFolder() + "cake.png");
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.write("cake");
  }
  // Bundles the calendar's paths with the bench's fakes so the windows talk to them instead of
  // real dialogs, messages or services.
  WindowContext Context() {
    return {cal_.paths(), bench_.skin, bench_.messages, bench_.fakes.services(), bench_.dialogs};
  }
  // The file dialogs asked, as "filter in folder".
  QStringList Asked() const {
    QStringList asked;
    // One entry per dialog in asking order, so comparing with a one-item list also proves no other
    // dialog was opened.
    for (const AskedDialog& dialog : bench_.dialogs.asked()) asked << dialog.file.filter + " in " + dialog.file.folder;
    return asked;
  }
  // Reads the display text of one column of every row; column 0 of these lists holds the tick box.
  QStringList Texts(const QTreeView& list, int column) {
    QStringList out;
    for (int i = 0; i < list.model()->rowCount(); ++i) out << list.model()->index(i, column).data().toString();
    return out;
  }

  test::WindowBench bench_;
  test::FakeMailHandOver mail_;
  test::CalendarDb cal_;
  QTemporaryDir dir_;
};

// The list is sorted by date, so Early (1 March, added second) comes before Late; exporting with
// nothing ticked is refused, Check All ticks both, unticking row 0 leaves one, and Choose returns
// only Late with the mail flag.
TEST_F(ExchangeWindows, TheSelectionCountsTicksAndRefusesNone) {
  // Late's id is kept because it must be the only one left once row 0, Early, is unticked.
  const int late = cal_.AddDaily(At(2004, 3, 20, 14, 30), "Late");
  cal_.AddSpecial(At(2004, 3, 1, 9), "Early", "cake.png");
  ExportEventsWindow chooser(Context(), cal_.db(), exchange::ExportKind::Html);
  exchange::ExportSelection chosen;
  // The callback runs once the chooser is shown by Choose below, and its final Export click is
  // what lets Choose return.
  test::WhenShown<ExportEventsWindow>([&](ExportEventsWindow& shown) {
    auto* list = Child<QTreeView>(shown, "lstEvents");
    // Dates show as MM/DD/YYYY with a 12-hour clock: 14:30 shows as 02:30 PM.
    EXPECT_EQ(Texts(*list, 1), (QStringList{"03/01/2004 09:00 AM", "03/20/2004 02:30 PM"}));
    EXPECT_EQ(Texts(*list, 2), (QStringList{"Early", "Late"}));
    EXPECT_TRUE(test::LabelTexts(shown).contains(exchange::kHtmlExplanation));
    ClickButton(shown, "cmdExport");
    // Nothing is ticked yet, so this first Export must raise exactly one message and leave the
    // window open.
    ASSERT_EQ(bench_.messages.asked().size(), 1);
    EXPECT_EQ(bench_.messages.asked()[0].text, "Please select at least one event to export, or click cancel.");
    ClickButton(shown, "cmdCheckAll");
    EXPECT_EQ(Child<QLabel>(shown, "lblSelected")->text(), "2 events selected for export");
    // The tick is changed through the model, not by a click, and the count label still follows it.
    list->model()->setData(list->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(Child<QLabel>(shown, "lblSelected")->text(), "1 events selected for export");
    Child<QCheckBox>(shown, "chkEmail")->setChecked(true);
    ClickButton(shown, "cmdExport");
  });
  chosen = chooser.Choose();
  EXPECT_EQ(chosen.eventIDs, std::vector<int>{late});
  EXPECT_TRUE(chosen.sendByMail);
}

// Through the manager: the file dialog opens in the exported folder with the cxm filter, the
// written file holds two events, the mail hand-over gets the file and fixed texts, and the last
// message reports success.
TEST_F(ExchangeWindows, ExportWritesTheFileAndHandsItToTheMailProgram) {
  cal_.AddDaily(At(2004, 3, 20), "Dentist");
  cal_.AddSpecial(At(2004, 3, 21), "Party", "cake.png");
  ExchangeWindow manager(Context(), cal_.db(), "https://brindale.invalid/", mail_);
  manager.show();
  const QString path = dir_.filePath("events.cxm");
  // The next file dialog answers with this path, so the export is written inside dir_.
  bench_.dialogs.ScriptFiles({path});
  // Registered before the manager's Export click opens the chooser: ticks both events, asks for
  // mail and confirms.
  test::WhenShown<ExportEventsWindow>([](ExportEventsWindow& shown) {
    ClickButton(shown, "cmdCheckAll");
    Child<QCheckBox>(shown, "chkEmail")->setChecked(true);
    ClickButton(shown, "cmdExport");
  });
  ClickButton(manager, "cmdExport");
  EXPECT_EQ(Asked(), QStringList{"Brindale Export Files|*.cxm in " + cal_.paths().ExportedFolder()});
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // Counts the event markers in the written text; both ticked events give 2.
  EXPECT_EQ(QString::fromUtf8(written.readAll()).count("<Event:_"), 2);
  ASSERT_EQ(mail_.messages.size(), 1u);
  EXPECT_EQ(mail_.messages[0].attachment, path);
  EXPECT_EQ(mail_.messages[0].subject, "Exported Brindale Events");
  EXPECT_EQ(mail_.messages[0].body, " \r\n\r\n Exported from Brindale Custom Calendar 2.5");
  // Other messages may come first, so only the last one is checked.
  ASSERT_FALSE(bench_.messages.asked().isEmpty());
  EXPECT_EQ(bench_.messages.asked().back().text, "Export Successful, 2 events exported!");
  EXPECT_EQ(bench_.messages.asked().back().title, "Export Complete");
}

// A file exported from the same database with Party is read back: its row shows an icon, importing
// adds a second Party, EventsChanged fires once and cake.png is copied into the imported folder.
TEST_F(ExchangeWindows, ImportListsTheFileAndAddsTheTickedEvents) {
  const int party = cal_.AddSpecial(At(2004, 3, 21), "Party", "cake.png");
  const QString path = dir_.filePath("in.cxm");
  // Built with the core exporter directly, so writing the input file depends on no window.
  ASSERT_TRUE(exchange::ExportExchangeFile(cal_.db(), cal_.paths(), {party}, {path, {}}).ok());
  ExchangeWindow manager(Context(), cal_.db(), "x", mail_);
  int changed = 0;
  // Counts EventsChanged; one import must emit it exactly once.
  QObject::connect(&manager, &ExchangeWindow::EventsChanged, [&changed] { ++changed; });
  manager.show();
  bench_.dialogs.ScriptFiles({path});
  test::WhenShown<ImportEventsWindow>([this](ImportEventsWindow& shown) {
    auto* list = Child<QTreeView>(shown, "lstEvents");
    ASSERT_EQ(Texts(*list, 3), QStringList{"Party"});
    EXPECT_FALSE(list->model()->index(0, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    // The import option starts ticked.
    EXPECT_TRUE(Child<QCheckBox>(shown, "chkImport")->isChecked());
    ClickButton(shown, "cmdCheckAll");
    ClickButton(shown, "cmdImport");
  });
  ClickButton(manager, "cmdImport");
  EXPECT_EQ(Asked(), QStringList{"Brindale Export Files|*.cxm in " + cal_.paths().ImportedFolder()});
  EXPECT_EQ(changed, 1);
  // Two, because the original Party stays and the import adds a copy beside it.
  EXPECT_EQ(cal_.db().Scalar("SELECT count(*) FROM tblEvents WHERE description = 'Party'").value().toInt(), 2);
  ASSERT_FALSE(bench_.messages.asked().isEmpty());
  EXPECT_EQ(bench_.messages.asked().back().text, "Import Successful, 1 events imported!");
  EXPECT_TRUE(QFile::exists(cal_.paths().ImportedFolder() + "cake.png"));
}

}  // namespace
}  // namespace brindale::app
