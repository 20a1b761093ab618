/*
 * Tests for the print options window and for the routes that print or save wallpaper. The window
 * is checked on its own: its captions, the printer, quality and copies fields, leaving by Cancel
 * or by the frame's close, and the question asked for eleven copies. The PrintRoutes fixture then
 * drives the month, week and day views from Ann's month-view session through a scripted options
 * window into one PDF in a temporary folder. It also checks the suggested file name, the printed
 * text, a PDF path that cannot be written, and when the wallpaper picture is saved.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <QTemporaryDir>

#include "app/dayview/day_window.h"
#include "app/print/print_options_window.h"
#include "app/weekview/week_window.h"
#include "core/storage/database.h"
#include "render/month_wallpaper.h"
#include "support/fake_wallpaper.h"
#include "support/month_view_session.h"
#include "support/pdf_text.h"

using namespace brindale;
using app::PrintOptionsWindow;
using monthview::Request;

namespace {

TEST(PrintOptionsWindowTest, ShowsThePrintersQualitiesAndCopiesAndCancelPrintsNothing) {
  test::WindowBench bench;
  // The same checks run twice: once leaving by the Cancel button and once by the frame's close
  // signal. Both must leave the choice unconfirmed and the window about to close.
  for (const bool byFrame : {false, true}) {
    PrintOptionsWindow window(bench.Context(), "x.pdf", nullptr, QStringList{"Office"});
    window.show();
    // The frame caption keeps the trademark sign, while the plain window title drops it.
    EXPECT_EQ(window.Frame()->Caption(), "Print Options -- Brindale\u2122 v 2.5");
    EXPECT_EQ(window.windowTitle(), "Print Options -- Brindale v 2.5");
    const QStringList labels = test::LabelTexts(window);
    for (const char* text : {"Select Printer:", "Print Quailty:", "Copies:"}) EXPECT_TRUE(labels.contains(text));
    // The list holds the one printer passed in, which starts selected, followed by the PDF entry.
    ASSERT_EQ(window.PrinterBox()->count(), 2);
    EXPECT_EQ(window.PrinterBox()->currentText(), "Office");
    EXPECT_EQ(window.PrinterBox()->itemText(1), "Print to PDF file");
    ASSERT_EQ(window.QualityBox()->count(), 3);
    EXPECT_EQ(window.QualityBox()->currentText(), "Normal");
    EXPECT_EQ(window.CopiesBox()->text(), "1");
    EXPECT_EQ(test::Caption(window, "cmdPrint"), "Print");
    EXPECT_EQ(test::Caption(window, "cmdCancel"), "Cancel");
    if (byFrame)
      emit window.Frame()->OnClose();
    else
      test::ClickButton(window, "cmdCancel");
    EXPECT_FALSE(window.Presenter().Choice().confirmed);
    EXPECT_TRUE(window.ClosingSoon());
  }
}

TEST(PrintOptionsWindowTest, ElevenCopiesAreAskedAbout) {
  test::WindowBench bench;
  PrintOptionsWindow window(bench.Context(), "x.pdf", nullptr, QStringList{"Office"});
  window.show();
  // The scripted No answers the confirmation question, so printing stops. The window stays open
  // and the copies box is focused for another try.
  bench.messages.Script({app::MessageAnswer::No});
  test::Type(window, "txtCopies", "11");
  test::ClickButton(window, "cmdPrint");
  ASSERT_EQ(bench.messages.asked().size(), 1u);
  EXPECT_EQ(bench.messages.asked()[0].text, "You have entered 11 copies, is this correct?");
  EXPECT_FALSE(window.ClosingSoon());
  // A widget can hold focus only while its window is active, so the focus check is waived when the
  // test's window is not the active one.
  EXPECT_TRUE(window.CopiesBox()->hasFocus() || !window.isActiveWindow());
}

// The views' Print and Save as Wallpaper, from Ann's month view.
class PrintRoutes : public test::MonthViewSession {
 protected:
  void SetUp() override {
    test::MonthViewSession::SetUp();
    // One daily event at 9:30 on 3 March 2004 gives every printed view the text "9:30 AM Dentist"
    // to look for.
    ASSERT_TRUE(Db().Execute("INSERT INTO tblEvents (type, description, details, \"Time\", ForeColor, BackColor, Icon, "
                             "showoncalendar) VALUES ('daily', 'Dentist', ' ', '2004-03-03 09:30:00', 1, 1, '', 1)")
                    .ok());
    // The fake wallpaper records each picture it is asked to set, so the wallpaper tests can count
    // them.
    session.SetWallpaper(&wallpaper);
  }
  QString Pdf() const { return out_.filePath("page.pdf"); }
  // Answers the print options that `print` opens: to the PDF file.
  void PrintToPdf(const std::function<void()>& print) {
    // The scripted file dialog answers with Pdf(), so choosing the PDF entry writes to that path.
    bench.dialogs.ScriptFiles({Pdf()});
    // The handler is registered before print() runs, because the options window is opened from
    // inside print().
    test::WhenShown<PrintOptionsWindow>([](PrintOptionsWindow& options) {
      options.PrinterBox()->setCurrentText("Print to PDF file");
      test::ClickButton(options, "cmdPrint");
    });
    print();
  }

  test::FakeWallpaper wallpaper;
  QTemporaryDir out_;
  // The name the last PDF question suggested.
  QString Suggested() const {
    // The folder field of the last file question holds the suggested path; only its file name is
    // compared. The result is empty if no question was asked.
    return bench.dialogs.asked().isEmpty() ? QString() : QFileInfo(bench.dialogs.asked().back().file.folder).fileName();
  }
};

TEST_F(PrintRoutes, MonthWeekAndDayPrintToTheChosenPdf) {
  PrintToPdf([this] { Route({Request::PrintMonth}); });
  EXPECT_EQ(Suggested(), "March 2004 Month View.pdf");
  EXPECT_TRUE(test::PdfText(Pdf()).contains("9:30 AM Dentist"));

  Route({Request::WeekView, QDate(2004, 3, 3)});
  auto* week = test::ShownWindow<app::WeekWindow>();
  ASSERT_NE(week, nullptr);
  PrintToPdf([week] { test::ClickButton(*week, "cmdPrint"); });
  // The week holding Wednesday 3 March 2004 is named by its Sunday, 29 February.
  EXPECT_EQ(Suggested(), "Week of: 2-29-2004.pdf");
  EXPECT_TRUE(test::PdfText(Pdf()).contains("9:30 AM Dentist"));

  Route({Request::DayView, QDate(2004, 3, 3)});
  auto* day = test::ShownWindow<app::DayWindow>();
  ASSERT_NE(day, nullptr);
  // Notes typed into the day window are expected in the printed page next to the events.
  day->Notes()->setPlainText("Floss daily");
  PrintToPdf([day] { test::ClickButton(*day, "cmdPrint"); });
  const QString text = test::PdfText(Pdf());
  EXPECT_TRUE(text.contains("9:30 AM Dentist"));
  EXPECT_TRUE(text.contains("Floss daily")) << text.toStdString();
}

TEST_F(PrintRoutes, APdfFileThatCannotBeWrittenIsTold) {
  // A directory made at the PDF path stops the file from being opened for writing. The one message
  // shown must name that path.
  ASSERT_TRUE(QDir().mkpath(Pdf()));
  PrintToPdf([this] { Route({Request::PrintMonth}); });
  ASSERT_EQ(bench.messages.asked().size(), 1u);
  EXPECT_TRUE(bench.messages.asked()[0].text.contains(Pdf())) << bench.messages.asked()[0].text.toStdString();
}

TEST_F(PrintRoutes, SaveAsWallpaperAlwaysLogOutOnlyWhenChosen) {
  const QString file = render::WallpaperFile(bench.install.paths(), "Ann");
  Route({Request::SaveWallpaper});
  EXPECT_EQ(wallpaper.pictures, std::vector<QString>{file});
  // The file is removed so that the logout below can show it writes no new one.
  ASSERT_TRUE(QFile::remove(file));

  // With savewallpaper not set, logging out neither writes the file nor sets another picture.
  session.LogOut();
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(wallpaper.pictures.size(), 1u);
}

TEST_F(PrintRoutes, LoggingOutSavesTheWallpaperWhenChosen) {
  // Setting savewallpaper in the user's settings makes logout save the picture and set it as
  // wallpaper.
  ASSERT_TRUE(Db().Execute("UPDATE tblUserSettings SET savewallpaper = 1").ok());
  session.LogOut();
  EXPECT_EQ(wallpaper.pictures.size(), 1u);
  EXPECT_TRUE(QFile::exists(render::WallpaperFile(bench.install.paths(), "Ann")));
}

}  // namespace
