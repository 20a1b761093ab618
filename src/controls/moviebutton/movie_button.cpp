#include "controls/moviebutton/movie_button.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "render/colors.h"

namespace brindale::moviebutton {

MovieButton::MovieButton(QWidget* parent, ButtonKind kind)
    : QWidget(parent), kind_(kind), style_(BuiltInButtonStyle(kind)), background_(77, 115, 154) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void MovieButton::SetKind(ButtonKind kind) {
  kind_ = kind;
  if (!fromFile_) style_ = BuiltInButtonStyle(kind);
  update();
}

void MovieButton::SetMovie(const QString& path) {
  movie_ = path;
  const auto style = path.isEmpty() ? std::nullopt : LoadButtonStyle(path);
  fromFile_ = style.has_value();
  style_ = style ? *style : BuiltInButtonStyle(kind_);
  update();
}

void MovieButton::SetBGColor(const QString& rrggbb) {
  bgColor_ = rrggbb;
  const QColor c = render::ColorFromHex(rrggbb);
  if (c.isValid()) background_ = c;
  update();
}

void MovieButton::SetVariable(const QString& name, const QString& value) {
  if (name.compare("btncaption", Qt::CaseInsensitive) != 0) return;
  caption_ = value;
  setAccessibleName(value);
  update();
}

QString MovieButton::GetVariable(const QString& name) const {
  return name.compare("btncaption", Qt::CaseInsensitive) == 0 ? caption_ : QString();
}

void MovieButton::Click() {
  if (!isEnabled()) return;
  emit FSCommand("click", QString());
  emit clicked();
}

QSize MovieButton::sizeHint() const {
  QFont font(style_.fontName);
  font.setPixelSize(style_.fontSize);
  font.setBold(style_.bold);
  const int text = QFontMetrics(font).horizontalAdvance(caption_);
  return {std::max(60, text + 24), std::max(24, style_.fontSize + 14)};
}

ButtonState MovieButton::State() const {
  if (!isEnabled()) return ButtonState::Disabled;
  if (pressed_ && hover_) return ButtonState::Pressed;
  return hover_ ? ButtonState::Hover : ButtonState::Normal;
}

void MovieButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintButton(painter, rect(), style_, State(), background_, caption_, hasFocus());
}

void MovieButton::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}

void MovieButton::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

void MovieButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  hover_ = rect().contains(event->position().toPoint());
  update();
}

void MovieButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const bool inside = rect().contains(event->position().toPoint());
  update();
  if (inside) Click();
}

void MovieButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void MovieButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

namespace {

class EnterFilter : public QObject {
 public:
  EnterFilter(QObject* parent, MovieButton* button) : QObject(parent), button_(button) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !button_) return false;
    button_->Click();
    return true;
  }

 private:
  QPointer<MovieButton> button_;
};

}  // namespace

void ClickOnEnter(QWidget* input, MovieButton* button) { input->installEventFilter(new EnterFilter(input, button)); }

}  // namespace brindale::moviebutton
