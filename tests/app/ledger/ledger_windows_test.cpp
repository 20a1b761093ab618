/*
 * Exercises the expense, mileage and area-code windows directly, each built on a WindowBench
 * context and a calendar test database with the clock pinned, so date filters and default dates
 * come out the same every run. Tests wire the windows' signals to each other by hand (Saved,
 * ReportChosen), type into child widgets found by object name, and read results back from list
 * models, labels and the bench's recorded message boxes. Before each click, scripted answers, file
 * choices and WhenShown handlers are set up, because the click consumes them. TearDown removes
 * skinned top-level windows left behind, such as a print options window, before the next test.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/areacodes/area_code_abroad_window.h"
#include "app/areacodes/area_code_state_window.h"
#include "app/areacodes/area_code_window.h"
#include "app/expenses/expense_report_window.h"
#include "app/expenses/expense_tracker_window.h"
#include "app/expenses/expense_window.h"
#include "app/ledger/range_part.h"
#include "app/print/print_options_window.h"
#include "app/mileage/distance_lookup_window.h"
#include "app/mileage/mileage_entry_window.h"
#include "app/mileage/mileage_window.h"
#include "build_paths.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/areacodes/area_codes.h"
#include "core/storage/database.h"
#include "support/calendar_test_db.h"
#include "support/pinned_clock.h"
#include "support/pdf_text.h"
#include "support/reference_database.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;
using test::PickRow;
using test::RowCount;

// Collects the display text of one column over every row of the list's model, in model order, so a
// whole column can be compared with one QStringList.
QStringList Column(const QTreeView& list, int column) {
  QStringList texts;
  for (int r = 0; r < list.model()->rowCount(); ++r) texts << list.model()->index(r, column).data().toString();
  return texts;
}

// Sends a synthetic focus-out so a window's on-leave tidying runs without real focus changes; for
// example, a typed 'travel' becomes 'Travel'.
void LeaveBox(QWidget* box) {
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(box, &out);
}

class LedgerWindowsTest : public ::testing::Test {
 protected:
  // qobject_cast limits this to skinned windows. deleteLater only queues the deletion, so
  // processEvents must follow for them to be gone before the next test starts.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<SkinnedWindow*>(w)) w->deleteLater();
    QApplication::processEvents();
  }
  // Returns the text of the latest recorded message box, or an empty string when none was asked,
  // so the check never indexes an empty list.
  QString LastMessage() const {
    return bench.messages.asked().isEmpty() ? QString() : bench.messages.asked().last().text;
  }

  // The custom-range default date, the 'this year' filter and the year-to-date totals below all
  // depend on this pinned time.
  test::PinnedClock pinned{QDateTime(QDate(2004, 3, 10), QTime(12, 0))};
  test::WindowBench bench;
  test::CalendarDb cal;
};

// Begins with no expenses, so Print refuses. One expense is then saved through the entry window,
// and the Saved connection repopulates the tracker.
TEST_F(LedgerWindowsTest, AnExpenseTypedInTheEntryWindowIsListedWithItsTotalsAndDeletedAgain) {
  ExpenseTrackerWindow tracker(bench.Context(), cal.db());
  tracker.PopulateExpenses();
  EXPECT_EQ(tracker.TitleText(), "Currently Displaying - All Expenses");
  ClickButton(tracker, "cmdPrint");
  EXPECT_EQ(LastMessage(), "No expenses are currently being displayed.");

  ExpenseWindow entry(bench.Context(), cal.db());
  QObject::connect(&entry, &ExpenseWindow::Saved, &tracker, [&] { tracker.PopulateExpenses(); });
  entry.NewExpense();
  EXPECT_EQ(entry.windowTitle(), "Add Expense -- Brindale v 2.5");
  auto* category = Child<QComboBox>(entry, "cmbCategory");
  category->setEditText("travel");
  LeaveBox(category);
  EXPECT_EQ(category->currentText(), "Travel");
  Child<QComboBox>(entry, "cmbMethod")->setEditText("Check # 12");
  // '1,234.5x' is refused for its trailing letter, while '$1,234.5' is accepted. The list shows
  // the amount as $1234.50 with no comma, but the year-to-date label shows $1,234.50.
  test::Type(entry, "txtAmount", "1,234.5x");
  ClickButton(entry, "cmdSave");
  EXPECT_EQ(LastMessage(), "Please enter a valid amount to continue.");
  test::Type(entry, "txtAmount", "$1,234.5");
  ClickButton(entry, "cmdSave");
  EXPECT_TRUE(entry.ClosingSoon());

  auto* list = Child<QTreeView>(tracker, "lstExpenses");
  EXPECT_EQ(Column(*list, 1), QStringList{"Travel"});
  EXPECT_EQ(Column(*list, 3), QStringList{"$1234.50"});
  EXPECT_EQ(tracker.YtdText(), "$1,234.50");
  // Delete acts on the current row, so one is selected first. Yes is scripted before the click
  // that asks for it.
  list->setCurrentIndex(list->model()->index(0, 0));
  bench.messages.Script({MessageAnswer::Yes});
  ClickButton(tracker, "cmdDelete");
  EXPECT_EQ(bench.messages.asked().last().title, "Delete Expense Entry?");
  EXPECT_EQ(list->model()->rowCount(), 0);
  EXPECT_EQ(tracker.TotalText(), "$0.00");
}

// Rows are inserted with the later trip first; the PDF must list the earlier-dated Providence trip
// before the Brochures one, following the window's own order.
TEST_F(LedgerWindowsTest, PrintPutsTheListAsShownIntoTheChosenPdf) {
  ASSERT_TRUE(cal.db()
                  .Execute("INSERT INTO tblMiles (\"Date\", FromLocation, ToLocation, Description, Amount) VALUES "
                           "('2004-03-01 00:00:00', 'Home', 'Office', 'Brochures', 12.5), "
                           "('2004-01-01 00:00:00', 'Boston, MA', 'Providence, RI', 'Printers', 41.2)")
                  .ok());
  MileageWindow calculator(bench.Context(), cal.db());
  calculator.PopulateMiles();
  QTemporaryDir out;
  const QString pdf = out.filePath("miles.pdf");
  // The file choice and the options handler must be in place before cmdPrint, since both are used
  // during that one click.
  bench.dialogs.ScriptFiles({pdf});
  test::WhenShown<PrintOptionsWindow>([](PrintOptionsWindow& options) {
    options.PrinterBox()->setCurrentText("Print to PDF file");
    ClickButton(options, "cmdPrint");
  });
  ClickButton(calculator, "cmdPrint");
  // The suggested file name, taken from the first recorded file request, is the window's title
  // plus .pdf.
  EXPECT_EQ(QFileInfo(bench.dialogs.asked().value(0).file.folder).fileName(), "Brindale Mileage Calculator.pdf");
  const QString text = test::PdfText(pdf);
  EXPECT_TRUE(text.contains("Brindale Mileage Calculator"));
  EXPECT_LT(text.indexOf("Providence, RI"), text.indexOf("Brochures"));  // by date, as listed
  EXPECT_TRUE(text.contains("Page 1 of 1"));
}

// Cancel on an untouched new expense closes at once with no question. The trip window gets
// textEdited emitted by hand, because setText alone never raises that signal, and this user-edit
// mark is what makes Cancel ask; answering No keeps the window open.
TEST_F(LedgerWindowsTest, ClosingAnEntryWindowWithTypedChangesAsksFirst) {
  ExpenseWindow entry(bench.Context(), cal.db());
  entry.NewExpense();
  ClickButton(entry, "cmdCancel");
  EXPECT_TRUE(entry.ClosingSoon());  // nothing typed: no question
  EXPECT_TRUE(bench.messages.asked().isEmpty());

  MileageEntryWindow trip(bench.Context(), cal.db(), {});
  trip.NewMiles();
  Child<QLineEdit>(trip, "txtAmount")->setText("5");
  emit Child<QLineEdit>(trip, "txtAmount")->textEdited("5");
  bench.messages.Script({MessageAnswer::No});
  ClickButton(trip, "cmdCancel");
  EXPECT_EQ(LastMessage(), "Are you sure you want to exit without saving");
  EXPECT_FALSE(trip.ClosingSoon());
}

// Travel 10 falls in the pinned year, Travel 20 in the year before and Dining 40 in the pinned
// year. Category Travel with 'this year' keeps only the first row, so the total is $10.00.
TEST_F(LedgerWindowsTest, ReportsNarrowTheTrackerAndABackwardsRangeIsRefused) {
  for (const char* row :
       {"('2004-01-05 00:00:00', 'Travel', 10, 'Cash')", "('2003-01-05 00:00:00', 'Travel', 20, 'Cash')",
        "('2004-02-05 00:00:00', 'Dining', 40, 'Cash')"})
    ASSERT_TRUE(
        cal.db()
            .Execute(QStringLiteral("INSERT INTO tblExpenses (\"Date\", Category, Amount, Method) VALUES ") + row)
            .ok());
  ExpenseTrackerWindow tracker(bench.Context(), cal.db());
  ExpenseReportWindow report(bench.Context(), cal.db());
  QObject::connect(&report, &ExpenseReportWindow::ReportChosen, &tracker,
                   [&](const auto& chosen) { tracker.PopulateExpenses(chosen); });
  // The category box stays disabled until the category option is checked.
  EXPECT_FALSE(Child<QComboBox>(report, "cmbCategory")->isEnabled());
  Child<QRadioButton>(report, "optCategory")->setChecked(true);
  EXPECT_TRUE(Child<QComboBox>(report, "cmbCategory")->isEnabled());
  Child<QComboBox>(report, "cmbCategory")->setEditText("Travel");
  Child<QRadioButton>(report, "optThisYear")->setChecked(true);
  ClickButton(report, "cmdApply");
  EXPECT_EQ(tracker.TitleText(), "Currently Displaying - Category: Travel from this year");
  EXPECT_EQ(tracker.TotalText(), "$10.00");

  // A fresh report window: choosing a custom range reveals the from-date label, which defaults to
  // the pinned day in two-digit-year form. A start after its end is refused, and the window stays
  // open.
  ExpenseReportWindow backwards(bench.Context(), cal.db());
  Child<QRadioButton>(backwards, "optCustom")->setChecked(true);
  EXPECT_TRUE(Child<QLabel>(backwards, "lblDateFrom")->isVisibleTo(&backwards));
  EXPECT_EQ(Child<QLabel>(backwards, "lblDateFrom")->text(), "03/10/04");
  // The start comes first here, and it is one month after the end.
  backwards.Range().SetCustomDates(QDate(2004, 2, 1), QDate(2004, 1, 1));
  ClickButton(backwards, "cmdApply");
  EXPECT_EQ(LastMessage(), "The start date must be less than or equal to the end date to continue.");
  EXPECT_FALSE(backwards.ClosingSoon());
}

// An earlier Home to Office trip lets typed places match it regardless of case and copies its
// distance into the amount. The lookup window's result reaches the entry window through the
// callback passed to its constructor.
TEST_F(LedgerWindowsTest, TheTripEditorTakesAnEarlierTripAndALookupInTheUsersOrder) {
  ASSERT_TRUE(cal.db()
                  .Execute("INSERT INTO tblMiles (\"Date\", FromLocation, ToLocation, Amount) VALUES "
                           "('2003-06-01 00:00:00', 'Home', 'Office', 12.5)")
                  .ok());
  auto reference = storage::Database::Open(test::SharedReferencePath(), storage::Database::Mode::ReadOnly);
  ASSERT_TRUE(reference.ok());
  DistanceLookupWindow lookup(bench.Context(), reference->get());
  auto* from = Child<QListView>(lookup, "lstFromCity");
  auto* to = Child<QListView>(lookup, "lstToCity");
  // Both lists start on their first row, so the first distance shown is from a city to itself.
  EXPECT_EQ(lookup.DistanceText(), "0");  // the first city with itself
  PickRow(*from, "New York City, NY");
  PickRow(*to, "Chicago, IL");
  EXPECT_EQ(lookup.TripText(), "New York City, NY  to  Chicago, IL");
  const QString result = lookup.LookupResult();
  // The result is pipe-separated text that begins with the two picked cities. Only this prefix is
  // asserted; the streamed result explains a failure.
  EXPECT_TRUE(result.startsWith("New York City, NY|Chicago, IL|712")) << result.toStdString();

  MileageWindow calculator(bench.Context(), cal.db());
  calculator.PopulateMiles();
  MileageEntryWindow entry(bench.Context(), cal.db(), [result] { return result; });
  QObject::connect(&entry, &MileageEntryWindow::Saved, &calculator, [&] { calculator.PopulateMiles(); });
  entry.NewMiles();
  auto* fromBox = Child<QComboBox>(entry, "cmbFrom");
  auto* toBox = Child<QComboBox>(entry, "cmbTo");
  fromBox->setEditText("home");
  toBox->setEditText("OFFICE");
  // Leaving the To box turns 'OFFICE' into the earlier trip's spelling and fills the amount with
  // that trip's 12.5.
  LeaveBox(toBox);
  EXPECT_EQ(toBox->currentText(), "Office");
  EXPECT_EQ(Child<QLineEdit>(entry, "txtAmount")->text(), "12.5");
  // Lookup replaces the typed places with the two cities from the callback's result.
  ClickButton(entry, "cmdLookup");
  EXPECT_EQ(fromBox->currentText(), "New York City, NY");
  EXPECT_EQ(toBox->currentText(), "Chicago, IL");
  ClickButton(entry, "cmdSave");
  // After the save, the list holds the earlier trip first and the new trip second.
  EXPECT_EQ(Column(*Child<QTreeView>(calculator, "lstMiles"), 1), (QStringList{"Home", "New York City, NY"}));
  // Year to date equals the new trip's column 4, and the total adds the earlier trip's 12.5 to it,
  // so only the new trip falls in the pinned year.
  EXPECT_EQ(calculator.YtdText(), Child<QTreeView>(calculator, "lstMiles")->model()->index(1, 4).data().toString());
  EXPECT_EQ(calculator.TotalText().toDouble(), 12.5 + calculator.YtdText().toDouble());
}

// The real map and area table are copied into the bench's data folder. Each area must have its
// tooltip, a fixed 40x20 size, lie inside the map widget and name an existing SVG element, and it
// must report its state when the left button is released over it.
TEST_F(LedgerWindowsTest, EveryMapAreaLiesOnItsStateAndOpensItsInformation) {
  const QString folder = bench.install.paths().DataFolder() + "areacodes/";
  QDir().mkpath(folder);
  for (const char* name : {"us_map.svg", "map_areas.csv"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRINDALE_SOURCE_DIR "/data/areacodes/") + name, folder + name));
  AreaCodeWindow map(bench.Context());
  QSvgRenderer svg(folder + "us_map.svg");
  // The ratio of SVG view-box units to map widget pixels; anchors in widget space are multiplied
  // by it to land in SVG coordinates.
  const double scale = svg.viewBoxF().width() / map.Map()->width();
  QStringList clicked;
  QObject::connect(&map, &AreaCodeWindow::StateClicked, [&](const QString& state) { clicked << state; });
  for (const areacodes::MapArea& a : areacodes::MapAreas()) {
    QLabel* area = map.Area(a.index);
    ASSERT_TRUE(area) << a.index;
    EXPECT_EQ(area->toolTip(), a.toolTip);
    EXPECT_EQ(area->size(), QSize(40, 20));
    EXPECT_TRUE(map.Map()->rect().contains(area->geometry())) << a.tag.toStdString();
    EXPECT_TRUE(svg.elementExists(a.tag)) << a.tag.toStdString();
    // A release with no press before it is enough to emit StateClicked.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(area, &release);
  }
  // 52 areas report a state, and the fourteenth click is WY, which pins the order MapAreas yields
  // them in.
  EXPECT_EQ(clicked.size(), 52);
  EXPECT_EQ(clicked[13], "WY");
  // Where each area stands for its state: inside the state's outline on the map.
  const auto places = areacodes::ReadMapPlaces(folder + "map_areas.csv");
  ASSERT_TRUE(places.ok());
  for (const areacodes::MapPlace& p : *places) {
    // The globe area stands for places abroad, so it has no state outline to lie in.
    if (p.index == areacodes::kGlobeIndex) continue;
    const QRectF state = svg.boundsOnElement(p.tag);
    EXPECT_TRUE(state.contains(QPointF(p.anchor) * scale)) << p.tag.toStdString();
  }
  ASSERT_TRUE(map.Globe());
  EXPECT_EQ(map.Globe()->toolTip(), "View Other Counties Area Codes");
  EXPECT_EQ(map.Globe()->cursor().shape(), Qt::WhatsThisCursor);
}

// The same window is reused across cases, so an unknown code must overwrite the earlier Wyoming
// values: the name becomes the not-found text, and the code and zone are cleared.
TEST_F(LedgerWindowsTest, TheStateWindowShowsAStateOrSaysItHasNothing) {
  auto reference = storage::Database::Open(test::SharedReferencePath(), storage::Database::Mode::ReadOnly);
  ASSERT_TRUE(reference.ok());
  AreaCodeStateWindow window(bench.Context(), reference->get());
  const struct {
    const char* state;
    const char* name;
    const char* code;
    const char* zone;
  } cases[] = {{"OH", "Ohio", "OH", "Eastern"},
               {"WY", "Wyoming", "WY", "Mountain"},
               {"ZZ", "No Information Found ... ", "", ""}};
  for (const auto& c : cases) {
    window.SetDisplayState(c.state);
    window.ShowState();
    EXPECT_EQ(Child<QLineEdit>(window, "txtStateName")->text(), c.name);
    EXPECT_EQ(Child<QLineEdit>(window, "txtStateCode")->text(), c.code);
    EXPECT_EQ(Child<QLineEdit>(window, "txtTimeZone")->text(), c.zone);
  }
  // Area codes and the title are checked only for WY, after the loop has left the unknown code
  // showing.
  window.SetDisplayState("WY");
  window.ShowState();
  EXPECT_EQ(Child<QPlainTextEdit>(window, "txtAreaCode")->toPlainText(), "307");
  EXPECT_EQ(window.windowTitle(), "Wyoming's Information ...");
  AreaCodeAbroadWindow abroad(bench.Context());
  EXPECT_EQ(RowCount(*Child<QListView>(abroad, "lstData")), 18);
}

// These windows name the product without the trade mark in their frames.
TEST_F(LedgerWindowsTest, FrameCaptionsCarryNoTradeMark) {
  // The lookup window is built with no reference database, which is enough to check its caption.
  // Each caption must match in both the custom frame and the system window title.
  ExpenseTrackerWindow tracker(bench.Context(), cal.db());
  MileageWindow calculator(bench.Context(), cal.db());
  DistanceLookupWindow lookup(bench.Context(), nullptr);
  ExpenseWindow expense(bench.Context(), cal.db());
  expense.NewExpense();
  MileageEntryWindow trip(bench.Context(), cal.db(), {});
  trip.NewMiles();
  const std::pair<SkinnedWindow*, const char*> cases[] = {
      {&tracker, "Expense Tracker -- Brindale v 2.5"}, {&calculator, "Mileage Calculator -- Brindale v 2.5"},
      {&lookup, "Mileage Lookup -- Brindale v 2.5"},   {&expense, "Add Expense -- Brindale v 2.5"},
      {&trip, "Add Trip -- Brindale v 2.5"},
  };
  for (const auto& [window, caption] : cases) {
    EXPECT_EQ(window->Frame()->Caption(), caption);
    EXPECT_EQ(window->windowTitle(), caption);
  }
}

}  // namespace
}  // namespace brindale::app
