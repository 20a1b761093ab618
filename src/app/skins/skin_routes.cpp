/*
 * Registers the skin editor's route. Opening it needs a month window, whose layout class, current
 * month and layout width seed the editor session, together with the user's paths and database. The
 * SkinWindow is shown modally and deletes itself on close. Its signals redraw the month view or
 * mark it changed, and newly installed themes reach its lists.
 */
#include "app/skins/skin_routes.h"

#include "app/monthview/month_window.h"
#include "app/monthview/work_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"
#include "app/skins/skin_window.h"
#include "core/skins/frequency_store.h"
#include "core/skins/new_themes_watch.h"
#include "core/storage/database.h"
#include "render/font_list.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

QStringList ProgramFonts() {
  // Falls back to the installed font names when the program's own list is empty.
  return render::ProgramFontList().isEmpty() ? render::InstalledFontNames() : render::ProgramFontList();
}

void OpenSkinEditor(const RouteContext& context, const ViewRequest&) {
  MonthWindow* month = context.month;
  // Without a month window nothing opens.
  if (!month) return;
  ProgramSession& session = context.session;
  const skins::LayoutClass layout = month->Presenter().LayoutClass();
  const skins::SkinLocations where{session.context().paths.Root(), session.session().CurrentUser()};
  std::shared_ptr<storage::Database> db = session.session().database();
  skins::SkinEditorSetup editor{
      skins::MakeSkinSession(where, session.skin(), month->CurrentMonthDate(), skins::LayoutFor(layout).layoutWidth,
                             session.session().settings()),
      [db] { return skins::RemoveViewBackgrounds(*db); }};
  auto* window = new SkinWindow(session.context(), {std::move(editor), session.settings(), layout, ProgramFonts()},
                                context.from ? context.from : context.Owner());
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Guarded pointer: if the month window is gone when the skin changes, the handler does nothing.
  const QPointer<MonthWindow> shown = context.month;
  QObject::connect(window, &SkinWindow::SkinChanged, window, [shown] {
    if (!shown) return;
    // The month is shown again with the new skin, so the pending refresh flag is cleared.
    shown->ChangeMonth(shown->CurrentMonthDate());
    shown->SetNeedsRefreshed(false);
  });
  QObject::connect(window, &SkinWindow::MonthChanged, window, [context] { context.MarkMonthChanged(); });
  QObject::connect(&month->Work().NewThemes(), &skins::NewThemesWatch::newThemesInstalled, window,
                   &SkinWindow::NewFilesInstalled);
  window->ShowModal();
}

}  // namespace

void AddSkinRoutes(ViewRequestRoutes& routes) { routes.Add(Request::SkinEditor, OpenSkinEditor); }

}  // namespace brindale::app
