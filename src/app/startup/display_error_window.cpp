/*
 * Builds the shared resolution and DPI window: two message labels in the check look, the first
 * bold, over a row of Print, change and Exit buttons. Subclasses fill the labels through the
 * protected accessors and can slot extra labels between the two messages. Print prints a grab of
 * the window, the change button starts the desktop's display settings and then exits, and only
 * those two buttons set the flag that tells a button close from a frame close.
 */
#include "app/startup/display_error_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/base/window_printer.h"
#include "app/startup/check_window_look.h"
#include "app/startup/check_window_texts.h"
#include "controls/moviebutton/movie_button.h"

namespace brindale::app {

// QLabel breaks lines on LF only, so each CR LF pair becomes one LF; a copy is changed, since
// replace works in place. A lone CR is left as it is.
void SetLabelLines(QLabel& label, const QString& text) {
  label.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

DisplayErrorWindow::DisplayErrorWindow(const WindowContext& context, WindowPrinter& printer,
                                       const QString& changeCaption, QWidget* parent)
    : SkinnedWindow(context, parent), printer_(printer) {
  // The check colour and built-in button look are used because this window can open before any
  // skin has been read.
  SetBackColor(kCheckWindowBackColor);
  SetCaption(DisplayErrorCaption());
  KeepSize();

  // The object names give each label and button a fixed name that can be looked up.
  message1_ = MakeCheckLabel(*this, QStringLiteral("lblMessage1"));
  QFont bold = message1_->font();
  bold.setBold(true);
  message1_->setFont(bold);
  message2_ = MakeCheckLabel(*this, QStringLiteral("lblMessage2"));
  print_ = MakeButton(QStringLiteral("Print"), QStringLiteral("cmdPrint"), this, &DisplayErrorWindow::Print,
                      ButtonLook::BuiltIn);
  change_ = MakeButton(changeCaption, QStringLiteral("cmdChangeRes"), this, &DisplayErrorWindow::ChangeDisplay,
                       ButtonLook::BuiltIn);
  exit_ = MakeButton(QStringLiteral("Exit"), QStringLiteral("cmdExit"), this, &DisplayErrorWindow::Exit,
                     ButtonLook::BuiltIn);

  // The stretch after Print pushes the change and Exit buttons to the right edge.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(print_);
  buttons->addStretch();
  buttons->addWidget(change_);
  buttons->addWidget(exit_);
  // This column must stay the Body's layout, a QVBoxLayout holding message2_, because
  // AddMiddleLabel casts to it and inserts before that label.
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kCheckWindowMargins);
  column->setSpacing(12);
  column->addWidget(message1_);
  column->addWidget(message2_);
  column->addStretch();
  column->addLayout(buttons);

  // Any command of a button acts; the movie's command text is not looked at.
  using moviebutton::MovieButton;
}

QString DisplayErrorWindow::Message1() const { return message1_->text(); }
QString DisplayErrorWindow::Message2() const { return message2_->text(); }

// Each new label goes just above message2_, so several calls stack between the messages in the
// order they were made.
QLabel* DisplayErrorWindow::AddMiddleLabel(const QString& name) {
  QLabel* label = MakeCheckLabel(*this, name);
  auto* column = static_cast<QVBoxLayout*>(Body()->layout());
  column->insertWidget(column->indexOf(message2_), label);
  return label;
}

// The image is taken from the window as currently shown, so texts set after construction appear in
// the print.
void DisplayErrorWindow::Print() { printer_.PrintWindowImage(grab().toImage()); }

// The window closes even without a shell or with no settings program found, so the change button
// always ends with Exit.
void DisplayErrorWindow::ChangeDisplay() {
  if (context().services.shell) OpenDisplaySettings(*context().services.shell, findProgram_);
  Exit();
}

void DisplayErrorWindow::Exit() {
  // Set before closing so ClosedByButton already reads true during the close; a close from the
  // window frame never sets it.
  closedByButton_ = true;
  CloseSoon();
}

}  // namespace brindale::app
