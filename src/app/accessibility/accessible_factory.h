#pragma once
// Hands Qt's accessibility the interfaces of the program's drawn controls
// (buttons, the frame's buttons, the month view's menus and calendar) and
// of its windows. Installed once; every SkinnedWindow asks for it.
namespace brindale::app::accessible {

void InstallAccessibility();

}  // namespace brindale::app::accessible
