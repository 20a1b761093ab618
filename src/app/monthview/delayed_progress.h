#pragma once
// Progress of work that is often quick: the progress window opens only once
// the work has run for a noticeable time, so a month composed in a few
// milliseconds does not flash a window over the month view.
#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "render/progress.h"

namespace brindale::app {

class DelayedProgress final : public render::ProgressReporter {
 public:
  // Makes (and owns) the window the progress goes to once it is due.
  using WindowMaker = std::function<render::ProgressReporter*()>;
  static constexpr int kDefaultDelayMs = 250;

  explicit DelayedProgress(WindowMaker makeWindow, int delayMs = kDefaultDelayMs);

  void Open(const QString& status) override;
  void SetStatus(const QString& status) override;
  void SetPercent(double percent) override;
  void SetBarTwips(int twips) override;
  void Close() override;

  bool Shown() const { return window_ != nullptr; }

 private:
  // Opens the window with what was reported so far once the delay is over.
  void ShowWhenDue();

  WindowMaker makeWindow_;
  int delayMs_;
  QElapsedTimer elapsed_;
  QString status_;
  double percent_ = 0;
  render::ProgressReporter* window_ = nullptr;
};

}  // namespace brindale::app
