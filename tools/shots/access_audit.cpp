#include "access_audit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "app/base/layout_tab_order.h"

namespace brindale::shots {
namespace {

using app::ReadsBefore;

bool NeedsName(const QWidget& widget) {
  if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
    return static_cast<const QAbstractButton&>(widget).text().isEmpty();
  return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
         qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
         qobject_cast<const QCalendarWidget*>(&widget);
}

// What a reader says for the control. Qt on Linux gives a combo box its
// current entry as its name and points to its label instead.
QString SpokenName(QWidget& widget) {
  if (!widget.accessibleName().isEmpty()) return widget.accessibleName();
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&widget);
  if (!seen) return {};
  if (qobject_cast<QComboBox*>(&widget)) {
    for (const auto& [label, relation] : seen->relations(QAccessible::Label))
      if (!label->text(QAccessible::Name).isEmpty()) return label->text(QAccessible::Name);
    return {};
  }
  return seen->text(QAccessible::Name);
}

QString Handle(const QWidget& widget) {
  const QString name = widget.objectName();
  return name.isEmpty() ? QStringLiteral("(unnamed %1)").arg(widget.metaObject()->className()) : name;
}

// The pop-up the stop lies in, or nullptr: a part of the window drawn over
// controls of the window (a date picker open over a form). A pop-up is read
// on its own, not against the controls it covers.
const QWidget* PopUpOf(const QWidget& stop, const QWidget& window, const QWidgetList& stops) {
  const QWidget* popUp = nullptr;
  for (const QWidget* up = &stop; up != &window && up->parentWidget(); up = up->parentWidget()) {
    const QObjectList& siblings = up->parentWidget()->children();
    const qsizetype drawnAt = siblings.indexOf(up);
    for (qsizetype i = 0; i < drawnAt; ++i) {  // the siblings drawn under it
      const auto* under = qobject_cast<const QWidget*>(siblings[i]);
      if (under && under->isVisible() && under->geometry().intersects(up->geometry()) &&
          std::any_of(stops.begin(), stops.end(), [under](QWidget* s) { return s == under || under->isAncestorOf(s); }))
        popUp = up;
    }
  }
  return popUp;
}

}  // namespace

QStringList AccessFaults(const QWidget& window) {
  QStringList faults;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != &window || widget->focusPolicy() == Qt::NoFocus ||
        app::WholeControl(widget, window) != widget || !NeedsName(*widget))
      continue;
    if (SpokenName(*widget).trimmed().isEmpty()) faults << QStringLiteral("%1 has no name to say").arg(Handle(*widget));
  }

  // Tab goes round the window: the chain may begin anywhere (on the
  // control the window opens on) as long as going round it reads in order.
  const QWidgetList stops = app::TabStopsOf(window);
  std::vector<QRect> places;
  std::vector<const QWidget*> popUps;
  for (QWidget* stop : stops) {
    places.emplace_back(stop->mapTo(&window, QPoint(0, 0)), stop->size());
    popUps.push_back(PopUpOf(*stop, window, stops));
  }
  const size_t count = places.size();
  QStringList best;
  for (size_t start = 0; start < std::max<size_t>(count, 1); ++start) {
    QStringList out;
    for (size_t l = 1; l < count; ++l)
      for (size_t e = 0; e < l; ++e) {
        const size_t later = (start + l) % count, earlier = (start + e) % count;
        if (popUps[earlier] == popUps[later] && ReadsBefore(places[later], places[earlier])) {
          out << QStringLiteral("Tab reaches %1 after %2, which reads after it")
                     .arg(Handle(*stops[qsizetype(later)]), Handle(*stops[qsizetype(earlier)]));
          break;
        }
      }
    if (start == 0 || out.size() < best.size()) best = out;
    if (best.isEmpty()) break;
  }
  faults << best;
  return faults;
}

}  // namespace brindale::shots
