#include "app/prompt/text_prompt_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/moviebutton/movie_button.h"

namespace brindale::app {
namespace {
constexpr int kWindowWidth = 380;
}  // namespace

TextPromptWindow::TextPromptWindow(const WindowContext& context, const QString& question, const QString& caption,
                                   QWidget* parent)
    : SkinnedWindow(context, parent) {
  SetCaption(caption);
  KeepSize();
  lblCaption_ = new QLabel(question, Body());
  lblCaption_->setObjectName(QStringLiteral("lblCaption"));
  lblCaption_->setTextFormat(Qt::PlainText);
  lblCaption_->setWordWrap(true);
  StyleText(*lblCaption_);
  txtInput_ = new QLineEdit(Body());
  txtInput_->setObjectName(QStringLiteral("txtInput"));
  txtInput_->setFont(TextFont());
  txtInput_->installEventFilter(this);
  cmdOK_ = MakeButton(QStringLiteral("OK"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = MakeButton(QStringLiteral("Cancel"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdCancel_);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(10);
  column->addWidget(lblCaption_);
  column->addWidget(txtInput_);
  column->addLayout(buttons);

  using moviebutton::MovieButton;
  connect(cmdOK_, &MovieButton::FSCommand, this, [this] { Answer(txtInput_->text()); });
  connect(cmdCancel_, &MovieButton::FSCommand, this, [this] { Answer({}); });
  SizeToBody(kWindowWidth);
  txtInput_->setFocus();
}

void TextPromptWindow::Answer(const QString& result) {
  result_ = result;
  CloseSoon();
}

void TextPromptWindow::Cancel() {
  result_.clear();
  close();
}

void TextPromptWindow::FrameCloseRequested() { Cancel(); }

bool TextPromptWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtInput_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Answer(txtInput_->text());
        return true;  // the text box never sees the key
      default:
        break;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}

QString AskForText(const WindowContext& context, const QString& question, const QString& caption) {
  TextPromptWindow prompt(context, question, caption);
  prompt.ShowModal();
  return prompt.Result();
}

}  // namespace brindale::app
