#pragma once
// SkinnedWindow: the window every window of the main program is. A
// frameless window filled by the Skinfold frame, which shows the suite's
// frame skin; the window's own controls go into Body(), inside the frame's
// bars. Colours and fonts come from the skin the window is handed, and its
// message boxes go through the MessageBoxes it is handed. It is a QDialog,
// so a window the program waits on runs modally the Qt way (exec); Enter,
// Escape and the buttons keep the window's own rules, not the dialog's.
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <type_traits>

#include "app/base/message_boxes.h"
#include "app/base/window_context.h"
#include "controls/moviebutton/movie_button.h"

class QLabel;
class QTimer;

namespace brindale::skinfold {
class SkinfoldForm;
}
namespace brindale::app {

// "Journal" -> "Journal -- Brindale™ v 2.5": the frame caption of most windows.
QString SuiteCaption(const QString& title);
// The window title of a frame caption: every "Brindale™" written "Brindale".
QString WindowTitleOf(const QString& frameCaption);

// Which look a window's command buttons take.
enum class ButtonLook {
  Skin,     // the skin's button movie
  BuiltIn,  // the install's default movie, for windows that may open before a skin is read
};

class SkinnedWindow : public QDialog {
  Q_OBJECT

 public:
  explicit SkinnedWindow(const WindowContext& context, QWidget* parent = nullptr);
  ~SkinnedWindow() override;

  const WindowContext& context() const { return context_; }
  const skins::SkinSettings& skin() const { return context_.skin; }
  skinfold::SkinfoldForm* Frame() const { return frame_; }
  // Where the window's own controls go: the frame's inside, bars excluded.
  QWidget* Body() const { return body_; }

  // Sets the frame caption as given and the window title from it.
  void SetCaption(const QString& frameCaption);
  // The frame's background colour (24-bit, red low); the skin's
  // BackgroundColor until a window sets another.
  void SetBackColor(int colour);
  int BackColor() const;

  // Starts the 50 ms one-shot unload timer; the window closes when it runs
  // out. Buttons close their windows this way, after their click has ended.
  // From then on the window's buttons (those MakeButton made and keys that
  // click them) do nothing: a second click cannot save twice.
  void CloseSoon();
  bool ClosingSoon() const;

  // For small windows laid out once: no maximise button, no sizing by the
  // frame's bars.
  void KeepSize();
  // Sizes the window so the body's controls fit: `windowWidth` wide (frame
  // included; 0 for the body's preferred width) and as tall as the body
  // needs at that width.
  void SizeToBody(int windowWidth = 0);
  // Places the window, at its present size, in the middle of its screen's
  // free area (without the panels).
  void CentreOnScreen();

  // Shows the window modal to the whole program and returns once it has
  // closed (QDialog::exec). A window deleted on close is deleted once the
  // caller has had its answer, when the event loop next runs.
  void ShowModal();

  // The skinned windows of this program still open, in the order each was
  // first shown (what closes first when a session ends is the newest).
  static QList<SkinnedWindow*> ShownInOrder();

  // Asks through the program's message boxes, over this window.
  MessageAnswer Ask(const Message& message);

  // A command button with the skin's movie (or the built-in one), this
  // window's background colour and the caption.
  void SetUpButton(moviebutton::MovieButton& button, const QString& caption, ButtonLook look = ButtonLook::Skin);
  // A command button in the body named `name` (the handle tests click)
  // whose click runs `slot` on `receiver` (a member function or any
  // callable), unless the window is already closing.
  template <typename Receiver, typename Slot>
  moviebutton::MovieButton* MakeButton(const QString& caption, const QString& name, Receiver* receiver, Slot slot,
                                       ButtonLook look = ButtonLook::Skin) {
    std::function<void()> action;
    if constexpr (std::is_member_function_pointer_v<Slot>)
      action = [receiver, slot] { std::invoke(slot, receiver); };
    else
      action = std::move(slot);
    return MakeConnectedButton(caption, name, receiver, std::move(action), look);
  }
  // Text on the window's background: the skin's TextColor in the window font.
  void StyleText(QLabel& label) const;
  // A section heading: FrameTextColor on FrameColor.
  void StyleHeading(QLabel& label) const;
  // The font of the window's own texts: the frame skin's caption font.
  QFont TextFont() const;

  // The window is an alert: screen readers say it as it appears.
  void AnnounceAsAlert() { alert_ = true; }
  bool IsAlert() const { return alert_; }

 signals:
  void Closed();

 protected:
  // The frame's close button (and its system menu's Close). Closes the
  // window; a window that must do more first overrides it.
  virtual void FrameCloseRequested();

  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // No dialog keys: Escape is the frame's close button (eventFilter) and
  // Enter clicks no default button.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  moviebutton::MovieButton* MakeConnectedButton(const QString& caption, const QString& name, QObject* receiver,
                                                std::function<void()> action, ButtonLook look);
  void FitBodyToFrame();

  WindowContext context_;
  skinfold::SkinfoldForm* frame_ = nullptr;
  QWidget* body_ = nullptr;
  QTimer* unloadTimer_ = nullptr;
  bool alert_ = false;
};

}  // namespace brindale::app
