#pragma once
// SkinfoldForm: the skinned frame every window of the suite sits in. It
// fills its frameless host window, draws title bar, bars, corners and
// buttons from a skin, moves and sizes the host, minimises, maximises and
// hides it into the notification area, and tells the host through signals.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "controls/skinfold/frame_geometry.h"
#include "render/frame_skin/skin_data.h"

class QLabel;
class QMenu;
class QAction;
class QTimer;

namespace brindale::skinfold {

class SkinPart;
class SkinButton;
class FrameTray;

class SkinfoldForm : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int MinimizeDelay READ MinimizeDelay WRITE SetMinimizeDelay)
  Q_PROPERTY(bool MaxButton READ MaxButton WRITE SetMaxButton)
  Q_PROPERTY(bool MinButton READ MinButton WRITE SetMinButton)
  Q_PROPERTY(bool CloseButton READ CloseButton WRITE SetCloseButton)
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
  bool MaxButton() const { return maxButton_; }
  void SetMaxButton(bool on);
  bool MinButton() const { return minButton_; }
  void SetMinButton(bool on);
  // The close button shows by the skin alone; this is accepted and ignored.
  bool CloseButton() const { return false; }
  void SetCloseButton(bool) {}
  bool TrayButton() const { return trayButton_; }
  void SetTrayButton(bool on);
  bool SystemButton() const { return systemButton_; }
  void SetSystemButton(bool on);
  bool Moveable() const { return moveable_; }
  void SetMoveable(bool on);
  bool Sizable() const { return sizable_; }
  void SetSizable(bool on);
  bool CaptionBold() const { return captionBold_; }
  void SetCaptionBold(bool on);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  int CaptionColor() const { return captionColor_; }
  void SetCaptionColor(int color);
  int CurrentBackColor() const { return currentBackColor_; }
  void SetCurrentBackColor(int color);

  // The frame's own drawing surface, painted under the host's controls.
  QImage* GetDC();
  int TopBorderSize() const;
  void SetOwnerCaption(const QString& NewCaption);
  int BottomBorderSize() const;
  int LeftBorderSize() const;
  int RightBorderSize() const;
  int SkinWidthDifference() const;
  int SkinHeightDifference() const;
  void SetStatus(const QString& NewStatus);
  void AddSysTray(bool HideForm);
  void RemoveSysTray();
  void RefreshForm();
  void LoadSkin(const QString& FileName);
  void Cls();
  void CancelMove();

  QWidget* HostWindow() const { return host_; }
  const SkinData& skin() const { return skin_; }
  QMenu* SystemMenu() const { return mnuSystem_; }
  FrameTray* Tray() const { return tray_; }
  // A message of the notification-area icon (512 + the mouse message).
  void HandleTrayMessage(int message);

 signals:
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
  void OnMouseMove(short Button, short Shift, float x, float y);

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
  bool maxButton_ = true;
  bool minButton_ = true;
  bool trayButton_ = false;
  bool systemButton_ = true;
  bool moveable_ = true;
  bool sizable_ = true;
  bool captionBold_ = false;
  QString caption_ = "My Form";
  int captionColor_ = 0;
  int currentBackColor_ = kUseSkinBackColor;

  QImage surface_;
  QImage backgroundTile_;

  SkinPart* picTBar_ = nullptr;
  SkinPart* picBBar_ = nullptr;
  SkinPart* picLBar_ = nullptr;
  SkinPart* picRBar_ = nullptr;
  SkinPart* picTL_ = nullptr;
  SkinPart* picTR_ = nullptr;
  SkinPart* picBL_ = nullptr;
  SkinPart* picBR_ = nullptr;
  SkinButton* picSystem_ = nullptr;
  SkinButton* picTray_ = nullptr;
  SkinButton* picMin_ = nullptr;
  SkinButton* picMax_ = nullptr;
  SkinButton* picClose_ = nullptr;
  QLabel* lblCaption_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QMenu* mnuSystem_ = nullptr;
  QAction* mnuTray_ = nullptr;
  QAction* mnuMinimize_ = nullptr;
  QAction* mnuMaximize_ = nullptr;
  QAction* mnuClose_ = nullptr;
  QTimer* tmrMinimize_ = nullptr;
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
