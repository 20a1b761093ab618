/*
 * Prints stored month, week and day views to PDF and saves the month as desktop wallpaper. The
 * fixture fills a test calendar with two March 2004 events and notes for a week, a day and the
 * month. Source hands the views the database, paths, user "ann", 20 March 2004 as today and a Qt
 * text measure. PDF text and document info are read back to check contents, page count, size and
 * title. WallpaperTest passes a fake wallpaper setter to each job and toggles the user's
 * savewallpaper setting.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

#include "core/calendar/calendar_notes.h"
#include "render/month_wallpaper.h"
#include "render/printout_pages.h"
#include "render/stored_views.h"
#include "render/text_measure/qt_text_measure.h"
#include "support/calendar_test_db.h"
#include "support/fake_wallpaper.h"
#include "support/pdf_text.h"

using namespace brindale;
using test::At;

namespace {

class PrintoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cal.AddDaily(At(2004, 3, 15, 9, 30), "Dentist");
    cal.AddDaily(At(2004, 3, 16, 14, 0), "Review");
    ASSERT_TRUE(calendar::SaveWeekNotes(cal.db(), QDate(2004, 3, 14), {"Bring the slides", {}, 0}).ok());
    ASSERT_TRUE(calendar::SaveDayNotes(cal.db(), QDate(2004, 3, 15), {"Ask about the crown", {}, 0}).ok());
    ASSERT_TRUE(calendar::SaveMonthNotes(cal.db(), QDate(2004, 3, 1), "Spring cleaning").ok());
  }
  // Returns a fresh ViewSource on each call, built from the fixture's database, paths and measure.
  render::ViewSource Source() { return {cal.db(), cal.paths(), "ann", QDate(2004, 3, 20), measure}; }

  test::CalendarDb cal;
  render::QtTextMeasure measure;
  render::PictureCache pictures;
};

// Each printout must hold its events, notes and captions as searchable text on one page of 842 by
// 595 points (landscape A4), with the PDF title taken from the printout.
TEST_F(PrintoutsTest, EachViewPrintsItsItemsAndNotesAsTextOnALandscapePage) {
  auto month = render::LoadStoredMonth(Source(), QDate(2004, 3, 1), skins::LayoutClass::k1024);
  auto week = render::LoadStoredWeek(Source(), QDate(2004, 3, 17));
  auto day = render::LoadStoredDay(Source(), QDate(2004, 3, 15));
  ASSERT_TRUE(month.ok() && week.ok() && day.ok());
  struct Row {
    render::Printout printout;
    QStringList texts;
  };
  const Row rows[] = {
      {render::MonthPrintout(month->model, month->skin, month->picture, pictures, render::MonthCaptureCaption(false)),
       {"Dentist", "Review", "Spring cleaning", "March, 2004", "Brindale\u2122 2.5 Print-Out"}},
      {render::WeekPrintout(week->model, week->skin, week->picture, week->notes, pictures),
       {"Dentist", "Review", "Bring the slides"}},
      {render::DayPrintout(day->model, day->skin, day->picture, day->notes, pictures),
       {"Dentist", "Ask about the crown", "Monday March 15, 2004"}},
  };
  for (const Row& row : rows) {
    // The second option is the number of copies, as EveryCopyIsAPage shows.
    auto pdf = render::PrintoutToPdf(row.printout, {600, 1, QPageSize(QPageSize::A4)});
    ASSERT_TRUE(pdf.ok()) << row.printout.title.toStdString();
    const QString text = test::PdfTextOf(*pdf).simplified();
    for (const QString& wanted : row.texts)
      EXPECT_TRUE(text.contains(wanted)) << wanted.toStdString() << " in " << text.toStdString();
    EXPECT_EQ(test::PdfInfo(*pdf, "Pages"), "1");
    EXPECT_TRUE(test::PdfInfo(*pdf, "Page size").startsWith("842 x 595")) << row.printout.title.toStdString();
    EXPECT_EQ(test::PdfInfo(*pdf, "Title"), row.printout.title);
  }
}

// Three copies give three pages, each carrying the day's note.
TEST_F(PrintoutsTest, EveryCopyIsAPage) {
  auto day = render::LoadStoredDay(Source(), QDate(2004, 3, 15));
  ASSERT_TRUE(day.ok());
  auto pdf = render::PrintoutToPdf(render::DayPrintout(day->model, day->skin, day->picture, day->notes, pictures),
                                   {150, 3, QPageSize(QPageSize::Letter)});
  ASSERT_TRUE(pdf.ok());
  EXPECT_EQ(test::PdfInfo(*pdf, "Pages"), "3");
  EXPECT_EQ(test::PdfTextOf(*pdf).count("Ask about the crown"), 3);
}

class WallpaperTest : public PrintoutsTest {
 protected:
  // Wallpaper of March 2004 at the 1024 layout, handed to the fake setter.
  render::MonthWallpaper Job() {
    return {Source(), QDate(2004, 3, 1), skins::LayoutClass::k1024, nullptr, std::nullopt, &wallpaper};
  }
  void ChooseWallpaper(bool chosen) {
    cal.Run(chosen ? "UPDATE tblUserSettings SET savewallpaper = 1" : "UPDATE tblUserSettings SET savewallpaper = 0");
  }
  QString File() { return render::WallpaperFile(cal.paths(), "ann"); }

  test::FakeWallpaper wallpaper;
};

// WhenChosen writes only when savewallpaper is 1, while Always writes regardless. The file is a
// 1024x768 BMP in the user's folder, and each write hands its path to the setter.
TEST_F(WallpaperTest, LeavingWritesNoWallpaperUnlessChosenTheCommandAlways) {
  ChooseWallpaper(false);
  ASSERT_TRUE(render::SaveMonthAsWallpaper(Job(), render::WallpaperWhen::WhenChosen).ok());
  EXPECT_FALSE(QFile::exists(File()));
  EXPECT_TRUE(wallpaper.pictures.empty());

  ASSERT_TRUE(render::SaveMonthAsWallpaper(Job(), render::WallpaperWhen::Always).ok());
  ASSERT_EQ(wallpaper.pictures, std::vector<QString>{File()});
  EXPECT_TRUE(File().endsWith("/users/ann/Wallpaper.bmp"));
  QImageReader bitmap(File());
  EXPECT_EQ(bitmap.format(), "bmp");
  EXPECT_EQ(bitmap.size(), QSize(1024, 768));

  ChooseWallpaper(true);
  QFile::remove(File());
  ASSERT_TRUE(render::SaveMonthAsWallpaper(Job(), render::WallpaperWhen::WhenChosen).ok());
  EXPECT_TRUE(QFile::exists(File()));
  EXPECT_EQ(wallpaper.pictures.size(), 2u);
}

// A failing setter gives a failed Status but leaves the written file. A folder at the file's path
// fails before the setter is called.
TEST_F(WallpaperTest, AFailingSetterIsReportedNotThrownAndTheFileStays) {
  wallpaper.succeeds = false;
  const Status saved = render::SaveMonthAsWallpaper(Job(), render::WallpaperWhen::Always);
  EXPECT_FALSE(saved.ok());
  EXPECT_TRUE(QFile::exists(File()));

  // A user folder that cannot take the file: nothing is handed to the desktop.
  wallpaper.succeeds = true;
  wallpaper.pictures.clear();
  QFile::remove(File());
  // mkpath turns File() into a folder, so the bitmap cannot be written there.
  ASSERT_TRUE(QDir().mkpath(File()));
  EXPECT_FALSE(render::SaveMonthAsWallpaper(Job(), render::WallpaperWhen::Always).ok());
  EXPECT_TRUE(wallpaper.pictures.empty());
}

}  // namespace
