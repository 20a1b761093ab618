// brindale-cli print: the month, week or day view printed to a PDF file,
// drawn as the print window prints it (the same pages, text kept as text).
// Reads only.
#include <variant>

#include "cli_args.h"
#include "cli_command.h"
#include "cli_dates.h"
#include "cli_install.h"
#include "cli_report.h"
#include "core/util/clock.h"
#include "core/util/output_file.h"
#include "render/picture_cache.h"
#include "render/printout_pages.h"
#include "render/stored_views.h"
#include "render/view_printouts.h"

namespace brindale::cli {
namespace {

// print parses its own arguments with CliArgs instead of UserCommand, and every problem it finds
// becomes a message with exit code 2. It then opens the user's database for reading and checks the
// PDF path before any drawing. Next it loads the stored month, week or day view, renders it to PDF
// pages at kPdfResolution and writes the bytes. Failures after parsing print their message after
// "print:" and return 1.
constexpr int kUsageError = 2;
constexpr int kFailure = 1;
// Resolution given to the PDF pages for every view.
constexpr int kPdfResolution = 600;

enum class View { Month, Week, Day };

// The parsed command line. view and date come from the two positional words. layout applies to the
// month only and is set from the "1024" text when --layout is absent. install stays empty when it
// is not given.
struct PrintArgs {
  View view = View::Month;
  QDate date;
  QString user;
  QString pdf;
  skins::LayoutClass layout = skins::LayoutClass::k1024;
  std::optional<QString> install;
};

// Only the exact lower-case words are accepted, so "Month" is an unknown view.
std::optional<View> ParseView(const QString& text) {
  if (text == QStringLiteral("month")) return View::Month;
  if (text == QStringLiteral("week")) return View::Week;
  if (text == QStringLiteral("day")) return View::Day;
  return std::nullopt;
}

// The arguments, or the message of what is wrong with them.
std::variant<PrintArgs, QString> ParseArgs(const QStringList& list) {
  CliArgs args(list);
  PrintArgs p;
  p.user = args.Take(QStringLiteral("user")).value_or(QString());
  p.pdf = args.Take(QStringLiteral("pdf")).value_or(QString());
  p.install = args.Take(QStringLiteral("install"));
  const auto layoutText = args.Take(QStringLiteral("layout"));
  // An option left over after the known ones are taken is an error, and this is checked before the
  // positional words.
  if (const QString unknown = args.Unknown(); !unknown.isEmpty()) return "unexpected argument " + unknown;
  // Exactly two positional words are required: the view, then its date.
  if (args.Rest().size() != 2)
    return QStringLiteral("expected month YYYY-MM, week YYYY-MM-DD or day YYYY-MM-DD (try brindale-cli help)");
  const auto view = ParseView(args.Rest()[0]);
  if (!view) return "unknown view \"" + args.Rest()[0] + "\" (month, week or day)";
  p.view = *view;
  const QString& dateText = args.Rest()[1];
  // A month view parses a YYYY-MM text and a week or day view a full YYYY-MM-DD, and the error
  // names the form that was expected.
  p.date = p.view == View::Month ? ParseMonth(dateText) : ParseDay(dateText);
  if (!p.date.isValid())
    return p.view == View::Month ? "bad month \"" + dateText + "\" (YYYY-MM)"
                                 : "bad date \"" + dateText + "\" (YYYY-MM-DD)";
  if (const auto outside = OutsideViewYears(dateText, p.date)) return *outside;
  // --layout is refused for week and day even when it names a valid layout.
  if (layoutText && p.view != View::Month) return QStringLiteral("--layout is for the month only");
  const auto layout = ParseLayout(layoutText.value_or(QStringLiteral("1024")));
  if (!layout) return QStringLiteral("--layout takes 800, 1024, 1280 or 1600");
  p.layout = *layout;
  // User and PDF are checked last, so a bad view, date or layout is reported first even when they
  // are missing too.
  if (p.user.isEmpty()) return QStringLiteral("--user NAME is required");
  if (p.pdf.isEmpty()) return QStringLiteral("--pdf FILE.pdf is required");
  return p;
}

// The view's pages as a PDF document.
Result<QByteArray> PrintView(const render::ViewSource& source, const PrintArgs& p) {
  render::PdfPages pages;
  pages.resolution = kPdfResolution;
  render::PictureCache pictures;
  switch (p.view) {
    case View::Month: {
      auto month = render::LoadStoredMonth(source, p.date, p.layout);
      if (!month) return month.error();
      return render::PrintoutToPdf(render::MonthPrintout(month->model, month->skin, month->picture, pictures,
                                                         render::MonthCaptureCaption(false)),
                                   pages);
    }
    case View::Week: {
      auto week = render::LoadStoredWeek(source, p.date);
      if (!week) return week.error();
      return render::PrintoutToPdf(render::WeekPrintout(week->model, week->skin, week->picture, week->notes, pictures),
                                   pages);
    }
    // Day leaves the switch for the code below, which every case that does not return reaches.
    case View::Day:
      break;
  }
  auto day = render::LoadStoredDay(source, p.date);
  if (!day) return day.error();
  return render::PrintoutToPdf(render::DayPrintout(day->model, day->skin, day->picture, day->notes, pictures), pages);
}

int Print(CliContext& context, const PrintArgs& p) {
  auto fail = [&](const QString& message) {
    context.err << "print: " << message << "\n";
    return kFailure;
  };
  // The database is opened for reading only, with install and user taken straight from the parsed
  // arguments.
  auto opened = CliOpenUserDatabase(p.install, p.user, false);
  if (!opened) return fail(opened.error().message);
  const OutputFile target{p.pdf, opened->paths.UsersFolder()};
  // The output path is checked before the view is loaded and drawn, so a refused path costs no
  // rendering.
  if (Status refused = CheckOutputFile(target); !refused) return fail(refused.error().message);
  // The view is drawn as of today's date on the program clock, measuring text with the context's
  // font measure.
  const render::ViewSource source{*opened->db, opened->paths, opened->user, ProgramClock().Today(),
                                  *context.fontMeasure};
  auto pdf = PrintView(source, p);
  if (!pdf) return fail(pdf.error().message);
  if (Status written = WriteOutputFile(target, *pdf); !written) return fail(written.error().message);
  return 0;
}

int RunPrint(CliContext& context) {
  auto parsed = ParseArgs(context.args);
  if (const QString* message = std::get_if<QString>(&parsed)) {
    context.err << "print: " << *message << "\n";
    return kUsageError;
  }
  return Print(context, std::get<PrintArgs>(parsed));
}

// The help text comes from usage::kPrint rather than a synopsis kept in this file.
const CliCommandRegistration kPrint{{"print", usage::kPrint, RunPrint}};

}  // namespace
}  // namespace brindale::cli
