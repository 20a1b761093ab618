#pragma once
// The mileage calculator's route: "Mileage Calculator" opens the one
// calculator filled with every trip; Add New and Edit open trip editors of
// their own, Lookup and the editors' "Use Mileage Lookup" the distance
// lookup on the session's reference database.
namespace brindale::app {

class ViewRequestRoutes;

void AddMileageRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
