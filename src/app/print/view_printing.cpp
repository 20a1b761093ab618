/*
 * Turns print and wallpaper requests from the views into output. Each print route builds a
 * render::Printout from the window that sent the request. AskAndPrint then shows
 * PrintOptionsWindow, and PrintPrintout sends the printout to the chosen printer or into the
 * chosen PDF file. The month printout and the wallpaper both load their month through SourceOf.
 * AddPrintRoutes registers the four handlers with the request router.
 */
#include "app/print/view_printing.h"

#include <QPrinter>
#include <QTextEdit>

#include "app/dayview/day_window.h"
#include "app/monthview/month_window.h"
#include "app/print/print_options_window.h"
#include "app/session/program_session.h"
#include "app/base/user_messages.h"
#include "app/weekview/week_window.h"
#include "core/calendar/calendar_text.h"
#include "core/util/clock.h"
#include "render/month_wallpaper.h"
#include "render/picture_cache.h"
#include "render/printout_pages.h"
#include "render/text_measure/qt_text_measure.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

Status PrintToPdfFile(const print::PrintChoice& choice, const render::Printout& printout) {
  render::PdfPages pages;
  // The quality choice is turned into a resolution for the PDF pages.
  pages.resolution = print::ResolutionForQuality(choice.quality);
  pages.copies = choice.copies;
  auto pdf = render::PrintoutToPdf(printout, pages);
  if (!pdf) return pdf.error();
  return render::WritePrintedFile(choice.pdfFile, *pdf);
}

Status PrintOnPrinter(const print::PrintChoice& choice, const render::Printout& printout) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(choice.printer);
  // isValid is false when no printer of that name exists, so the print ends with an error.
  if (!printer.isValid()) return MakeError(1, "No printer " + choice.printer);
  printer.setResolution(print::ResolutionForQuality(choice.quality));
  printer.setDocName(printout.title);
  printer.setCopyCount(choice.copies);
  // A printer that cannot make copies itself is given one page a copy.
  return render::PaintOnPages(printer, printout, printer.supportsMultipleCopies() ? 1 : choice.copies);
}

QString PdfName(const render::Printout& printout) {
  // Only the text before the first " -- " is kept, or the whole title when there is none; for
  // example "Week 12 -- Work" gives "Week 12".
  QString name = printout.title.section(QStringLiteral(" -- "), 0, 0);
  // Slashes become dashes so the name cannot be read as a folder path, so "A/B" gives "A-B.pdf".
  name.replace(u'/', u'-');
  return name + QStringLiteral(".pdf");
}

render::ViewSource SourceOf(ProgramSession& session, const calendar::TextMeasure& measure) {
  // Today is read from ProgramClock on each call.
  return {*session.session().database(), session.context().paths, session.session().CurrentUser(),
          ProgramClock().Today(), measure};
}

void PrintMonth(const RouteContext& context, const ViewRequest&) {
  MonthWindow* month = context.month;
  // Without an open month window the request does nothing.
  if (!month) return;
  ProgramSession& session = context.session;
  const render::QtTextMeasure measure;
  auto stored =
      render::LoadStoredMonth(SourceOf(session, measure), month->CurrentMonthDate(), month->Presenter().LayoutClass());
  // If the stored month cannot be loaded, nothing is printed and the user is not told.
  if (!stored) return;
  stored->skin = session.skin();
  // The session's skin and the notes box's current text replace the loaded ones, so the printout
  // shows the notes as they stand in the window.
  stored->picture.notes = month->Notes()->toPlainText();
  render::PictureCache& pictures = render::PictureCache::Shared();
  AskAndPrint(session.context(), month,
              render::MonthPrintout(stored->model, stored->skin, stored->picture, pictures,
                                    render::MonthCaptureCaption(false)));
}

void PrintWeek(const RouteContext& context, const ViewRequest&) {
  auto* week = qobject_cast<WeekWindow*>(context.from);
  // A request from a window other than a week window, or from one with no model, is ignored.
  if (!week || !week->Week().Model()) return;
  AskAndPrint(week->context(), week,
              render::WeekPrintout(*week->Week().Model(), week->skin(), week->Week().Picture(),
                                   week->Notes()->toPlainText(), render::PictureCache::Shared()));
}

void PrintDay(const RouteContext& context, const ViewRequest&) {
  auto* day = qobject_cast<DayWindow*>(context.from);
  if (!day || !day->Day().Model()) return;
  AskAndPrint(day->context(), day,
              render::DayPrintout(*day->Day().Model(), day->skin(), day->Day().Picture(), day->Notes()->toPlainText(),
                                  render::PictureCache::Shared()));
}

void SaveWallpaper(const RouteContext& context, const ViewRequest&) {
  // This route always passes true, so the wallpaper is saved as WallpaperWhen::Always.
  if (context.month) SaveShownMonthAsWallpaper(context.session, *context.month, true);
}

}  // namespace

void PrintPrintout(const WindowContext& context, QWidget* owner, const print::PrintChoice& choice,
                   const render::Printout& printout) {
  // A cancelled or unconfirmed choice prints nothing.
  if (!choice.confirmed) return;
  if (!choice.ToPdfFile()) {
    // The printer's status is dropped, so a printer failure ends the print without a message.
    [[maybe_unused]] const Status printed = PrintOnPrinter(choice, printout);
    return;
  }
  // Only a failure to make or write the PDF is shown, as a critical message over owner.
  if (Status written = PrintToPdfFile(choice, printout); !written)
    context.messages.Ask(MessageOfError(written.error(), UserMessage::Icon::Critical, QStringLiteral("Print")), owner);
}

void AskAndPrint(const WindowContext& context, QWidget* owner, const render::Printout& printout) {
  // The options window lives on the stack and is destroyed as soon as the printing call returns.
  PrintOptionsWindow options(context, PdfName(printout), owner);
  PrintPrintout(context, owner, options.AskChoice(), printout);
}

void SaveShownMonthAsWallpaper(ProgramSession& session, MonthWindow& month, bool always) {
  const render::QtTextMeasure measure;
  render::MonthWallpaper job{SourceOf(session, measure),      month.CurrentMonthDate(),
                             month.Presenter().LayoutClass(), &session.skin(),
                             month.Notes()->toPlainText(),    session.wallpaper()};
  // When always is false, WallpaperWhen::WhenChosen is passed instead of Always; the result is
  // dropped.
  [[maybe_unused]] const Status saved =
      render::SaveMonthAsWallpaper(job, always ? render::WallpaperWhen::Always : render::WallpaperWhen::WhenChosen);
}

void AddPrintRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::PrintMonth, PrintMonth);
  routes.Add(Request::PrintWeek, PrintWeek);
  routes.Add(Request::PrintDay, PrintDay);
  routes.Add(Request::SaveWallpaper, SaveWallpaper);
}

}  // namespace brindale::app
