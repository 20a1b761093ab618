#pragma once
// Pieces the small windows share: their labels, check boxes and the row of
// an accepting button beside "Cancel".
#include <QString>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;

namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

class SkinnedWindow;

// A label in the window's body in the skin's text colour and window font.
QLabel* MakeLabel(SkinnedWindow& window, const QString& text, const QString& objectName = {});
// A check box in the body, its text styled as the window's labels.
QCheckBox* MakeCheckBox(SkinnedWindow& window, const QString& text, const QString& objectName);

// The outline `Shape1` around a form's controls, in the skin's FrameColor.
QFrame* MakeOutline(SkinnedWindow& window);

struct ButtonRow {
  QHBoxLayout* row = nullptr;  // right-aligned, for the window's layout
  moviebutton::MovieButton* accept = nullptr;
};
// `acceptCaption` (named `acceptName`) and "Cancel" (cmdCancel), which
// closes the window.
ButtonRow MakeButtonRow(SkinnedWindow& window, const QString& acceptCaption, const QString& acceptName);

}  // namespace brindale::app
