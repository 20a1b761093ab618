/*
 * A modal one-line text prompt on a SkinnedWindow: a plain-text question, a text box and OK and
 * Cancel buttons in one fixed-width column. OK, or Enter in the text box, stores the typed text
 * and closes the window soon. Cancel stores empty text, and a close request from the frame clears
 * the result and closes at once. AskForText builds the window on the stack, runs ShowModal and
 * reads Result afterwards, so every way out sets result_ before the window closes.
 */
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
  question_ = new QLabel(question, Body());
  question_->setObjectName(QStringLiteral("lblCaption"));
  // Plain text, so a question with markup-like characters is shown exactly as written.
  question_->setTextFormat(Qt::PlainText);
  question_->setWordWrap(true);
  StyleText(*question_);
  input_ = new QLineEdit(Body());
  input_->setObjectName(QStringLiteral("txtInput"));
  input_->setFont(TextFont());
  // The window watches the text box's keys so that Enter answers the prompt in eventFilter.
  input_->installEventFilter(this);
  ok_ = MakeButton(QStringLiteral("OK"), QStringLiteral("cmdOK"), this, [this] { Answer(input_->text()); });
  // An empty QString: cancelling gives no text even when something was typed.
  cancel_ = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, [this] { Answer({}); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(10);
  column->addWidget(question_);
  column->addWidget(input_);
  column->addLayout(buttons);

  SizeToBody(kWindowWidth);
  // Focus starts in the text box, so the user can type and press Enter without a click.
  input_->setFocus();
}

void TextPromptWindow::Answer(const QString& result) {
  // Stored before closing, so Result() holds the answer once ShowModal returns.
  result_ = result;
  CloseSoon();
}

void TextPromptWindow::Cancel() {
  result_.clear();
  close();
}

void TextPromptWindow::FrameCloseRequested() { Cancel(); }

bool TextPromptWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == input_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Answer(input_->text());
        return true;  // the text box never sees the key
      default:
        break;
    }
  }
  // Every other key, and every event of other watched objects, goes on to SkinnedWindow's filter.
  return SkinnedWindow::eventFilter(watched, event);
}

QString AskForText(const WindowContext& context, const QString& question, const QString& caption) {
  TextPromptWindow prompt(context, question, caption);
  prompt.ShowModal();
  return prompt.Result();
}

}  // namespace brindale::app
