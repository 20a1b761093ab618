/*
 * Builds the desktop versions of the editor's file and colour dialogs. It turns the editor's
 * "title|patterns" filter into Qt's form and a chosen QColor into the 24-bit value the editor
 * keeps.
 */
#include "app/events/editor_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>

#include "render/colors.h"

namespace brindale::app {
namespace {

// Red sits in the low byte, so pure blue (0, 0, 255) gives 0xFF0000.
int ColourValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

QString QtFileFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(u'|');
  if (bar < 0) return filter;
  QString patterns = filter.mid(bar + 1);
  patterns.replace(u';', u' ');
  return filter.left(bar) + QStringLiteral(" (") + patterns + u')';
}

EditorDialogs DesktopEditorDialogs() {
  EditorDialogs dialogs;
  dialogs.openFile = [](QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), QtFileFilter(filter));
  };
  dialogs.chooseColor = [](QWidget* parent, int initial) -> std::optional<int> {
    const QColor chosen = QColorDialog::getColor(render::SkinColor(initial), parent);
    // QColorDialog returns an invalid colour when the user cancels.
    if (!chosen.isValid()) return std::nullopt;
    return ColourValue(chosen);
  };
  return dialogs;
}

}  // namespace brindale::app
