#pragma once
// The File menu's session commands: logging out, ending the program and
// synchronizing the clock now, routed like every other request.
namespace brindale::app {

class ViewRequestRoutes;

void AddSessionRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
