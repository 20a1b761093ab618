#pragma once
// The update window: asks the product site whether a newer version exists
// and, when one does, offers "Update Now!", which opens the update page in
// the user's browser, leaves the update marker and ends the program. The
// user's check shows every answer; the quiet check at start-up stays hidden
// unless a newer version exists.
#include <functional>

#include "app/base/skinned_window.h"
#include "core/update/update_check.h"

class QLabel;

namespace brindale {
class ProgramSettings;
}
namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

// The page's HTML as plain text, the way a browser shows it.
QString PageTextOf(const QByteArray& html);

class UpdateWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // `endProgram` runs when the window closes after "Update Now!".
  UpdateWindow(const WindowContext& context, const ProgramSettings& settings, bool showResults,
               std::function<void()> endProgram, update::UpdateLimits limits = {}, QWidget* parent = nullptr);

  // Starts the check. The user's check shows the window modally and
  // returns when it has closed; the quiet check returns at once.
  void Check();
  QString Status() const;
  bool UpdateOffered() const;
  // Shows what the site answered (the check's own way in).
  void Answered(update::UpdateAnswer answer);

 private:
  void ShowStatus(const QString& text, bool closeButton);
  void UpdateNowClicked();
  void closeEvent(QCloseEvent* event) override;

  const ProgramSettings& settings_;
  const bool showResults_;
  std::function<void()> endProgram_;
  update::UpdateCheck check_;
  bool exitAfterClose_ = false;
  QLabel* status_ = nullptr;
  QWidget* panel_ = nullptr;
  moviebutton::MovieButton* close_ = nullptr;
};

}  // namespace brindale::app
