#pragma once
// SkinfoldForm: the skinned frame every window of the suite sits in. It
// fills its frameless host window, draws title bar, bars, corners and
// buttons from a skin, moves and sizes the host, minimises, maximises and
// hides it into the notification area, and tells the host through signals.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "controls/skinfold/frame_geometry.h"
#include "controls/skinfold/frame_tray.h"
#include "render/frame_skin/skin_data.h"

class QLabel;
class QMenu;
class QAction;
class QTimer;

namespace brindale::skinfold {

class SkinPart;
class SkinButton;

class SkinfoldForm : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int MinimizeDelay READ MinimizeDelay WRITE SetMinimizeDelay)
  Q_PROPERTY(bool MaxButton READ MaxButton WRITE SetMaxButton)
  Q_PROPERTY(bool MinButton READ MinButton WRITE SetMinButton)
  Q_PROPERTY(bool TrayButton READ TrayButton WRITE SetTrayButton)
  Q_PROPERTY(bool SystemButton READ SystemButton WRITE SetSystemButton)
  Q_PROPERTY(bool Moveable READ Moveable WRITE SetMoveable)
  Q_PROPERTY(bool Sizable READ Sizable WRITE SetSizable)
  Q_PROPERTY(bool CaptionBold READ CaptionBold WRITE SetCaptionBold)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(int CaptionColor READ CaptionColor WRITE SetCaptionColor)
  Q_PROPERTY(int CurrentBackColor READ CurrentBackColor WRITE SetCurrentBackColor)

 public:
  // The frame takes `parent`'s window as its host; created with the
  // built-in skin.
  explicit SkinfoldForm(QWidget* parent = nullptr);
  ~SkinfoldForm() override;

  int MinimizeDelay() const { return minimizeDelay_; }
  void SetMinimizeDelay(int milliseconds);
  bool MaxButton() const { return maxButtonShown_; }
  void SetMaxButton(bool on);
  bool MinButton() const { return minButtonShown_; }
  void SetMinButton(bool on);
  bool TrayButton() const { return trayButtonShown_; }
  void SetTrayButton(bool on);
  bool SystemButton() const { return systemButtonShown_; }
  void SetSystemButton(bool on);
  bool Moveable() const { return moveable_; }
  void SetMoveable(bool on);
  bool Sizable() const { return sizable_; }
  void SetSizable(bool on);
  bool CaptionBold() const { return captionBold_; }
  void SetCaptionBold(bool on);
  QString Caption() const { return captionText_; }
  void SetCaption(const QString& caption);
  int CaptionColor() const { return captionColor_; }
  void SetCaptionColor(int color);
  int CurrentBackColor() const { return currentBackColor_; }
  void SetCurrentBackColor(int color);

  // The frame's own drawing surface, painted under the host's controls and
  // grown to the frame's size when asked for. Call update() after painting.
  QImage& Surface();
  void ClearSurface();
  int TopBorderSize() const;
  void SetOwnerCaption(const QString& caption);
  int BottomBorderSize() const;
  int LeftBorderSize() const;
  int RightBorderSize() const;
  int SkinWidthDifference() const;
  int SkinHeightDifference() const;
  void SetStatus(const QString& status);
  void AddSysTray(bool hideHost);
  void RemoveSysTray();
  void RefreshForm();
  void LoadSkin(const QString& fileName);
  void CancelMove();

  QWidget* HostWindow() const { return host_; }
  const SkinData& skin() const { return skin_; }
  QMenu* SystemMenu() const { return systemMenu_; }
  FrameTray* Tray() const { return tray_; }
  // What the notification-area icon reported.
  void HandleTrayClick(TrayClick click);

 signals:
  // The frame's event interface, the same for every host: a host connects
  // what it acts on (every window OnClose and OnSkinLoadFail, the month
  // window the tray clicks); skinfold-demo --events prints them all.
  void OnMinimize();
  void OnMaximize();
  void OnRestore();
  void OnSysTray();
  void OnSystemMenu();
  void OnClose();
  void OnTrayLeftClick();
  void OnTrayRightClick();
  void OnTrayDoubleClick();
  void OnSkinLoadOK();
  void OnSkinLoadFail();
  // Mouse moves over the frame's own surface (not over the host's controls).
  void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
  // Every report of the notification-area icon, before the click's own event.
  void OnTrayClick(TrayClick click);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct ButtonImages {
    QImage normal, hover;
  };

  // Every property but MinimizeDelay lays the frame out again when set.
  template <typename T>
  void SetAndLayOut(T& field, const T& value);
  void CreateParts();
  void CreateSystemMenu();
  void ApplyBuiltInSkin();
  void ApplySkin(SkinData skin);
  void SizeParts();
  void DrawParts();
  void SetUpHostOnce();
  void TakeHost();
  bool HostVisible() const;
  bool HostMaximized() const;

  // Layout steps.
  void PlaceBarsAndCorners();
  void PlaceButtons();
  void UpdatePointers();
  void ShowMaximizeImages();

  // Mouse on the frame's parts.
  FramePart PartOf(QObject* object) const;
  SkinButton* ButtonOf(QObject* object) const;
  bool HandlePartMouse(FramePart part, QEvent* event);
  bool HandleButtonMouse(SkinButton* button, QEvent* event);
  void HoverOnly(SkinButton* button);
  void ClickButton(SkinButton* button);
  void StartPress(FramePart part, const QPointF& globalPos);
  void DragTo(const QPointF& globalPos);
  void EndPress();

  void Minimize();
  void ToggleMaximize();
  void PopUpSystemMenu();
  QIcon TrayIcon() const;

  // Each frame keeps the skin it shows; every window loads the same file,
  // so they all look alike without sharing one mutable record.
  SkinData skin_;
  QPointer<QWidget> host_;
  bool hostSetUp_ = false;

  int minimizeDelay_ = 0;
  bool maxButtonShown_ = true;
  bool minButtonShown_ = true;
  bool trayButtonShown_ = false;
  bool systemButtonShown_ = true;
  bool moveable_ = true;
  bool sizable_ = true;
  bool captionBold_ = false;
  QString captionText_ = "My Form";
  int captionColor_ = 0;
  int currentBackColor_ = kUseSkinBackColor;

  QImage surface_;
  QImage backgroundTile_;

  SkinPart* titleBar_ = nullptr;
  SkinPart* bottomBar_ = nullptr;
  SkinPart* leftBar_ = nullptr;
  SkinPart* rightBar_ = nullptr;
  SkinPart* topLeftCorner_ = nullptr;
  SkinPart* topRightCorner_ = nullptr;
  SkinPart* bottomLeftCorner_ = nullptr;
  SkinPart* bottomRightCorner_ = nullptr;
  SkinButton* systemButton_ = nullptr;
  SkinButton* trayButton_ = nullptr;
  SkinButton* minimizeButton_ = nullptr;
  SkinButton* maximizeButton_ = nullptr;
  SkinButton* closeButton_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* status_ = nullptr;
  QMenu* systemMenu_ = nullptr;
  QAction* trayAction_ = nullptr;
  QAction* minimizeAction_ = nullptr;
  QAction* maximizeAction_ = nullptr;
  QAction* closeAction_ = nullptr;
  QTimer* minimizeTimer_ = nullptr;
  FrameTray* tray_ = nullptr;

  ButtonImages maxImages_;
  ButtonImages restoreImages_;

  // A press on a bar or the title bar, followed until release.
  FramePart pressed_ = FramePart::None;
  QPointF pressGlobal_;
  QRect pressGeometry_;
  QPoint pressFramePos_;
  bool pressMoved_ = false;
  SkinButton* pressedButton_ = nullptr;
};

}  // namespace brindale::skinfold
