/*
 * Makes the word-wrapped, plain-text labels that start-up check windows place in their body,
 * styled with the window's text look.
 */
#include "app/startup/check_window_look.h"

#include <QLabel>

#include "app/base/skinned_window.h"

namespace brindale::app {

QLabel* MakeCheckLabel(SkinnedWindow& window, const QString& objectName) {
  auto* label = new QLabel(window.Body());
  label->setObjectName(objectName);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  window.StyleText(*label);
  return label;
}

}  // namespace brindale::app
