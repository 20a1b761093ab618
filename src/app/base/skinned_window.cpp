#include "app/base/skinned_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/accessibility/accessible_factory.h"
#include "app/base/escape_key.h"
#include "app/base/field_names.h"
#include "app/base/layout_tab_order.h"
#include "app/base/window_look.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/moviebutton/movie_setup.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/calendar/calendar_text.h"
#include "render/colors.h"
#include "render/font_list.h"

Q_LOGGING_CATEGORY(lcFrame, "brindale.frame")

namespace brindale::app {
namespace {

const QString kTrademarked = QStringLiteral("Brindale\u2122");
constexpr int kUnloadMilliseconds = 50;
// The window texts' size; the frame skin names the family.
constexpr int kTextPointSize = 9;

QList<QPointer<SkinnedWindow>>& ShowOrder() {
  static QList<QPointer<SkinnedWindow>> order;
  return order;
}

void SetTextColour(QLabel& label, int colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, render::SkinColor(colour));
  label.setPalette(palette);
}

// The movie of a window's command buttons. It is always named, so a button
// never reaches for a skin other than the one the window was handed.
QString CommandMovie(const WindowContext& context, ButtonLook look) {
  const QString& skinMovie = context.skin.ButtonMovie;
  return look == ButtonLook::Skin && !skinMovie.isEmpty()
             ? skinMovie
             : moviebutton::DefaultMovie(moviebutton::ButtonKind::Command, context.paths.Root());
}

// The plain controls' style sheet for the window's colour.
void ApplyPlainLook(SkinnedWindow& window) {
  const moviebutton::ButtonStyle style =
      moviebutton::LoadButtonStyle(CommandMovie(window.context(), ButtonLook::Skin))
          .value_or(moviebutton::BuiltInButtonStyle(moviebutton::ButtonKind::Command));
  window.setStyleSheet(PlainControlsStyleSheet(style, render::SkinColor(window.BackColor()),
                                               DisabledFieldText(QApplication::palette())));
}

}  // namespace

QString SuiteCaption(const QString& title) {
  return title + QStringLiteral(" -- ") + kTrademarked + QStringLiteral(" v ") + calendar::kVersionText;
}

QString WindowTitleOf(const QString& frameCaption) {
  return QString(frameCaption).replace(kTrademarked, QStringLiteral("Brindale"));
}

SkinnedWindow::SkinnedWindow(const WindowContext& context, QWidget* parent)
    : QDialog(parent, Qt::Window), context_(context) {
  // The skin names the fonts of the original platform ("Arial"); the free
  // fonts that stand in for them are known to Qt before the first window.
  render::InstallFontSubstitutes();
  accessible::InstallAccessibility();
  frame_ = new skinfold::SkinfoldForm(this);
  // The frame falls back to its built-in look; the damaged file is told
  // where someone looking into a plain frame will find it.
  connect(frame_, &skinfold::SkinfoldForm::OnSkinLoadFail, this, [path = context_.paths.FrameSkin()] {
    qCWarning(lcFrame, "the frame skin %s could not be read; the built-in frame is shown", qPrintable(path));
  });
  frame_->LoadSkin(context_.paths.FrameSkin());
  // The frame asks for a task-bar menu with minimise and maximise through
  // CustomizeWindowHint, and Qt answers that by giving the window a title
  // bar again. The frame draws the border, so without the customising hint
  // the window stays frameless and keeps the menu entries.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
  frame_->SetCurrentBackColor(context_.skin.BackgroundColor);
  connect(frame_, &skinfold::SkinfoldForm::OnClose, this, &SkinnedWindow::FrameCloseRequested);
  body_ = new QWidget(frame_);
  body_->setObjectName(QStringLiteral("body"));
  frame_->installEventFilter(this);
  unloadTimer_ = new QTimer(this);
  unloadTimer_->setObjectName(QStringLiteral("tmrUnload"));
  unloadTimer_->setSingleShot(true);
  unloadTimer_->setInterval(kUnloadMilliseconds);
  connect(unloadTimer_, &QTimer::timeout, this, &QWidget::close);
  FitBodyToFrame();
  ApplyPlainLook(*this);
  // Escape and the first show reach the window itself here.
  installEventFilter(this);
}

SkinnedWindow::~SkinnedWindow() = default;

void SkinnedWindow::SetCaption(const QString& frameCaption) {
  frame_->SetCaption(frameCaption);
  setWindowTitle(WindowTitleOf(frameCaption));
}

void SkinnedWindow::KeepSize() {
  frame_->SetMaxButton(false);
  frame_->SetSizable(false);
}

void SkinnedWindow::SetBackColor(int colour) {
  frame_->SetCurrentBackColor(colour);
  ApplyPlainLook(*this);
}

int SkinnedWindow::BackColor() const { return frame_->CurrentBackColor(); }

void SkinnedWindow::CloseSoon() { unloadTimer_->start(); }

bool SkinnedWindow::ClosingSoon() const { return unloadTimer_->isActive(); }

void SkinnedWindow::SizeToBody(int windowWidth) {
  const QSize borders(frame_->LeftBorderSize() + frame_->RightBorderSize(),
                      frame_->TopBorderSize() + frame_->BottomBorderSize());
  const QSize preferred = body_->sizeHint().expandedTo(body_->minimumSizeHint());
  const int bodyWidth = std::max(windowWidth - borders.width(), body_->minimumSizeHint().width());
  QSize body = windowWidth > 0 ? QSize(bodyWidth, preferred.height()) : preferred;
  // Word-wrapped texts are as tall as the width leaves them.
  if (QLayout* layout = body_->layout(); layout && layout->hasHeightForWidth())
    body.setHeight(layout->totalHeightForWidth(body.width()));
  resize(body + borders);
}

void SkinnedWindow::CentreOnScreen() {
  const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
  if (on) move(on->availableGeometry().center() - rect().center());
}

void SkinnedWindow::ShowModal() {
  // exec() would delete a delete-on-close window before returning, while
  // callers still read their answer from it.
  const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_DeleteOnClose, false);
  QPointer<SkinnedWindow> self(this);
  exec();
  if (self && deleteOnClose) deleteLater();
}

QList<SkinnedWindow*> SkinnedWindow::ShownInOrder() {
  QList<QPointer<SkinnedWindow>>& order = ShowOrder();
  order.removeIf([](const QPointer<SkinnedWindow>& window) { return window.isNull(); });
  QList<SkinnedWindow*> windows;
  for (const QPointer<SkinnedWindow>& window : order) windows.append(window);
  return windows;
}

void SkinnedWindow::showEvent(QShowEvent* event) {
  // Not QDialog's: a window opens where it is placed, not centred on its owner.
  QWidget::showEvent(event);
  if (!ShowOrder().contains(this)) ShowOrder().append(this);
  if (alert_) {
    QAccessibleEvent shown(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
  }
}

MessageAnswer SkinnedWindow::Ask(const Message& message) { return context_.messages.Ask(message, this); }

void SkinnedWindow::SetUpButton(moviebutton::MovieButton& button, const QString& caption, ButtonLook look) {
  moviebutton::SetupButtonMovie(button, context_.skin, caption, render::ColorToHex(BackColor(), BackColor()),
                                CommandMovie(context_, look));
}

moviebutton::MovieButton* SkinnedWindow::MakeConnectedButton(const QString& caption, const QString& name,
                                                             QObject* receiver, std::function<void()> action,
                                                             ButtonLook look) {
  auto* button = new moviebutton::MovieButton(body_);
  button->setObjectName(name);
  SetUpButton(*button, caption, look);
  QPointer<SkinnedWindow> self(this);
  connect(button, &moviebutton::MovieButton::clicked, receiver, [self, action = std::move(action)] {
    if (self && !self->ClosingSoon()) action();
  });
  return button;
}

QFont SkinnedWindow::TextFont() const {
  QFont font(frame_->skin().captionFontName);
  font.setPointSize(kTextPointSize);
  return font;
}

void SkinnedWindow::StyleText(QLabel& label) const {
  label.setFont(TextFont());
  SetTextColour(label, context_.skin.TextColor);
}

void SkinnedWindow::StyleHeading(QLabel& label) const {
  QFont font = TextFont();
  font.setBold(true);
  label.setFont(font);
  SetTextColour(label, context_.skin.FrameTextColor);
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, render::SkinColor(context_.skin.FrameColor));
  label.setPalette(palette);
  label.setAutoFillBackground(true);
}

void SkinnedWindow::FrameCloseRequested() { close(); }

void SkinnedWindow::changeEvent(QEvent* event) {
  // Another window may have changed the frame skin or the skin's colours.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) frame_->RefreshForm();
  QWidget::changeEvent(event);
}

void SkinnedWindow::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

void SkinnedWindow::closeEvent(QCloseEvent* event) {
  // Not QDialog's, which would reject: closing is the window's own answer.
  QWidget::closeEvent(event);
  if (!event->isAccepted()) return;
  unloadTimer_->stop();
  emit Closed();
}

bool SkinnedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frame_ && event->type() == QEvent::Resize) FitBodyToFrame();
  if (watched == this && event->type() == QEvent::Show) {
    // Windows make their controls in any order; Tab goes the way they are
    // laid out, or the way they read where the window places them itself,
    // round from the control the window opens on (the one it chose, else
    // its first made: the month view's days, a list window's list).
    QWidget* opensOn = focusWidget() ? WholeControl(focusWidget(), *this) : TabStopsOf(*this).value(0);
    if (body_->layout())
      OrderTabsByLayout(*body_, opensOn);
    else
      OrderTabsByPlace(*frame_, opensOn);
    // A plain push button is no dialog's default: Enter on it does what it
    // does in any window (nothing), and none is drawn as the default.
    for (QPushButton* button : body_->findChildren<QPushButton*>()) button->setAutoDefault(false);
    NameFieldsByLabels(*body_);
  }
  // A key reaches the window when no control had a use for it (an open list
  // or menu takes its Escape first).
  if (watched == this && event->type() == QEvent::KeyPress && ClosesOnEscape(*this)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      FrameCloseRequested();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SkinnedWindow::FitBodyToFrame() {
  const int left = frame_->LeftBorderSize();
  const int top = frame_->TopBorderSize();
  body_->setGeometry(left, top, std::max(0, frame_->width() - left - frame_->RightBorderSize()),
                     std::max(0, frame_->height() - top - frame_->BottomBorderSize()));
}

}  // namespace brindale::app
