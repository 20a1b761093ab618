#include "controls/skinfold/skinfold_form.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "controls/skinfold/frame_tray.h"
#include "controls/skinfold/mouse_codes.h"
#include "controls/skinfold/skin_part.h"
#include "controls/skinfold/trans_form.h"
#include "render/frame_skin/csd_file.h"

namespace brindale::skinfold {
namespace {

// A skin's font; a size that is not positive keeps the default size.
QFont SkinFont(const QString& name, int size) {
  QFont font(name);
  if (size > 0) font.setPointSize(size);
  return font;
}

bool IsLeft(QEvent* event) {
  return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

QPointF GlobalPos(QEvent* event) { return static_cast<QMouseEvent*>(event)->globalPosition(); }

void SetPointer(QWidget* part, bool sizing, Qt::CursorShape shape) {
  if (sizing)
    part->setCursor(shape);
  else
    part->unsetCursor();
}

}  // namespace

SkinfoldForm::SkinfoldForm(QWidget* parent) : QWidget(parent) {
  setObjectName("SkinfoldForm");
  setMouseTracking(true);
  CreateParts();
  CreateSystemMenu();
  tmrMinimize_ = new QTimer(this);
  tmrMinimize_->setObjectName("tmrMinimize");
  tmrMinimize_->setSingleShot(true);
  connect(tmrMinimize_, &QTimer::timeout, this, [this] {
    if (host_) host_->showMinimized();
  });
  tray_ = new FrameTray(this);
  connect(tray_, &FrameTray::Message, this, &SkinfoldForm::HandleTrayMessage);
  TakeHost();
  ApplyBuiltInSkin();
  // The property's stored value: the next skin loaded brings its own colour.
  currentBackColor_ = kUseSkinBackColor;
}

SkinfoldForm::~SkinfoldForm() {
  if (host_) host_->removeEventFilter(this);
}

void SkinfoldForm::CreateParts() {
  // Created bottom to top: side bars under the title and bottom bars,
  // corners over the bars, buttons over everything.
  picLBar_ = new SkinPart("picLBar", this);
  picRBar_ = new SkinPart("picRBar", this);
  picBBar_ = new SkinPart("picBBar", this);
  picTBar_ = new SkinPart("picTBar", this);
  lblCaption_ = new QLabel(picTBar_);
  lblCaption_->setObjectName("lblCaption");
  lblCaption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblCaption_->setTextFormat(Qt::PlainText);
  picSystem_ = new SkinButton("picSystem", picTBar_);
  picTray_ = new SkinButton("picTray", picTBar_);
  picTL_ = new SkinPart("picTL", this);
  picTR_ = new SkinPart("picTR", this);
  picBL_ = new SkinPart("picBL", this);
  picBR_ = new SkinPart("picBR", this);
  picMin_ = new SkinButton("picMin", this);
  picMax_ = new SkinButton("picMax", this);
  picClose_ = new SkinButton("picClose", this);
  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");
  lblStatus_->setTextFormat(Qt::PlainText);
  lblStatus_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  for (QWidget* part : {static_cast<QWidget*>(picTBar_), static_cast<QWidget*>(picBBar_),
                        static_cast<QWidget*>(picLBar_), static_cast<QWidget*>(picRBar_),
                        static_cast<QWidget*>(picBL_), static_cast<QWidget*>(picBR_),
                        static_cast<QWidget*>(lblCaption_)})
    part->installEventFilter(this);
  for (SkinButton* button : {picSystem_, picTray_, picMin_, picMax_, picClose_})
    button->installEventFilter(this);
}

void SkinfoldForm::CreateSystemMenu() {
  mnuSystem_ = new QMenu(this);
  mnuSystem_->setObjectName("mnuSystem");
  mnuTray_ = mnuSystem_->addAction("Minimize To Tray", this, [this] { AddSysTray(true); });
  mnuMinimize_ = mnuSystem_->addAction("Minimize", this, [this] { Minimize(); });
  mnuMaximize_ = mnuSystem_->addAction("Maximize/Restore", this, [this] { ToggleMaximize(); });
  mnuSystem_->addSeparator();
  mnuClose_ = mnuSystem_->addAction("&Close", this, [this] { emit OnClose(); });
  mnuSystem_->setDefaultAction(mnuClose_);
}

// ---- Properties ----------------------------------------------------------

void SkinfoldForm::SetMinimizeDelay(int milliseconds) { minimizeDelay_ = milliseconds; }

template <typename T>
void SkinfoldForm::SetAndLayOut(T& field, const T& value) {
  field = value;
  RefreshForm();
}

void SkinfoldForm::SetMaxButton(bool on) { SetAndLayOut(maxButton_, on); }
void SkinfoldForm::SetMinButton(bool on) { SetAndLayOut(minButton_, on); }
void SkinfoldForm::SetTrayButton(bool on) { SetAndLayOut(trayButton_, on); }
void SkinfoldForm::SetSystemButton(bool on) { SetAndLayOut(systemButton_, on); }
void SkinfoldForm::SetMoveable(bool on) { SetAndLayOut(moveable_, on); }
void SkinfoldForm::SetSizable(bool on) { SetAndLayOut(sizable_, on); }
void SkinfoldForm::SetCaptionBold(bool on) { SetAndLayOut(captionBold_, on); }
void SkinfoldForm::SetCaption(const QString& caption) { SetAndLayOut(caption_, caption); }
void SkinfoldForm::SetCaptionColor(int color) { SetAndLayOut(captionColor_, color); }
void SkinfoldForm::SetCurrentBackColor(int color) {
  currentBackColor_ = color;
  if (color != kUseSkinBackColor) skin_.backgroundColor = color;
  RefreshForm();
}

// ---- Members -------------------------------------------------------------

QImage* SkinfoldForm::GetDC() {
  if (surface_.width() < width() || surface_.height() < height()) {
    QImage grown(std::max(surface_.width(), width()), std::max(surface_.height(), height()),
                 QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    QPainter p(&grown);
    p.drawImage(0, 0, surface_);
    surface_ = std::move(grown);
  }
  return &surface_;
}

void SkinfoldForm::Cls() {
  surface_.fill(Qt::transparent);
  update();
}

int SkinfoldForm::TopBorderSize() const { return skin_.element(kTitleBar).height(); }
int SkinfoldForm::BottomBorderSize() const { return skin_.element(kBottomBar).height(); }
int SkinfoldForm::LeftBorderSize() const { return skin_.element(kLeftBar).width(); }
int SkinfoldForm::RightBorderSize() const { return skin_.element(kRightBar).width(); }
int SkinfoldForm::SkinWidthDifference() const { return 8 - LeftBorderSize() - RightBorderSize(); }
int SkinfoldForm::SkinHeightDifference() const {
  return 29 - TopBorderSize() - BottomBorderSize();
}

void SkinfoldForm::SetOwnerCaption(const QString& NewCaption) {
  if (!host_) return;
  host_->setWindowTitle(NewCaption);
  hostSetUp_ = false;
  SetUpHostOnce();
}

void SkinfoldForm::SetStatus(const QString& NewStatus) { lblStatus_->setText(NewStatus); }

void SkinfoldForm::AddSysTray(bool HideForm) {
  emit OnSysTray();
  // Without a notification area the window stays where the user can reach it.
  if (!tray_->Add(TrayIcon(), host_ ? host_->windowTitle() : caption_)) return;
  if (HideForm && host_) host_->hide();
}

void SkinfoldForm::RemoveSysTray() {
  // Only a window the icon stood in for comes back; a frame without an icon
  // (or a window that is closing) is left as it is.
  if (!tray_->present()) return;
  tray_->Remove();
  if (host_) host_->show();
}

void SkinfoldForm::HandleTrayMessage(int message) {
  emit OnMouseMove(0, 0, float(message), 0.0f);
  switch (message) {
    case kTrayLeftButtonUp: emit OnTrayLeftClick(); break;
    case kTrayLeftDoubleClick: emit OnTrayDoubleClick(); break;
    case kTrayRightButtonUp: emit OnTrayRightClick(); break;
    default: break;
  }
}

QIcon SkinfoldForm::TrayIcon() const {
  if (host_ && !host_->windowIcon().isNull()) return host_->windowIcon();
  if (!QApplication::windowIcon().isNull()) return QApplication::windowIcon();
  return QIcon(QPixmap::fromImage(picSystem_->normalImage()));
}

void SkinfoldForm::CancelMove() {
  if (pressed_ == FramePart::TitleBar || pressed_ == FramePart::Caption) EndPress();
}

// ---- Skins ---------------------------------------------------------------

void SkinfoldForm::LoadSkin(const QString& FileName) {
  if (FileName.isEmpty()) return;
  Result<SkinData> loaded = ReadCsdFile(FileName);
  if (!loaded) {
    emit OnSkinLoadFail();
    ApplyBuiltInSkin();
    return;
  }
  SkinData skin = std::move(loaded).value();
  if (currentBackColor_ != kUseSkinBackColor) skin.backgroundColor = currentBackColor_;
  // A background that is not to be tiled is read and not shown.
  backgroundTile_ = skin.hasBackground && skin.tileBackground ? skin.backgroundPicture : QImage();
  ApplySkin(std::move(skin));
  emit OnSkinLoadOK();
}

void SkinfoldForm::ApplyBuiltInSkin() {
  SkinData skin = BuiltInSkin();
  if (currentBackColor_ != kUseSkinBackColor) skin.backgroundColor = currentBackColor_;
  backgroundTile_ = QImage();
  ApplySkin(std::move(skin));
}

void SkinfoldForm::ApplySkin(SkinData skin) {
  skin_ = std::move(skin);
  currentBackColor_ = skin_.backgroundColor;
  SizeParts();
  DrawParts();
  update();
  SetUpHostOnce();
  RefreshForm();
}

void SkinfoldForm::SizeParts() {
  const SkinData& s = skin_;
  const int screenWidth = screen() ? screen()->geometry().width() : 1600;
  const int screenHeight = screen() ? screen()->geometry().height() : 1200;
  picTBar_->resize(screenWidth, s.element(kTitleBar).height());
  picBBar_->resize(screenWidth, s.element(kBottomBar).height());
  picLBar_->resize(s.element(kLeftBar).width(), screenHeight);
  picRBar_->resize(s.element(kRightBar).width(), screenHeight);
  for (SkinPart* bar : {picTBar_, picBBar_, picLBar_, picRBar_}) bar->show();

  const std::pair<SkinPart*, int> shaped[] = {
      {picSystem_, kSystemButton}, {picTray_, kTrayButton},      {picMin_, kMinButton},
      {picMax_, kMaxButton},       {picClose_, kCloseButton},    {picTL_, kTopLeftCorner},
      {picTR_, kTopRightCorner},   {picBL_, kBottomLeftCorner}, {picBR_, kBottomRightCorner}};
  for (const auto& [part, index] : shaped) {
    const SkinElement& e = s.element(index);
    part->resize(e.width(), e.height());
    part->setVisible(e.visible);
    clsTransForm::UnShape(part, e.width(), e.height());
  }

  const SkinElement& caption = s.element(kCaptionArea);
  lblCaption_->setGeometry(lblCaption_->x(), caption.top, lblCaption_->width(), caption.height());
  lblCaption_->setFont(SkinFont(s.captionFontName, s.captionFontSize));
  lblCaption_->setVisible(caption.visible);
  const SkinElement& status = s.element(kStatusArea);
  lblStatus_->setGeometry(status.left, status.top, lblStatus_->width(), status.height());
  lblStatus_->setFont(SkinFont(s.statusFontName, s.statusFontSize));
  lblStatus_->setVisible(status.visible);
}

void SkinfoldForm::DrawParts() {
  const SkinData& s = skin_;
  picTBar_->SetImage(s.ElementImage(kTitleBar), SkinPart::Tiling::Across);
  picBBar_->SetImage(s.ElementImage(kBottomBar), SkinPart::Tiling::Across);
  picLBar_->SetImage(s.ElementImage(kLeftBar), SkinPart::Tiling::Down);
  picRBar_->SetImage(s.ElementImage(kRightBar), SkinPart::Tiling::Down);

  const auto images = [&s](int index) {
    return ButtonImages{s.ElementImage(index), s.ElementImage(index + kHoverOffset)};
  };
  maxImages_ = images(kMaxButton);
  restoreImages_ = images(kRestoreButton);
  const std::pair<SkinButton*, int> buttons[] = {{picSystem_, kSystemButton},
                                                 {picTray_, kTrayButton},
                                                 {picMin_, kMinButton},
                                                 {picMax_, kMaxButton},
                                                 {picClose_, kCloseButton}};
  for (const auto& [button, index] : buttons) {
    const ButtonImages b = images(index);
    button->SetImages(b.normal, b.hover);
  }
  const std::pair<SkinPart*, int> corners[] = {{picTL_, kTopLeftCorner},
                                               {picTR_, kTopRightCorner},
                                               {picBL_, kBottomLeftCorner},
                                               {picBR_, kBottomRightCorner}};
  for (const auto& [corner, index] : corners) corner->SetImage(s.ElementImage(index));

  if (!s.transparentButtons) return;
  for (const auto& [button, index] : buttons)
    clsTransForm::ShapeMe(button, button->normalImage(), s.transparentColor);
  for (const auto& [corner, index] : corners)
    clsTransForm::ShapeMe(corner, corner->image(), s.transparentColor);
}

// ---- Host window ---------------------------------------------------------

void SkinfoldForm::TakeHost() {
  QWidget* top = window();
  if (top == this || top == host_) return;
  if (host_) host_->removeEventFilter(this);
  host_ = top;
  host_->installEventFilter(this);
  if (parentWidget() == host_) setGeometry(host_->rect());
}

void SkinfoldForm::SetUpHostOnce() {
  if (!host_ || hostSetUp_) return;
  hostSetUp_ = true;
  // The task-bar entry offers Restore, Minimize and Maximize as the frame
  // does; the window draws its own border and has no Move, Size or Close.
  // Dialog hosts stay dialogs, kept over their parent by the window manager.
  const Qt::WindowType type = host_->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
  Qt::WindowFlags flags = type | Qt::FramelessWindowHint | Qt::CustomizeWindowHint |
                          Qt::WindowSystemMenuHint;
  if (minButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (maxButton_) flags |= Qt::WindowMaximizeButtonHint;
  // Changing flags re-creates a shown window; a host is normally set up
  // before it is first shown.
  if (host_->windowFlags() != flags && !host_->isVisible()) host_->setWindowFlags(flags);
  // A window manager that sizes the window itself keeps to the same limits.
  const QSize least = EnlargedToMinimum({0, 0}) + QSize(0, 1);
  host_->setMinimumSize(host_->minimumSize().expandedTo(least));
}

bool SkinfoldForm::HostVisible() const { return host_ && host_->isVisible(); }
bool SkinfoldForm::HostMaximized() const { return host_ && host_->isMaximized(); }

// ---- Layout --------------------------------------------------------------

void SkinfoldForm::RefreshForm() {
  if (host_) {
    if (host_->isMinimized()) return;
    const QSize least = EnlargedToMinimum(host_->size());
    if (least != host_->size()) host_->resize(least);
  }
  QFont font = lblCaption_->font();
  font.setBold(captionBold_);
  lblCaption_->setFont(font);
  lblCaption_->setText(caption_);
  QPalette palette = lblCaption_->palette();
  palette.setColor(QPalette::WindowText, ColorFromValue(captionColor_));
  lblCaption_->setPalette(palette);
  update();

  PlaceBarsAndCorners();
  PlaceButtons();
  UpdatePointers();
}

void SkinfoldForm::PlaceBarsAndCorners() {
  const int w = width(), h = height();
  const int bottomTop = h - BottomBorderSize();
  picTBar_->setGeometry(0, 0, w, TopBorderSize());
  picBBar_->setGeometry(0, bottomTop, w, BottomBorderSize());
  picLBar_->setGeometry(0, 0, LeftBorderSize(), h);
  picRBar_->setGeometry(w - RightBorderSize(), 0, RightBorderSize(), h);

  if (HostVisible()) {
    picTL_->setVisible(skin_.element(kTopLeftCorner).visible);
    picTR_->setVisible(skin_.element(kTopRightCorner).visible);
    picBL_->setVisible(skin_.element(kBottomLeftCorner).visible);
    picBR_->setVisible(skin_.element(kBottomRightCorner).visible);
    lblCaption_->setVisible(skin_.element(kCaptionArea).visible);
    lblStatus_->setVisible(skin_.element(kStatusArea).visible);
  }
  picTL_->move(0, 0);
  picTR_->move(w - picTR_->width(), 0);
  picBL_->move(0, h - picBL_->height());
  picBR_->move(w - picBR_->width(), h - picBR_->height());

  const SkinElement& caption = skin_.element(kCaptionArea);
  lblCaption_->setGeometry(lblCaption_->x(), caption.top, lblCaption_->width(), caption.height());
  lblStatus_->setGeometry(lblStatus_->x(), bottomTop,
                          std::max(0, w - lblStatus_->x() - RightBorderSize()), BottomBorderSize());
}

void SkinfoldForm::ShowMaximizeImages() {
  const ButtonImages& images = HostMaximized() ? restoreImages_ : maxImages_;
  picMax_->SetImages(images.normal, images.hover);
}

void SkinfoldForm::PlaceButtons() {
  const bool hostVisible = HostVisible();
  // L and R close in from both sides as buttons take their places; the
  // caption gets what is left between them.
  int left = picTL_->isHidden() ? 0 : picTL_->width();
  int right = (hostVisible && !picTR_->isHidden()) ? picTR_->x() : 0;
  const int closeWidth = picClose_->width();

  if (hostVisible) picSystem_->setVisible(skin_.element(kSystemButton).visible && systemButton_);
  picSystem_->move(picTL_->width(), skin_.element(kSystemButton).top);
  if (!picSystem_->isHidden()) left += picSystem_->width();
  lblCaption_->move(left + 6, lblCaption_->y());

  picClose_->move(right - closeWidth - 2, skin_.element(kCloseButton).top);
  if (!picClose_->isHidden()) right = picClose_->x();

  ShowMaximizeImages();
  if (hostVisible) picMax_->setVisible(maxButton_);
  picMax_->move(right - picMax_->width() - 2, skin_.element(kMaxButton).top);
  if (!picMax_->isHidden()) right = picMax_->x();

  if (hostVisible) picMin_->setVisible(minButton_);
  picMin_->move(right - closeWidth - 2, skin_.element(kMinButton).top);
  if (!picMin_->isHidden()) right = picMin_->x();

  if (hostVisible) picTray_->setVisible(skin_.element(kTrayButton).visible && trayButton_);
  picTray_->move(right - closeWidth - 4, skin_.element(kTrayButton).top);
  if (!picTray_->isHidden()) right = picTray_->x();

  lblCaption_->resize(std::max(0, right - left - 10), lblCaption_->height());
}

void SkinfoldForm::UpdatePointers() {
  const bool sizing = sizable_ && !HostMaximized();
  SetPointer(picLBar_, sizing, Qt::SizeHorCursor);
  SetPointer(picRBar_, sizing, Qt::SizeHorCursor);
  SetPointer(picBBar_, sizing, Qt::SizeVerCursor);
  SetPointer(picBL_, sizing, Qt::SizeBDiagCursor);
  SetPointer(picBR_, sizing, Qt::SizeFDiagCursor);
}

// ---- Events --------------------------------------------------------------

bool SkinfoldForm::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) TakeHost();
  return QWidget::event(event);
}

void SkinfoldForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ColorFromValue(currentBackColor_ == kUseSkinBackColor ? skin_.backgroundColor
                                                                          : currentBackColor_));
  if (!backgroundTile_.isNull()) p.drawTiledPixmap(rect(), QPixmap::fromImage(backgroundTile_));
  if (!surface_.isNull()) p.drawImage(0, 0, surface_);
}

void SkinfoldForm::resizeEvent(QResizeEvent*) { RefreshForm(); }

void SkinfoldForm::showEvent(QShowEvent*) {
  TakeHost();
  if (host_ && parentWidget() == host_) resize(width(), host_->height());
  RefreshForm();
}

void SkinfoldForm::mouseMoveEvent(QMouseEvent* event) {
  // Moves over the host's own controls arrive here too; only the frame's
  // own surface reports them.
  if (childAt(event->position().toPoint())) return;
  emit OnMouseMove(ButtonMask(event->buttons()), ShiftMask(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

bool SkinfoldForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_) {
    switch (event->type()) {
      case QEvent::Resize:
        if (parentWidget() == host_) setGeometry(host_->rect());
        break;
      case QEvent::WindowStateChange:
      case QEvent::Show:
        RefreshForm();
        break;
      default: break;
    }
    return false;
  }
  if (SkinButton* button = ButtonOf(watched)) return HandleButtonMouse(button, event);
  const FramePart part = PartOf(watched);
  if (part != FramePart::None) return HandlePartMouse(part, event);
  return false;
}

FramePart SkinfoldForm::PartOf(QObject* object) const {
  if (object == picTBar_) return FramePart::TitleBar;
  if (object == lblCaption_) return FramePart::Caption;
  if (object == picLBar_) return FramePart::LeftBar;
  if (object == picRBar_) return FramePart::RightBar;
  if (object == picBBar_) return FramePart::BottomBar;
  if (object == picBL_) return FramePart::BottomLeft;
  if (object == picBR_) return FramePart::BottomRight;
  return FramePart::None;
}

SkinButton* SkinfoldForm::ButtonOf(QObject* object) const {
  for (SkinButton* button : {picSystem_, picTray_, picMin_, picMax_, picClose_})
    if (object == button) return button;
  return nullptr;
}

bool SkinfoldForm::HandlePartMouse(FramePart part, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (IsLeft(event)) StartPress(part, GlobalPos(event));
      return true;
    case QEvent::MouseMove:
      DragTo(GlobalPos(event));
      return true;
    case QEvent::MouseButtonRelease:
      EndPress();
      return true;
    case QEvent::MouseButtonDblClick:
      if (!IsLeft(event) || !maxButton_) return true;
      if (part == FramePart::TitleBar) {
        ToggleMaximize();
      } else if (part == FramePart::Caption && host_) {
        if (HostMaximized()) {
          emit OnRestore();
          host_->showNormal();
        } else {
          host_->showMaximized();
          emit OnMaximize();
        }
      }
      return true;
    default:
      return false;
  }
}

void SkinfoldForm::StartPress(FramePart part, const QPointF& globalPos) {
  if (!host_ || HostMaximized()) return;
  const bool moving = part == FramePart::TitleBar || part == FramePart::Caption;
  if (moving ? !moveable_ : !sizable_) return;
  pressed_ = part;
  pressGlobal_ = globalPos;
  pressGeometry_ = host_->geometry();
  pressFramePos_ = host_->pos();
  pressMoved_ = false;
}

void SkinfoldForm::DragTo(const QPointF& globalPos) {
  if (pressed_ == FramePart::None || !host_) return;
  if (!pressMoved_) {
    pressMoved_ = true;
    // Where the window manager can move and size windows itself, it does
    // (and keeps to the window's minimum size); the press then belongs to it.
    // The first move rather than the press hands over, so double clicks on
    // the title bar still arrive.
    QWindow* window = host_->windowHandle();
    const bool handedOver = window && (StartsResize(pressed_)
                                           ? window->startSystemResize(ResizeEdges(pressed_))
                                           : window->startSystemMove());
    if (handedOver) {
      EndPress();
      return;
    }
  }
  const QPoint delta = (globalPos - pressGlobal_).toPoint();
  if (!StartsResize(pressed_)) {
    host_->move(pressFramePos_ + delta);
    return;
  }
  // Like a press held on a bar that moves with the window's edge: a change
  // that is made moves the anchor with it, one that is refused leaves the
  // window and the anchor where they are.
  const QRect sized = ResizedGeometry(pressed_, pressGeometry_, delta);
  if (sized.width() != pressGeometry_.width()) pressGlobal_.rx() += delta.x();
  if (sized.height() != pressGeometry_.height()) pressGlobal_.ry() += delta.y();
  pressGeometry_ = sized;
  host_->setGeometry(sized);
}

void SkinfoldForm::EndPress() { pressed_ = FramePart::None; }

bool SkinfoldForm::HandleButtonMouse(SkinButton* button, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
      HoverOnly(button);
      return false;
    case QEvent::Leave:
      if (!StartsResize(pressed_)) button->ShowHover(false);
      return false;
    case QEvent::MouseButtonPress:
      if (IsLeft(event)) pressedButton_ = button;
      return true;
    case QEvent::MouseButtonDblClick:
      if (!IsLeft(event)) return true;
      if (button == picSystem_)
        emit OnClose();
      else
        pressedButton_ = button;
      return true;
    case QEvent::MouseButtonRelease: {
      const bool click = IsLeft(event) && pressedButton_ == button &&
                         button->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
      pressedButton_ = nullptr;
      if (click) ClickButton(button);
      return true;
    }
    default:
      return false;
  }
}

void SkinfoldForm::HoverOnly(SkinButton* hovered) {
  for (SkinButton* button : {picSystem_, picTray_, picMin_, picMax_, picClose_})
    button->ShowHover(button == hovered);
}

void SkinfoldForm::ClickButton(SkinButton* button) {
  if (button == picClose_) {
    emit OnClose();
  } else if (button == picSystem_) {
    emit OnSystemMenu();
    PopUpSystemMenu();
  } else if (button == picMin_) {
    Minimize();
  } else if (button == picMax_) {
    ToggleMaximize();
  } else if (button == picTray_) {
    AddSysTray(true);
  }
}

void SkinfoldForm::Minimize() {
  emit OnMinimize();
  if (!host_) return;
  if (minimizeDelay_ <= 0)
    host_->showMinimized();
  else
    tmrMinimize_->start(minimizeDelay_);
}

void SkinfoldForm::ToggleMaximize() {
  if (!host_) return;
  if (HostMaximized())
    host_->showNormal();
  else
    host_->showMaximized();
}

void SkinfoldForm::PopUpSystemMenu() {
  mnuMinimize_->setVisible(minButton_);
  mnuTray_->setVisible(trayButton_);
  mnuMaximize_->setVisible(maxButton_);
  mnuSystem_->popup(mapToGlobal(QPoint(RightBorderSize(), TopBorderSize())));
}

}  // namespace brindale::skinfold
