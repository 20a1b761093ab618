#include "app/session/month_view_factory.h"

#include "app/monthview/month_window.h"
#include "app/session/program_session.h"

namespace brindale::app {

MonthViewFactory MonthWindowFactory() {
  return [](ProgramSession& session) -> SkinnedWindow* {
    auto* month = new MonthWindow(session.context(), session.skin(), session.session().CurrentUser(),
                                  session.session().database(), session.settings());
    QObject::connect(month, &MonthWindow::LogOutRequested, &session, &ProgramSession::LogOut);
    QObject::connect(month, &MonthWindow::ExitRequested, &session, &ProgramSession::ExitProgram);
    QObject::connect(month, &MonthWindow::Requested, &session, [&session](const monthview::ViewRequest& request) {
      if (request.what == monthview::Request::PasswordBook) session.OpenPasswordPrompt();
    });
    month->show();
    return month;
  };
}

}  // namespace brindale::app
