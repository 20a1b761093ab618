/*
 * Shows today's note from the presenter, with a heading, a "show" checkbox and a Close button.
 * Load asks the presenter for today's note; when there is none, it finishes at once without ever
 * showing the window. Finish runs once, whether it is reached from Load or from the Closed signal.
 * It passes the checkbox state to the presenter, reports a failed save, opens the month view, and
 * opens the manual when the presenter asks for it.
 */
#include "app/history/today_in_history_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "platform/shell.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr QSize kNoteSize(380, 150);
}  // namespace

TodayInHistoryWindow::TodayInHistoryWindow(const WindowContext& context, storage::RecordSet& settings,
                                           const QString& notesFile, std::function<void()> loadMonthView)
    : SkinnedWindow(context), presenter_(settings, notesFile), loadMonthView_(std::move(loadMonthView)) {
  SetCaption(history::WindowCaption());
  KeepSize();
  heading_ = new QLabel(Body());
  heading_->setObjectName(QStringLiteral("lblDate"));
  StyleHeading(*heading_);
  heading_->setContentsMargins(6, 3, 6, 3);
  note_ = new QTextBrowser(Body());
  note_->setObjectName(QStringLiteral("txtDat"));
  note_->setMinimumSize(kNoteSize);
  // The note is the window's reason to be: a size up from its other texts.
  QFont noteFont = TextFont();
  noteFont.setPointSize(noteFont.pointSize() + 2);
  note_->setFont(noteFont);
  show_ = MakeCheckBox(*this, history::kShowCheckCaption, QStringLiteral("chkShow"));
  // The box starts checked, so closing without touching it passes true to the presenter's Close.
  show_->setChecked(true);
  auto* close = MakeButton(history::kCloseCaption, QStringLiteral("cmdClose"), this, &SkinnedWindow::CloseSoon);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(heading_);
  column->addWidget(note_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(show_);
  bottom->addStretch(1);
  bottom->addWidget(close);
  column->addLayout(bottom);
  SizeToBody();
  // Every way of closing, whether the Close button through CloseSoon or the frame, ends in Finish.
  connect(this, &SkinnedWindow::Closed, this, &TodayInHistoryWindow::Finish);
}

bool TodayInHistoryWindow::Load() {
  const auto note = presenter_.Load();
  if (!note) {
    // With no note, the window is never shown, yet Finish still records the day and opens the
    // month view; the caller gets false.
    Finish();
    return false;
  }
  heading_->setText(note->heading);
  note_->setPlainText(note->text);
  show();
  return true;
}

void TodayInHistoryWindow::Finish() {
  // Finish can be reached both from Load and from Closed. The guard keeps the presenter's Close
  // and loadMonthView from running twice.
  if (finished_) return;
  finished_ = true;
  const auto closed = presenter_.Close(show_->isChecked());
  // The month view opens all the same; the note may come again tomorrow.
  if (!closed.saved)
    TellError(*this, closed.saved.error(), UserMessage::Icon::Warning, QStringLiteral("Today in History"));
  if (loadMonthView_) loadMonthView_();
  // The manual opens only when the presenter's result asks for it and a shell service exists.
  if (closed.openHelp && context().services.shell) context().services.shell->Open(context().paths.Manual());
}

}  // namespace brindale::app
