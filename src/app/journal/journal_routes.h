#pragma once
// The journal's routes: "Journal Manager" and a day's journal mark open the
// one manager (filled for that day), "Journal Entry" an editor for the day.
// Every editor is a window of its own; what they save or delete marks the
// month view to be built again and fills the manager anew when it is open.
namespace brindale::app {

class ViewRequestRoutes;

void AddJournalRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
