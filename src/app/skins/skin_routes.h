#pragma once
// The skin editor's route: "Edit Skin" in the month view and "Skin/Theme
// Manager" in the options window show it modally over the window that
// asked. What it applies is shown by the month view at once; pictures and
// fonts chosen without applying have the month drawn anew on its next
// activation; newly installed themes and pictures reach its lists.
namespace brindale::app {

class ViewRequestRoutes;

void AddSkinRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
