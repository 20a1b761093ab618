#include "app/base/text_rows_view.h"

#include <QAbstractItemView>

#include "core/util/text_rows.h"

namespace brindale::app {

// The view's own model: a view may show the rows through a proxy.
void ShowPick(QAbstractItemView& view, const TextRows& rows) {
  view.setCurrentIndex(view.model()->index(rows.picked(), 0));
}

}  // namespace brindale::app
