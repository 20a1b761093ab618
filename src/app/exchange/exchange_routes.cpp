/*
 * Registers the month view's exchange request. Each request builds an event manager on the stack,
 * shows it modally and lets it go when the function returns.
 */
#include "app/exchange/exchange_routes.h"

#include "app/exchange/exchange_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"
#include "core/settings/product_site.h"
#include "platform/linux/xdg_mail_hand_over.h"

namespace brindale::app {
namespace {

void OpenExchange(const RouteContext& context, const monthview::ViewRequest&) {
  ProgramSession& session = context.session;
  // Static, so one mail hand-over object is made on first use and serves every later opening.
  static platform::XdgMailHandOver mail;
  ExchangeWindow manager(session.context(), *session.session().database(),
                         ProductSitePage(session.settings(), QStringLiteral("/")), mail);
  // The lambda holds context by reference, and the connection lasts only as long as the local
  // manager.
  QObject::connect(&manager, &ExchangeWindow::EventsChanged, [&context] { context.MarkMonthChanged(); });
  manager.ShowModal();
}

}  // namespace

void AddExchangeRoutes(ViewRequestRoutes& routes) { routes.Add(monthview::Request::Exchange, OpenExchange); }

}  // namespace brindale::app
