/*
 * Runs the update check window. The constructor builds a large status label, a hidden Close button
 * and a hidden offer panel, and connects the check's Answered signal. Check starts the check and
 * shows the window modally only for the user's check. Answered turns each answer into a status;
 * for Newer it shows the offer panel and the window, even for the quiet check. "Update Now!" asks
 * first, begins the update and closes the window, and closeEvent then runs endProgram.
 */
#include "app/update/update_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/update/update_start.h"
#include "core/util/clock.h"
#include "platform/connectivity.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kWindowWidth = 440;
constexpr int kCheckingHeight = 170;
constexpr int kOfferHeight = 260;  // the Part's 3900 twips
constexpr int kStatusPointSize = 13;

using update::UpdateAnswer;

const QString kExplanation = QStringLiteral(
    "The Update Process requires Brindale to be closed.  If you choose to update now any unsaved changes will be "
    "lost.  If you have unsaved items, close this form, save them, and then check for updates again.  Otherwise Click "
    "Update Now if you are ready to proceed.");

}  // namespace

// A QTextDocument converts the HTML, and the result is passed to the check as its page converter.
QString PageTextOf(const QByteArray& html) {
  QTextDocument document;
  document.setHtml(QString::fromUtf8(html));
  return document.toPlainText();
}

UpdateWindow::UpdateWindow(const WindowContext& context, const ProgramSettings& settings, bool showResults,
                           std::function<void()> endProgram, update::UpdateLimits limits, QWidget* parent)
    : SkinnedWindow(context, parent),
      settings_(settings),
      showResults_(showResults),
      endProgram_(std::move(endProgram)),
      check_(update::UpdatePageUrl(settings), PageTextOf, limits) {
  setObjectName(QStringLiteral("frmUpdate"));
  SetCaption(QStringLiteral("Update Brindale™"));
  KeepSize();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  connect(&check_, &update::UpdateCheck::Answered, this, &UpdateWindow::Answered);

  status_ = MakeLabel(*this, {}, QStringLiteral("lblStatus"));
  status_->setAlignment(Qt::AlignCenter);
  status_->setWordWrap(true);
  QFont large = status_->font();
  large.setPointSize(kStatusPointSize);
  large.setBold(true);
  status_->setFont(large);
  close_ = MakeButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, &SkinnedWindow::CloseSoon);
  // The Close button stays hidden until ShowStatus asks for it.
  close_->hide();

  panel_ = new QWidget(Body());
  panel_->setObjectName(QStringLiteral("fmeUpdate"));
  panel_->setAutoFillBackground(true);
  QPalette palette = panel_->palette();
  palette.setColor(QPalette::Window, render::SkinColor(skin().FrameColor));
  panel_->setPalette(palette);
  auto* explanation = new QLabel(kExplanation, panel_);
  explanation->setWordWrap(true);
  explanation->setFont(TextFont());
  QPalette textPalette = explanation->palette();
  textPalette.setColor(QPalette::WindowText, render::SkinColor(skin().FrameTextColor));
  explanation->setPalette(textPalette);
  auto* updateNow =
      MakeButton(QStringLiteral("Update Now!"), QStringLiteral("cmdUpdate"), this, &UpdateWindow::UpdateNowClicked);
  auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &SkinnedWindow::CloseSoon);
  auto* panelButtons = new QHBoxLayout;
  panelButtons->addStretch(1);
  panelButtons->addWidget(updateNow);
  panelButtons->addWidget(cancel);
  auto* panelColumn = new QVBoxLayout(panel_);
  panelColumn->addWidget(explanation);
  panelColumn->addLayout(panelButtons);
  // The panel stays hidden until a newer version is found, and UpdateOffered reads that hidden
  // state.
  panel_->hide();

  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch(1);
  closeRow->addWidget(close_);
  closeRow->addStretch(1);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(status_, 1);
  column->addWidget(panel_);
  column->addLayout(closeRow);
  resize(kWindowWidth, kCheckingHeight);
}

QString UpdateWindow::Status() const { return status_->text(); }

bool UpdateWindow::UpdateOffered() const { return !panel_->isHidden(); }

void UpdateWindow::Check() {
  const platform::Connectivity* connectivity = context().services.connectivity;
  // Without a connectivity service the program is treated as online. When it is offline, no
  // "Checking" text is shown.
  const bool connected = !connectivity || connectivity->Connection().online;
  if (connected) ShowStatus(QStringLiteral("Checking for updates..."), false);
  check_.Start(connected);
  // The quiet check returns at once and stays hidden. The user's check is centred and shown
  // modally unless it is already visible.
  if (!showResults_ || isVisible()) return;
  CentreOnScreen();
  ShowModal();
}

void UpdateWindow::Answered(UpdateAnswer answer) {
  switch (answer) {
    case UpdateAnswer::NoConnection:
      ShowStatus(QStringLiteral("No Internet Connection Present!\nPlease connect and try again!"), true);
      break;
    case UpdateAnswer::SiteUnreachable:
      ShowStatus(QStringLiteral("The update site could not be contacted at this time!"), true);
      break;
    case UpdateAnswer::SiteError:
      ShowStatus(QStringLiteral("Error contacting update site..."), true);
      break;
    case UpdateAnswer::Current:
      ShowStatus(QStringLiteral("You have the latest version of Brindale!"), true);
      break;
    case UpdateAnswer::Newer:
      ShowStatus(QStringLiteral("There is a newer version of Brindale available!"), false);
      panel_->show();
      resize(kWindowWidth, kOfferHeight);
      CentreOnScreen();
      show();
      raise();
      return;
  }
  // The quiet check closes itself on every answer except Newer, which returned early to keep the
  // window open.
  if (!showResults_) CloseSoon();
}

void UpdateWindow::ShowStatus(const QString& text, bool closeButton) {
  status_->setText(text);
  // The Close button appears only when it is asked for and this is the user's check.
  close_->setVisible(closeButton && showResults_);
}

void UpdateWindow::UpdateNowClicked() {
  if (!AskYes(*this, update::UpdateNowQuestion())) return;
  // The flag is set before the update begins and before the window closes, so closeEvent ends the
  // program. The result of BeginUpdate is ignored.
  exitAfterClose_ = true;
  (void)update::BeginUpdate(context().paths, settings_, *context().services.shell, ProgramClock().Now());
  CloseSoon();
}

void UpdateWindow::closeEvent(QCloseEvent* event) {
  // The check is stopped on every close, whatever the answer.
  check_.Stop();
  SkinnedWindow::closeEvent(event);
  // The program ends only if the close was accepted and came after "Update Now!".
  if (event->isAccepted() && exitAfterClose_ && endProgram_) endProgram_();
}

}  // namespace brindale::app
