/*
 * Shows the popup blocker's window: a heading, an explanation and one check box for starting it
 * with the computer. The box starts from the stored option that OpenWindbreakOption reads from
 * setup_. "Save & Close" writes it back through SaveWindbreakOption with the same setup.
 */
#include "app/options/windbreak_options_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kWindowWidth = 420;

const QString kInformation = QStringLiteral(
    "Windbreaker™ blocks Internet popup windows in Internet Explorer 4.0 and up.  You can configure the options for "
    "Windbreaker™ by right clicking on the smiley face icon in your system tray when Windbreaker™ is enabled.  Use the "
    "check box below to determine if Windbreaker™ will automatically run when your computer starts up.");

}  // namespace

WindbreakOptionsWindow::WindbreakOptionsWindow(const WindowContext& context, options::OptionsSetup setup,
                                               QWidget* parent)
    : SkinnedWindow(context, parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("frmWindbreak"));
  SetCaption(SuiteCaption(QStringLiteral("Windbreaker™")));
  KeepSize();
  auto* heading = new QLabel(QStringLiteral("Windbreaker™"), Body());
  heading->setObjectName(QStringLiteral("lblHeading"));
  StyleHeading(*heading);
  QLabel* information = MakeLabel(*this, kInformation, QStringLiteral("lblInfo"));
  information->setWordWrap(true);
  enabled_ = MakeCheckBox(*this, QStringLiteral("Enable Windbreaker™ on My Computer"), QStringLiteral("chkWindbreak"));
  // The check box shows the stored value, so saving without a change writes the same value back.
  enabled_->setChecked(options::OpenWindbreakOption(setup_));
  auto* save =
      MakeButton(QStringLiteral("Save & Close"), QStringLiteral("cmdSave"), this, &WindbreakOptionsWindow::SaveClicked);
  auto* row = new QHBoxLayout;
  // The stretch pushes the single button to the right edge.
  row->addStretch(1);
  row->addWidget(save);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(heading);
  column->addWidget(information);
  column->addWidget(enabled_);
  column->addLayout(row);
  // SizeToBody runs last, once every widget is in the column.
  SizeToBody(kWindowWidth);
}

void WindbreakOptionsWindow::SaveClicked() {
  // Saving returns a list of problems; an empty list means it was stored.
  const QStringList problems = options::SaveWindbreakOption(setup_, enabled_->isChecked());
  // Each problem is named to the user in one message.
  if (!problems.isEmpty()) Tell(*this, options::NotSavedMessage(problems));
  // The window closes even after a failed save, so the user is not kept here to retry.
  CloseSoon();
}

}  // namespace brindale::app
