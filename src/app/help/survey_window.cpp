/*
 * A waiting window for a survey that runs in the user's browser. The constructor records in the
 * database that the survey was offered and connects the completion object's Completed signal.
 * OpenSurvey starts the completion listener and opens the survey address; the caller shows the
 * window only if that succeeds. Completed records the survey as done once, emits SurveyDone and
 * closes the window shortly after. Closing from the frame before completion asks the user to
 * confirm.
 */
#include "app/help/survey_window.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/base/user_messages.h"
#include "core/survey/survey_completion.h"
#include "platform/shell.h"

namespace brindale::app {
namespace {

const QSize kWindowSize{717, 200};
constexpr int kWaitingPointSize = 16;
constexpr int kUnloadMs = 100;

}  // namespace

SurveyWindow::SurveyWindow(const WindowContext& context, const ProgramSettings& settings, storage::Database& db,
                           QWidget* parent)
    : SkinnedWindow(context, parent),
      settings_(settings),
      db_(db),
      completion_(std::make_unique<survey::SurveyCompletion>()) {
  setObjectName(QStringLiteral("frmSurvey"));
  SetCaption(SuiteCaption(QStringLiteral("Customer Survey")));
  KeepSize();
  waiting_ = new QLabel(
      QStringLiteral("The survey has opened in your web browser.\nThis window closes by itself when you finish it."),
      Body());
  waiting_->setObjectName(QStringLiteral("lblWaiting"));
  waiting_->setAlignment(Qt::AlignCenter);
  waiting_->setWordWrap(true);
  QFont large = TextFont();
  large.setPointSize(kWaitingPointSize);
  large.setBold(true);
  waiting_->setFont(large);
  waiting_->setStyleSheet(QStringLiteral("color: white;"));
  auto* column = new QVBoxLayout(Body());
  column->addWidget(waiting_);
  resize(kWindowSize);
  CentreOnScreen();
  connect(completion_.get(), &survey::SurveyCompletion::Completed, this, &SurveyWindow::Completed);
  // The survey is marked as offered as soon as the window is built, before OpenSurvey runs. A
  // failed write is reported, and the window carries on anyway.
  if (Status offered = survey::MarkSurveyOffered(db_); !offered) TellError(*this, offered.error());
}

SurveyWindow::~SurveyWindow() = default;

bool SurveyWindow::OpenSurvey() {
  platform::Shell* shell = context().services.shell;
  // The conditions short-circuit in order: if Listen fails, the shell is never used. Any of the
  // three failures leads to the same message and a false result.
  if (!completion_->Listen() || !shell || !shell->Open(completion_->SurveyAddress(settings_).toString())) {
    Tell(*this, {QStringLiteral("The survey could not be opened in your web browser."),
                 UserMessage::Icon::Warning,
                 QStringLiteral("Customer Survey"),
                 UserMessage::Buttons::Ok,
                 {}});
    return false;
  }
  return true;
}

void SurveyWindow::Completed() {
  // done_ makes repeated Completed signals harmless: the database write, SurveyDone and the close
  // each happen only once.
  if (done_) return;
  done_ = true;
  if (Status saved = survey::MarkSurveyDone(db_); !saved) TellError(*this, saved.error());
  emit SurveyDone();
  // The close is deferred by kUnloadMs on a timer bound to this window, so it is dropped if the
  // window is already gone.
  QTimer::singleShot(kUnloadMs, this, &QWidget::close);
}

void SurveyWindow::FrameCloseRequested() {
  // Once the survey is done, the frame closes the window without asking anything.
  if (!done_) {
    if (!AskYes(*this, YesNoQuestion(QStringLiteral("Are you sure you want to cancel submitting your survey?"),
                                     QStringLiteral("Cancel Survey?"), UserMessage::Icon::Question)))
      return;
    Tell(*this, {QStringLiteral("You can complete the survey at a later time by selecting Customer Survey from the "
                                "Help menu on Month View."),
                 UserMessage::Icon::Information,
                 QStringLiteral("FYI"),
                 UserMessage::Buttons::Ok,
                 {}});
  }
  close();
}

}  // namespace brindale::app
