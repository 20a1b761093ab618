#pragma once
// How every window shows what its save came to, so no window writes its
// own "put the texts back, tell the refusal, focus the box, else close".
#include <QMap>
#include <QString>

#include "core/util/save_outcome.h"

class QWidget;

namespace brindale::app {

class SkinnedWindow;

// A form's boxes by the field names its saves use: line edits and plain
// text edits.
using FormBoxes = QMap<QString, QWidget*>;

// Puts the outcome's texts into their boxes (a line edit never cuts one);
// a refusal is told over the window and its box takes the focus, whole
// text selected where the outcome asks; a save starts the window closing
// unless it is to stay open (a save before another step).
// True when it was saved.
enum class AfterSave { Close, StayOpen };
bool ApplySaveOutcome(SkinnedWindow& window, const SaveOutcome& outcome, const FormBoxes& boxes,
                      AfterSave after = AfterSave::Close);

}  // namespace brindale::app
