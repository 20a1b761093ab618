// brindale-cli render: the month view drawn to a PNG file without a window,
// in the user's skin for that month, from the user's calendar. Reads only:
// it neither rewrites the user's current skin nor fills the graphics cache.
#include <QDate>
#include <variant>

#include "cli_args.h"
#include "cli_command.h"
#include "cli_dates.h"
#include "cli_install.h"
#include "cli_report.h"
#include "core/accounts/user_accounts.h"
#include "core/paths/install_paths.h"
#include "core/util/clock.h"
#include "core/util/file_helpers.h"
#include "core/util/output_file.h"
#include "render/drawing.h"
#include "render/fast_png.h"
#include "render/font_list.h"
#include "render/picture_cache.h"
#include "render/stored_views.h"

namespace brindale::cli {
namespace {

// A malformed command line exits with 2; a failure while loading, drawing or writing exits with 1.
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

struct RenderArgs {
  QDate month;
  QString user;
  // This default matches the "1024" that ParseLayout receives when --layout is absent.
  skins::LayoutClass layout = skins::LayoutClass::k1024;
  QString out;
  std::optional<QString> install;
};

// The arguments, or the message of what is wrong with them.
std::variant<RenderArgs, QString> ParseArgs(const QStringList& list) {
  CliArgs args(list);
  RenderArgs r;
  r.user = args.Take("user").value_or(QString());
  r.out = args.Take("out").value_or(QString());
  r.install = args.Take("install");
  // The layout is parsed here, but its failure is reported only after the unknown-argument and
  // month checks. Messages therefore come in the order: unknown argument, month, layout, user,
  // out.
  const auto layout = ParseLayout(args.Take("layout").value_or("1024"));
  if (const QString unknown = args.Unknown(); !unknown.isEmpty()) return "unexpected argument " + unknown;
  if (args.Rest().size() != 1) return QStringLiteral("expected a month YYYY-MM (try brindale-cli help)");
  r.month = ParseMonth(args.Rest().first());
  if (!r.month.isValid()) return "bad month \"" + args.Rest().first() + "\" (YYYY-MM)";
  // OutsideViewYears gets both the typed text and the parsed month; any message it returns is the
  // refusal.
  if (const auto outside = OutsideViewYears(args.Rest().first(), r.month)) return *outside;
  if (!layout) return QStringLiteral("--layout takes 800, 1024, 1280 or 1600");
  if (r.user.isEmpty()) return QStringLiteral("--user NAME is required");
  if (r.out.isEmpty()) return QStringLiteral("--out FILE.png is required");
  r.layout = *layout;
  return r;
}

int Render(CliContext& context, const RenderArgs& r) {
  auto fail = [&](const QString& message) {
    context.err << "render: " << message << "\n";
    return kFailure;
  };
  auto accounts = CliUserAccounts(r.install);
  if (!accounts) return fail(accounts.error().message);
  // The output path is checked before any user or database is read, so a refused target fails
  // first.
  const OutputFile target{r.out, accounts->paths().UsersFolder()};
  if (Status refused = CheckOutputFile(target); !refused) return fail(refused.error().message);
  auto found = CliFindUser(*accounts, r.user);
  if (!found) return fail(found.error().message);
  // From here on the name CliFindUser returned is used, not the typed one.
  const QString user = *found;
  const InstallPaths& paths = accounts->paths();
  auto db = CliReadDatabase(paths.UserDatabase(user));
  if (!db) return fail(db.error().message);

  // The drawing program's measure, with the font stand-ins it installed.
  const render::ViewSource source{**db, paths, user, ProgramClock().Today(), *context.fontMeasure};
  auto month = render::LoadStoredMonth(source, r.month, r.layout);
  if (!month) return fail(month.error().message);
  // The callback only writes a line on err with the same "render: " prefix as the other messages.
  month->picture.reportMissingPicture = [&](const QString& message) { context.err << "render: " << message << "\n"; };
  // This cache is local to this call and dropped when Render returns.
  render::PictureCache pictures;
  const QImage picture = render::RenderMonthView(month->model, month->skin, month->picture, pictures);
  // The PNG is encoded and written only after the whole picture is drawn.
  if (Status saved = WriteOutputFile(target, render::EncodeFastPng(picture)); !saved)
    return fail(saved.error().message);
  return 0;
}

int RunRender(CliContext& context) {
  auto parsed = ParseArgs(context.args);
  // A QString in the variant is a parse message and exits with the usage code; otherwise the
  // parsed arguments go on to Render.
  if (const QString* message = std::get_if<QString>(&parsed)) {
    context.err << "render: " << *message << "\n";
    return kUsageError;
  }
  return Render(context, std::get<RenderArgs>(parsed));
}

const CliCommandRegistration kRender{{"render", usage::kRender, RunRender}};

}  // namespace
}  // namespace brindale::cli
