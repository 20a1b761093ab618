#pragma once
// The customer survey: the survey page opens in the user's own browser and
// this window waits until the page's "close" link comes back to it (or the
// user gives up). Done, the Help! menu no longer offers the survey.
#include <memory>

#include "app/base/skinned_window.h"

class QLabel;

namespace brindale {
class ProgramSettings;
}
namespace brindale::storage {
class Database;
}
namespace brindale::survey {
class SurveyCompletion;
}

namespace brindale::app {

class SurveyWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  SurveyWindow(const WindowContext& context, const ProgramSettings& settings, storage::Database& db,
               QWidget* parent = nullptr);
  ~SurveyWindow() override;

  // Opens the survey in the browser; false (the user was told) when it
  // cannot be done.
  bool OpenSurvey();
  const survey::SurveyCompletion& Completion() const { return *completion_; }
  bool Done() const { return done_; }

 signals:
  void SurveyDone();

 protected:
  void FrameCloseRequested() override;

 private:
  void Completed();

  const ProgramSettings& settings_;
  storage::Database& db_;
  std::unique_ptr<survey::SurveyCompletion> completion_;
  QLabel* waiting_ = nullptr;
  bool done_ = false;
};

}  // namespace brindale::app
