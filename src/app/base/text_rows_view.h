#pragma once
// A list view over one of core's TextRows: the view's current row is where
// core's pick is, never the other way round.
class QAbstractItemView;

namespace brindale {
class TextRows;
}

namespace brindale::app {

// Moves the view's current row to the pick of `rows` (none: no current row).
void ShowPick(QAbstractItemView& view, const TextRows& rows);

}  // namespace brindale::app
