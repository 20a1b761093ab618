// A print job from the print options window through a real CUPS scheduler
// to the PDF that cups-pdf writes. That PDF is Ghostscript's remake of the
// PostScript CUPS made of the job, with the text turned into shapes, so the
// page is checked by its title, its count and its ink.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

#include "app/print/print_options_window.h"
#include "app/print/view_printing.h"
#include "render/stored_views.h"
#include "render/text_measure/qt_text_measure.h"
#include "support/calendar_test_db.h"
#include "support/cups_peer.h"
#include "support/pdf_text.h"
#include "support/peer_support.h"
#include "support/window_testing.h"

using namespace brindale;

namespace {

TEST(CupsPrint, TheChosenPrinterReceivesTheDayAndWritesItsEvents) {
  test::CupsPeer cups;
  if (!cups.failure().isEmpty()) GTEST_SKIP() << cups.failure().toStdString();
  qputenv("CUPS_SERVER", cups.server().toLatin1());
  ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(test::CupsPeer::Queue()));

  test::CalendarDb cal;
  cal.AddDaily(test::At(2004, 3, 15, 9, 30), "Dentist");
  render::QtTextMeasure measure;
  auto day = render::LoadStoredDay({cal.db(), cal.paths(), "ann", QDate(2004, 3, 15), measure}, QDate(2004, 3, 15));
  ASSERT_TRUE(day.ok());
  render::PictureCache pictures;
  const render::Printout printout = render::DayPrintout(day->model, day->skin, day->picture, "Floss daily", pictures);

  test::WindowBench bench;
  test::WhenShown<app::PrintOptionsWindow>([](app::PrintOptionsWindow& options) {
    options.PrinterBox()->setCurrentText(test::CupsPeer::Queue());
    test::ClickButton(options, "cmdPrint");
  });
  app::AskAndPrint(bench.Context(), nullptr, printout);
  qunsetenv("CUPS_SERVER");

  ASSERT_TRUE(test::SpinEventsUntil([&cups] { return !cups.Printed().isEmpty(); }, 90000));
  const QString printed = cups.Printed().first();
  EXPECT_TRUE(QFileInfo(printed).fileName().contains("Day_View")) << printed.toStdString();
  QFile file(printed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_EQ(test::PdfInfo(pdf, "Pages"), "1");
  EXPECT_TRUE(test::PdfInfo(pdf, "Producer").contains("Ghostscript"));
  // The skin's background covers most of the page: far from a blank sheet.
  EXPECT_LT(test::PdfInkShare(pdf), 0.9);
}

}  // namespace
