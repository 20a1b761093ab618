#pragma once
// The two desktop dialogs the event editor opens: a file to take as an
// icon and a colour. Tests and the gallery hand in their own answers.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace brindale::app {

struct EditorDialogs {
  // The chosen file's full path; empty when cancelled. `filter` is written
  // "title|*.a;*.b".
  std::function<QString(QWidget* parent, const QString& filter)> openFile;
  // The chosen colour (24-bit, red low); nothing when cancelled.
  std::function<std::optional<int>(QWidget* parent, int initial)> chooseColor;
};

// QFileDialog and QColorDialog.
EditorDialogs DesktopEditorDialogs();

// "Image Files|*.jpg;*.png" -> "Image Files (*.jpg *.png)".
QString QtFileFilter(const QString& filter);

}  // namespace brindale::app
