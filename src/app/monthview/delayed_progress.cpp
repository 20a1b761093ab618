/*
 * Passes progress reports on to a window that is made only once the work has run for the delay;
 * until then only the status and percent are kept. Every report checks the delay, so the window
 * appears at the first report after it has passed and opens with the latest status and percent.
 */
#include "app/monthview/delayed_progress.h"

namespace brindale::app {

DelayedProgress::DelayedProgress(WindowMaker makeWindow, int delayMs)
    : makeWindow_(std::move(makeWindow)), delayMs_(delayMs) {}

void DelayedProgress::Open(const QString& status) {
  status_ = status;
  percent_ = 0;
  elapsed_.start();
  ShowWhenDue();
}

void DelayedProgress::SetStatus(const QString& status) {
  status_ = status;
  ShowWhenDue();
  if (window_) window_->SetStatus(status);
}

void DelayedProgress::SetPercent(double percent) {
  percent_ = percent;
  ShowWhenDue();
  if (window_) window_->SetPercent(percent);
}

void DelayedProgress::SetBarTwips(int twips) {
  ShowWhenDue();
  if (window_) window_->SetBarTwips(twips);
}

void DelayedProgress::Close() {
  if (window_) window_->Close();
  window_ = nullptr;
  // An invalid timer keeps ShowWhenDue from opening a window again until the next Open restarts
  // it.
  elapsed_.invalidate();
}

void DelayedProgress::ShowWhenDue() {
  if (window_ || !elapsed_.isValid() || elapsed_.elapsed() < delayMs_) return;
  window_ = makeWindow_();
  window_->Open(status_);
  window_->SetPercent(percent_);
}

}  // namespace brindale::app
