#pragma once
// The area code finder's route: "Area Code Finder" opens the map; a
// state's area shows its information and the globe the other countries,
// both modally over the map.
namespace brindale::app {

class ViewRequestRoutes;

void AddAreaCodeRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
