#pragma once
// TextPromptWindow: the program's one-line question, asked modally by
// AskForText. OK or Enter gives the typed text, Cancel, Escape or the
// frame's close button give empty text, even when something was typed.
#include "app/base/skinned_window.h"

class QLabel;
class QLineEdit;

namespace brindale::app {

class TextPromptWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  // `caption` becomes the frame caption (the window title drops "™").
  TextPromptWindow(const WindowContext& context, const QString& question, const QString& caption,
                   QWidget* parent = nullptr);

  // What the prompt answers once it has closed.
  QString Result() const { return result_; }

  QLabel* QuestionLabel() const { return question_; }
  QLineEdit* Input() const { return input_; }
  moviebutton::MovieButton* OkButton() const { return ok_; }
  moviebutton::MovieButton* CancelButton() const { return cancel_; }

 protected:
  void FrameCloseRequested() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Answer(const QString& result);
  void Cancel();

  QString result_;
  QLabel* question_ = nullptr;
  QLineEdit* input_ = nullptr;
  moviebutton::MovieButton* ok_ = nullptr;
  moviebutton::MovieButton* cancel_ = nullptr;
};

// Shows the prompt modally; the typed text, or empty when it was cancelled.
QString AskForText(const WindowContext& context, const QString& question, const QString& caption);

}  // namespace brindale::app
