#pragma once
// The month view's "Import/Export" opens the event manager, modal; an
// import marks the month to be built again.
namespace brindale::app {

class ViewRequestRoutes;

void AddExchangeRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
