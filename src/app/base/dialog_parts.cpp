/*
 * Makes the small windows' shared controls, each a child of the window's Body() and coloured from
 * its skin; the caller puts them into its own layouts. MakeButtonRow places the given accept
 * button and a new "Cancel" after a stretch, so both sit at the right.
 */
#include "app/base/dialog_parts.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "app/base/skinned_window.h"
#include "controls/moviebutton/movie_button.h"
#include "render/colors.h"

namespace brindale::app {

QLabel* MakeLabel(SkinnedWindow& window, const QString& text, const QString& objectName) {
  auto* label = new QLabel(text, window.Body());
  label->setObjectName(objectName);
  window.StyleText(*label);
  return label;
}

QCheckBox* MakeCheckBox(SkinnedWindow& window, const QString& text, const QString& objectName) {
  auto* box = new QCheckBox(text, window.Body());
  box->setObjectName(objectName);
  box->setFont(window.TextFont());
  // A check box draws its text in the palette's WindowText, so only that role is changed and the
  // rest of the style's palette is kept.
  QPalette palette = box->palette();
  palette.setColor(QPalette::WindowText, render::SkinColor(window.skin().TextColor));
  box->setPalette(palette);
  return box;
}

QFrame* MakeOutline(SkinnedWindow& window) {
  auto* outline = new QFrame(window.Body());
  outline->setObjectName(QStringLiteral("outline"));
  // The #outline selector limits the border to this frame, so child widgets do not inherit it
  // through the style sheet.
  outline->setStyleSheet(QStringLiteral("#outline { border: 1px solid #%1; }")
                             .arg(render::ColorToHex(window.skin().FrameColor, window.skin().BackgroundColor)));
  return outline;
}

ButtonRow MakeButtonRow(SkinnedWindow& window, moviebutton::MovieButton* accept) {
  ButtonRow made;
  made.accept = accept;
  auto* cancel =
      window.MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), &window, &SkinnedWindow::CloseSoon);
  made.row = new QHBoxLayout;
  made.row->addStretch(1);
  made.row->addWidget(made.accept);
  made.row->addWidget(cancel);
  return made;
}

}  // namespace brindale::app
