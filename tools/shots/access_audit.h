#pragma once
// What a screen reader or a keyboard user would trip over in a shown
// window: a field, list or box without a name to say, and a Tab order that
// jumps against the way the window reads as it goes round the window. One line per fault, naming the
// controls by their object names.
#include <QStringList>

class QWidget;

namespace brindale::shots {

QStringList AccessFaults(const QWidget& window);

}  // namespace brindale::shots
