#pragma once
// Where the views' requests for other windows go. Each family of windows
// adds its routes in its own file (an `Add...Routes(ViewRequestRoutes&)`
// function called from StandardRoutes()); the month, week and day views hand
// every request they do not carry out themselves to the table.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "core/monthview/month_view_host.h"

namespace brindale::app {

class MonthWindow;
class ProgramSession;

// What a route may use: the session (its user, database, context), the
// month view (it redraws on its next activation after MarkMonthChanged) and
// the window that asked, as the parent for what it opens.
struct RouteContext {
  ProgramSession& session;
  QPointer<MonthWindow> month;
  QWidget* from = nullptr;

  // A window saved or deleted something the month shows.
  void MarkMonthChanged() const;
};

using RequestRoute = std::function<void(const RouteContext&, const monthview::ViewRequest&)>;

class ViewRequestRoutes {
 public:
  void Add(monthview::Request what, RequestRoute route) { routes_[what] = std::move(route); }
  // False when nothing is routed for the request yet.
  bool Route(const RouteContext& context, const monthview::ViewRequest& request) const;

 private:
  std::map<monthview::Request, RequestRoute> routes_;
};

// Every route the program has.
ViewRequestRoutes StandardRoutes();

}  // namespace brindale::app
