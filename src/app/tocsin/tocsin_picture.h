#pragma once
// The alarm clock's tray icon: a bell-topped clock face, drawn so it looks
// right at any size the desktop asks for.
#include <QIcon>

namespace brindale::app {

QIcon TocsinIcon();

}  // namespace brindale::app
