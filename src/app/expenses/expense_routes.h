#pragma once
// The expense tracker's route: "Expense Tracker" opens the one tracker
// filled with every expense; its Add New and Edit open entry windows of
// their own, whose saves fill the tracker with every expense again.
namespace brindale::app {

class ViewRequestRoutes;

void AddExpenseRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
