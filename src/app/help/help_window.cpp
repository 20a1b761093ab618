/*
 * A small modal menu window with buttons for the update check, the About window and Close, plus an
 * F1 key that opens the manual. The first two buttons only emit Requested with a view request; the
 * route that made the window connects that signal to the route table, which opens the matching
 * window. The layout is a single centred column sized to a fixed width.
 */
#include "app/help/help_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "controls/moviebutton/movie_button.h"
#include "platform/shell.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 12;
constexpr int kWindowWidth = 380;

}  // namespace

HelpWindow::HelpWindow(const WindowContext& context, QWidget* parent) : SkinnedWindow(context, parent) {
  setObjectName(QStringLiteral("frmHelpMenu"));
  SetCaption(SuiteCaption(QStringLiteral("Help Menu")));
  KeepSize();
  auto* updates = MakeButton(QStringLiteral("Check for Updates"), QStringLiteral("cmdUpdates"), this,
                             [this] { emit Requested({monthview::Request::CheckForUpdates}); });
  auto* about = MakeButton(QStringLiteral("About Brindale™"), QStringLiteral("cmdAbout"), this,
                           [this] { emit Requested({monthview::Request::About}); });
  auto* close = MakeButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, &SkinnedWindow::CloseSoon);
  QLabel* f1 =
      MakeLabel(*this, QStringLiteral("You may press F1 for program help at any time."), QStringLiteral("lblHelpKey"));
  f1->setAlignment(Qt::AlignCenter);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  // The static casts give the initializer list one element type. Both buttons are centred across
  // the column.
  for (QWidget* widget : {static_cast<QWidget*>(updates), static_cast<QWidget*>(about)})
    column->addWidget(widget, 0, Qt::AlignHCenter);
  column->addWidget(f1);
  column->addWidget(close, 0, Qt::AlignHCenter);
  // The window width is fixed at kWindowWidth, and the height follows the body's layout.
  SizeToBody(kWindowWidth);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Every key other than F1 goes to the base class unchanged.
  if (event->key() != Qt::Key_F1) return SkinnedWindow::keyPressEvent(event);
  // Without a shell service, F1 opens nothing but is still accepted below, so it never reaches the
  // parent.
  if (platform::Shell* shell = context().services.shell) shell->Open(context().paths.Manual());
  event->accept();
}

}  // namespace brindale::app
