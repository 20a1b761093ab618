#pragma once
// What the user's manual owes the windows: every window class (a class that
// derives from SkinnedWindow, directly or not, and that no other window
// derives from) has a section whose heading names it in its data-window
// attribute ("data-window=\"AlarmManagerWindow\""; several classes one
// section shows are named with spaces between), the section has an id, and
// the contents page links to it.
#include <QString>
#include <QStringList>

namespace brindale::test {

// One line per fault, the class named first: a window without a section, a
// section without an id or missing from the contents, a section that names
// a class that is no window. `sources` is the folder of the window classes
// (src/app), `manual` the folder of the pages; `contents` the contents
// page's file name.
QStringList ManualSectionFaults(const QString& sources, const QString& manual, const QString& contents);

// One line per picture that is not shown as the manual shows pictures: an
// <img> outside a <figure>, without alt text, or a figure without a caption.
QStringList ManualFigureFaults(const QString& manual);

}  // namespace brindale::test
