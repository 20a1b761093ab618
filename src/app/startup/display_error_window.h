#pragma once
// What the resolution and DPI windows share: a message, advice lines,
// three buttons (Print, the change button, Exit) in the built-in look and
// colour, since they may open before any skin is read. The change button
// opens the desktop's display settings; Print prints the window as shown.
#include "app/base/skinned_window.h"
#include "app/startup/display_settings.h"

class QLabel;

namespace brindale::app {

class WindowPrinter;

class DisplayErrorWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  QString Message1() const;
  QString Message2() const;
  moviebutton::MovieButton* PrintButton() const { return print_; }
  moviebutton::MovieButton* ChangeButton() const { return change_; }
  moviebutton::MovieButton* ExitButton() const { return exit_; }
  // True once the change button or Exit was chosen (not the frame's close).
  bool ClosedByButton() const { return closedByButton_; }
  // How the display settings program is looked for.
  void SetProgramFinder(ProgramFinder find) { findProgram_ = std::move(find); }

 protected:
  DisplayErrorWindow(const WindowContext& context, WindowPrinter& printer, const QString& changeCaption,
                     QWidget* parent);
  QLabel* Message1Label() const { return message1_; }
  QLabel* Message2Label() const { return message2_; }
  // A label of the window's text look, for a window's own texts; it goes
  // between the two messages.
  QLabel* AddMiddleLabel(const QString& name);

 private:
  void Print();
  void ChangeDisplay();
  void Exit();

  WindowPrinter& printer_;
  ProgramFinder findProgram_ = FindOnPath;
  bool closedByButton_ = false;
  QLabel* message1_ = nullptr;
  QLabel* message2_ = nullptr;
  moviebutton::MovieButton* print_ = nullptr;
  moviebutton::MovieButton* change_ = nullptr;
  moviebutton::MovieButton* exit_ = nullptr;
};

// Shows a text whose lines are broken by CR LF.
void SetLabelLines(QLabel& label, const QString& text);

}  // namespace brindale::app
