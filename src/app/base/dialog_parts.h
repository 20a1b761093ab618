#pragma once
// Pieces the small windows share: their labels, check boxes and the row of
// an accepting button beside "Cancel".
#include <QString>

#include "app/base/skinned_window.h"

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;

namespace brindale::app {

// A label in the window's body in the skin's text colour and window font.
QLabel* MakeLabel(SkinnedWindow& window, const QString& text, const QString& objectName = {});
// A check box in the body, its text styled as the window's labels.
QCheckBox* MakeCheckBox(SkinnedWindow& window, const QString& text, const QString& objectName);

// The outline (object name "outline") around a form's controls, in the skin's FrameColor.
QFrame* MakeOutline(SkinnedWindow& window);

struct ButtonRow {
  QHBoxLayout* row = nullptr;  // right-aligned, for the window's layout
  moviebutton::MovieButton* accept = nullptr;
};
// `accept` and "Cancel" (cmdCancel), which closes the window.
ButtonRow MakeButtonRow(SkinnedWindow& window, moviebutton::MovieButton* accept);

// The row of a button made like SkinnedWindow::MakeButton beside "Cancel".
template <typename Receiver, typename Slot>
ButtonRow MakeButtonRow(SkinnedWindow& window, const QString& acceptCaption, const QString& acceptName,
                        Receiver* receiver, Slot slot) {
  return MakeButtonRow(window, window.MakeButton(acceptCaption, acceptName, receiver, slot));
}

}  // namespace brindale::app
