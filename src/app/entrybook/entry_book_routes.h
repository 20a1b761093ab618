#pragma once
// The address book's and the password book's routes: "Address Book" and a
// birthday's "Open Contact" bring the one address book to the front (at the
// contact); Vaultrix opens the password book once the user's password has
// been given again. Changes to contacts redraw the month's birthdays.
namespace brindale::app {

class ViewRequestRoutes;

void AddEntryBookRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
