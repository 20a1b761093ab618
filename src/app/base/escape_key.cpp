/*
 * The mark is a dynamic property, and a window that was never marked reads false and so closes on
 * Escape.
 */
#include "app/base/escape_key.h"

#include <QVariant>
#include <QWidget>

namespace brindale::app {
namespace {

constexpr char kKeepsOpenOnEscape[] = "keepsOpenOnEscape";

}  // namespace

void KeepOpenOnEscape(QWidget& window) { window.setProperty(kKeepsOpenOnEscape, true); }

bool ClosesOnEscape(const QWidget& window) { return !window.property(kKeepsOpenOnEscape).toBool(); }

}  // namespace brindale::app
