#include "app/startup/display_error_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/base/window_printer.h"
#include "app/startup/check_window_look.h"
#include "app/startup/check_window_texts.h"
#include "controls/moviebutton/movie_button.h"

namespace brindale::app {

void SetLabelLines(QLabel& label, const QString& text) {
  label.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

DisplayErrorWindow::DisplayErrorWindow(const WindowContext& context, WindowPrinter& printer,
                                       const QString& changeCaption, QWidget* parent)
    : SkinnedWindow(context, parent), printer_(printer) {
  SetBackColor(kCheckWindowBackColor);
  SetCaption(DisplayErrorCaption());
  KeepSize();

  lblMSG1_ = MakeCheckLabel(*this, QStringLiteral("lblMSG1"));
  QFont bold = lblMSG1_->font();
  bold.setBold(true);
  lblMSG1_->setFont(bold);
  lblMSG2_ = MakeCheckLabel(*this, QStringLiteral("lblMSG2"));
  cmdPrint_ = MakeButton(QStringLiteral("Print"), ButtonLook::BuiltIn);
  cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
  cmdChange_ = MakeButton(changeCaption, ButtonLook::BuiltIn);
  cmdChange_->setObjectName(QStringLiteral("cmdChangeRes"));
  cmdExit_ = MakeButton(QStringLiteral("Exit"), ButtonLook::BuiltIn);
  cmdExit_->setObjectName(QStringLiteral("cmdExit"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdPrint_);
  buttons->addStretch();
  buttons->addWidget(cmdChange_);
  buttons->addWidget(cmdExit_);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kCheckWindowMargins);
  column->setSpacing(12);
  column->addWidget(lblMSG1_);
  column->addWidget(lblMSG2_);
  column->addStretch();
  column->addLayout(buttons);

  // Any command of a button acts; the movie's command text is not looked at.
  using moviebutton::MovieButton;
  connect(cmdPrint_, &MovieButton::FSCommand, this, &DisplayErrorWindow::Print);
  connect(cmdChange_, &MovieButton::FSCommand, this, &DisplayErrorWindow::ChangeDisplay);
  connect(cmdExit_, &MovieButton::FSCommand, this, &DisplayErrorWindow::Exit);
}

QString DisplayErrorWindow::Message1() const { return lblMSG1_->text(); }
QString DisplayErrorWindow::Message2() const { return lblMSG2_->text(); }

QLabel* DisplayErrorWindow::AddMiddleLabel(const QString& name) {
  QLabel* label = MakeCheckLabel(*this, name);
  auto* column = static_cast<QVBoxLayout*>(Body()->layout());
  column->insertWidget(column->indexOf(lblMSG2_), label);
  return label;
}

void DisplayErrorWindow::Print() { printer_.PrintWindowImage(grab().toImage()); }

void DisplayErrorWindow::ChangeDisplay() {
  if (context().services.shell) OpenDisplaySettings(*context().services.shell, findProgram_);
  Exit();
}

void DisplayErrorWindow::Exit() {
  closedByButton_ = true;
  CloseSoon();
}

}  // namespace brindale::app
