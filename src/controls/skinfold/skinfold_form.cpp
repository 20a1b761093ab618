/*
 * Draws a skinned frame over its top-level window, the host, and does the host's moving, sizing,
 * minimizing, maximizing and tray handling itself. The host is taken from window() at
 * construction, on a parent change and on show, and is watched through an event filter. Bars,
 * corners, the caption and the buttons are filtered too, and eventFilter routes their mouse events
 * to HandlePartMouse or HandleButtonMouse. Loading a skin runs ApplySkin, which sizes and paints
 * the parts, sets up the host once and lays out through RefreshForm; each property setter and each
 * resize also ends in RefreshForm.
 */
#include "controls/skinfold/skinfold_form.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "controls/skinfold/skin_part.h"
#include "controls/skinfold/window_shape.h"
#include "render/frame_skin/csd_file.h"

namespace brindale::skinfold {
namespace {

// A caption longer than its room ends in an ellipsis rather than mid-letter;
// the whole of it is the tooltip then.
void ShowElided(QLabel& label, const QString& text) {
  // The width passed is never negative, even for a label that has not been laid out yet.
  const QString shown = label.fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, label.width()));
  label.setText(shown);
  label.setToolTip(shown == text ? QString() : text);
}

// A skin's font; a size that is not positive keeps the default size.
QFont SkinFont(const QString& name, int size) {
  QFont font(name);
  if (size > 0) font.setPointSize(size);
  return font;
}

// These helpers cast to QMouseEvent; they are called only for mouse event types.
bool IsLeft(QEvent* event) { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; }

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
  minimizeTimer_ = new QTimer(this);
  minimizeTimer_->setObjectName("minimizeTimer");
  minimizeTimer_->setSingleShot(true);
  // The timer is single-shot, and starting it again restarts the wait, so delayed Minimize calls
  // end in a single showMinimized. The host is checked when the timer fires.
  connect(minimizeTimer_, &QTimer::timeout, this, [this] {
    if (host_) host_->showMinimized();
  });
  tray_ = new FrameTray(this);
  connect(tray_, &FrameTray::Clicked, this, &SkinfoldForm::HandleTrayClick);
  // The host is taken before the built-in skin is applied, so the one-time host setup inside
  // ApplySkin can reach it.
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
  leftBar_ = new SkinPart("leftBar", this);
  rightBar_ = new SkinPart("rightBar", this);
  bottomBar_ = new SkinPart("bottomBar", this);
  titleBar_ = new SkinPart("titleBar", this);
  // The caption, the system button and the tray button are children of the title bar, so their
  // positions are relative to it. The minimize, maximize and close buttons are children of the
  // form.
  caption_ = new QLabel(titleBar_);
  caption_->setObjectName("caption");
  caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Plain text, so a caption containing markup characters shows them as they are.
  caption_->setTextFormat(Qt::PlainText);
  systemButton_ = new SkinButton("systemButton", titleBar_);
  trayButton_ = new SkinButton("trayButton", titleBar_);
  topLeftCorner_ = new SkinPart("topLeftCorner", this);
  topRightCorner_ = new SkinPart("topRightCorner", this);
  bottomLeftCorner_ = new SkinPart("bottomLeftCorner", this);
  bottomRightCorner_ = new SkinPart("bottomRightCorner", this);
  minimizeButton_ = new SkinButton("minimizeButton", this);
  maximizeButton_ = new SkinButton("maximizeButton", this);
  closeButton_ = new SkinButton("closeButton", this);
  status_ = new QLabel(this);
  status_->setObjectName("status");
  status_->setTextFormat(Qt::PlainText);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Only these widgets become move or resize handles through PartOf; the top corners are not
  // filtered, so a press on them starts nothing.
  for (QWidget* part :
       {static_cast<QWidget*>(titleBar_), static_cast<QWidget*>(bottomBar_), static_cast<QWidget*>(leftBar_),
        static_cast<QWidget*>(rightBar_), static_cast<QWidget*>(bottomLeftCorner_),
        static_cast<QWidget*>(bottomRightCorner_), static_cast<QWidget*>(caption_)})
    part->installEventFilter(this);
  const std::pair<SkinButton*, const char*> named[] = {{systemButton_, "System Menu"},
                                                       {trayButton_, "Send to Tray"},
                                                       {minimizeButton_, "Minimize"},
                                                       {maximizeButton_, "Maximize"},
                                                       {closeButton_, "Close"}};
  for (const auto& [button, name] : named) {
    button->installEventFilter(this);
    button->setAccessibleName(QString::fromLatin1(name));
    // Clicked (raised by Click) leads to the same ClickButton as a mouse click, so both routes
    // raise the same signals.
    connect(button, &SkinButton::Clicked, this, [this, button] { ClickButton(button); });
  }
}

void SkinfoldForm::CreateSystemMenu() {
  systemMenu_ = new QMenu(this);
  systemMenu_->setObjectName("systemMenu");
  // The menu items call the same functions as the buttons: Minimize To Tray hides the host, as the
  // tray button does.
  trayAction_ = systemMenu_->addAction("Minimize To Tray", this, [this] { AddSysTray(true); });
  minimizeAction_ = systemMenu_->addAction("Minimize", this, [this] { Minimize(); });
  maximizeAction_ = systemMenu_->addAction("Maximize/Restore", this, [this] { ToggleMaximize(); });
  systemMenu_->addSeparator();
  closeAction_ = systemMenu_->addAction("&Close", this, [this] { emit OnClose(); });
  systemMenu_->setDefaultAction(closeAction_);
}

// ---- Properties ----------------------------------------------------------

void SkinfoldForm::SetMinimizeDelay(int milliseconds) { minimizeDelay_ = milliseconds; }

template <typename T>
void SkinfoldForm::SetAndLayOut(T& field, const T& value) {
  // The frame is laid out again even when the new value equals the old one.
  field = value;
  RefreshForm();
}

void SkinfoldForm::SetMaxButton(bool on) { SetAndLayOut(maxButtonShown_, on); }
void SkinfoldForm::SetMinButton(bool on) { SetAndLayOut(minButtonShown_, on); }
void SkinfoldForm::SetTrayButton(bool on) { SetAndLayOut(trayButtonShown_, on); }
void SkinfoldForm::SetSystemButton(bool on) { SetAndLayOut(systemButtonShown_, on); }
void SkinfoldForm::SetMoveable(bool on) { SetAndLayOut(moveable_, on); }
void SkinfoldForm::SetSizable(bool on) { SetAndLayOut(sizable_, on); }
void SkinfoldForm::SetCaptionBold(bool on) { SetAndLayOut(captionBold_, on); }
void SkinfoldForm::SetCaption(const QString& caption) { SetAndLayOut(captionText_, caption); }
void SkinfoldForm::SetCaptionColor(int color) { SetAndLayOut(captionColor_, color); }
void SkinfoldForm::SetCurrentBackColor(int color) {
  currentBackColor_ = color;
  // A colour set here replaces the current skin's colour at once. LoadSkin and ApplyBuiltInSkin
  // apply it to every later skin as well.
  if (color != kUseSkinBackColor) skin_.backgroundColor = color;
  RefreshForm();
}

// ---- Members -------------------------------------------------------------

QImage& SkinfoldForm::Surface() {
  // A hidden host's new size reaches the frame only when the host is shown;
  // what is drawn before that must not be cut to the frame's first size.
  const QSize wanted = host_ ? size().expandedTo(host_->size()) : size();
  // The surface grows and never shrinks, and old content stays at the top left. A 300 by 200
  // surface for a frame of 300 by 200 and a hidden host of 400 by 150 becomes 400 by 200.
  if (surface_.width() < wanted.width() || surface_.height() < wanted.height()) {
    QImage grown(std::max(surface_.width(), wanted.width()), std::max(surface_.height(), wanted.height()),
                 QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    QPainter p(&grown);
    p.drawImage(0, 0, surface_);
    surface_ = std::move(grown);
  }
  return surface_;
}

void SkinfoldForm::ClearSurface() {
  // The size is kept; only the content is cleared.
  surface_.fill(Qt::transparent);
  update();
}

// The border sizes come from the skin's elements, so they change with each skin.
int SkinfoldForm::TopBorderSize() const { return skin_.element(kTitleBar).height(); }
int SkinfoldForm::BottomBorderSize() const { return skin_.element(kBottomBar).height(); }
int SkinfoldForm::LeftBorderSize() const { return skin_.element(kLeftBar).width(); }
int SkinfoldForm::RightBorderSize() const { return skin_.element(kRightBar).width(); }
int SkinfoldForm::SkinWidthDifference() const { return 8 - LeftBorderSize() - RightBorderSize(); }
int SkinfoldForm::SkinHeightDifference() const { return 29 - TopBorderSize() - BottomBorderSize(); }

// Only the name the task bar shows: setting the host up again would hand it
// window flags that a window manager answers with a title bar of its own.
void SkinfoldForm::SetOwnerCaption(const QString& caption) {
  if (host_) host_->setWindowTitle(caption);
}

void SkinfoldForm::SetStatus(const QString& status) { status_->setText(status); }

void SkinfoldForm::AddSysTray(bool hideHost) {
  // OnSysTray is raised before the attempt, so it fires even when there is no notification area
  // and nothing changes.
  emit OnSysTray();
  // Without a notification area the window stays where the user can reach it.
  if (!tray_->Add(TrayIcon(), host_ ? host_->windowTitle() : captionText_)) return;
  // The host is hidden only after the icon is showing, so the icon is there to bring it back.
  if (hideHost && host_) host_->hide();
}

void SkinfoldForm::RemoveSysTray() {
  // Only a window the icon stood in for comes back; a frame without an icon
  // (or a window that is closing) is left as it is.
  if (!tray_->present()) return;
  tray_->Remove();
  if (host_) host_->show();
}

void SkinfoldForm::HandleTrayClick(TrayClick click) {
  // Every click raises OnTrayClick first; Left, Double and Right then raise their own signal, and
  // Middle and Other raise nothing more.
  emit OnTrayClick(click);
  switch (click) {
    case TrayClick::Left:
      emit OnTrayLeftClick();
      break;
    case TrayClick::Double:
      emit OnTrayDoubleClick();
      break;
    case TrayClick::Right:
      emit OnTrayRightClick();
      break;
    case TrayClick::Middle:
    case TrayClick::Other:
      break;
  }
}

QIcon SkinfoldForm::TrayIcon() const {
  // The icon comes from the host's own icon, then the application's icon, then the skin's
  // system-button image.
  if (host_ && !host_->windowIcon().isNull()) return host_->windowIcon();
  if (!QApplication::windowIcon().isNull()) return QApplication::windowIcon();
  return QIcon(QPixmap::fromImage(systemButton_->normalImage()));
}

void SkinfoldForm::CancelMove() {
  // Only a press that is moving the window is cancelled; a resize in progress goes on.
  if (pressed_ == FramePart::TitleBar || pressed_ == FramePart::Caption) EndPress();
}

// ---- Skins ---------------------------------------------------------------

void SkinfoldForm::LoadSkin(const QString& fileName) {
  // An empty name keeps the current skin and raises no signal.
  if (fileName.isEmpty()) return;
  Result<SkinData> loaded = ReadCsdFile(fileName);
  if (!loaded) {
    // OnSkinLoadFail is raised before the built-in skin replaces the one shown.
    emit OnSkinLoadFail();
    ApplyBuiltInSkin();
    return;
  }
  SkinData skin = std::move(loaded).value();
  // A colour set through the property wins over the file's colour.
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
  // After any skin, currentBackColor_ holds a real colour and not kUseSkinBackColor; this is why
  // the constructor sets it back after the built-in skin.
  currentBackColor_ = skin_.backgroundColor;
  SizeParts();
  DrawParts();
  update();
  SetUpHostOnce();
  RefreshForm();
}

void SkinfoldForm::SizeParts() {
  const SkinData& s = skin_;
  // These are first sizes only: PlaceBarsAndCorners later sets the bars to the frame's size. 1600
  // by 1200 is used while the form has no screen.
  const int screenWidth = screen() ? screen()->geometry().width() : 1600;
  const int screenHeight = screen() ? screen()->geometry().height() : 1200;
  titleBar_->resize(screenWidth, s.element(kTitleBar).height());
  bottomBar_->resize(screenWidth, s.element(kBottomBar).height());
  leftBar_->resize(s.element(kLeftBar).width(), screenHeight);
  rightBar_->resize(s.element(kRightBar).width(), screenHeight);
  for (SkinPart* bar : {titleBar_, bottomBar_, leftBar_, rightBar_}) bar->show();

  const std::pair<SkinPart*, int> shaped[] = {{systemButton_, kSystemButton},
                                              {trayButton_, kTrayButton},
                                              {minimizeButton_, kMinButton},
                                              {maximizeButton_, kMaxButton},
                                              {closeButton_, kCloseButton},
                                              {topLeftCorner_, kTopLeftCorner},
                                              {topRightCorner_, kTopRightCorner},
                                              {bottomLeftCorner_, kBottomLeftCorner},
                                              {bottomRightCorner_, kBottomRightCorner}};
  for (const auto& [part, index] : shaped) {
    const SkinElement& e = s.element(index);
    part->resize(e.width(), e.height());
    part->setVisible(e.visible);
    // RemoveShape runs for every button and corner with each skin, while the cutting in DrawParts
    // runs only for skins with transparentButtons.
    RemoveShape(part);
  }

  const SkinElement& caption = s.element(kCaptionArea);
  // The skin gives only the caption's top and height; its x and width are set by PlaceButtons.
  caption_->setGeometry(caption_->x(), caption.top, caption_->width(), caption.height());
  caption_->setFont(SkinFont(s.captionFontName, s.captionFontSize));
  caption_->setVisible(caption.visible);
  const SkinElement& status = s.element(kStatusArea);
  // The left, top and height from the skin hold until PlaceBarsAndCorners moves the status line
  // onto the bottom bar and widens it to the right border.
  status_->setGeometry(status.left, status.top, status_->width(), status.height());
  status_->setFont(SkinFont(s.statusFontName, s.statusFontSize));
  status_->setVisible(status.visible);
}

void SkinfoldForm::DrawParts() {
  const SkinData& s = skin_;
  titleBar_->SetImage(s.ElementImage(kTitleBar), SkinPart::Tiling::Across);
  bottomBar_->SetImage(s.ElementImage(kBottomBar), SkinPart::Tiling::Across);
  leftBar_->SetImage(s.ElementImage(kLeftBar), SkinPart::Tiling::Down);
  rightBar_->SetImage(s.ElementImage(kRightBar), SkinPart::Tiling::Down);

  const auto images = [&s](int index) {
    // A button's hover image is the skin element kHoverOffset past its normal one.
    return ButtonImages{s.ElementImage(index), s.ElementImage(index + kHoverOffset)};
  };
  // Both the maximize and restore pairs are kept, so ShowMaximizeImages can switch between them
  // without reading the skin again.
  maxImages_ = images(kMaxButton);
  restoreImages_ = images(kRestoreButton);
  const std::pair<SkinButton*, int> buttons[] = {{systemButton_, kSystemButton},
                                                 {trayButton_, kTrayButton},
                                                 {minimizeButton_, kMinButton},
                                                 {maximizeButton_, kMaxButton},
                                                 {closeButton_, kCloseButton}};
  for (const auto& [button, index] : buttons) {
    const ButtonImages b = images(index);
    button->SetImages(b.normal, b.hover);
  }
  const std::pair<SkinPart*, int> corners[] = {{topLeftCorner_, kTopLeftCorner},
                                               {topRightCorner_, kTopRightCorner},
                                               {bottomLeftCorner_, kBottomLeftCorner},
                                               {bottomRightCorner_, kBottomRightCorner}};
  for (const auto& [corner, index] : corners) corner->SetImage(s.ElementImage(index));

  if (!s.transparentButtons) return;
  // The cut follows the normal image, and the hover image shares that shape.
  for (const auto& [button, index] : buttons) CutOutTransparentColor(button, button->normalImage(), s.transparentColor);
  for (const auto& [corner, index] : corners) CutOutTransparentColor(corner, corner->image(), s.transparentColor);
}

// ---- Host window ---------------------------------------------------------

void SkinfoldForm::TakeHost() {
  QWidget* top = window();
  // A form with no top-level window other than itself has no host. The same host again changes
  // nothing.
  if (top == this || top == host_) return;
  if (host_) host_->removeEventFilter(this);
  host_ = top;
  host_->installEventFilter(this);
  // Only a form placed directly in the host covers the host's whole client area; deeper in, its
  // geometry is left as it is.
  if (parentWidget() == host_) setGeometry(host_->rect());
}

void SkinfoldForm::SetUpHostOnce() {
  // hostSetUp_ is set even when a visible host keeps its flags below, so that case is not tried
  // again.
  if (!host_ || hostSetUp_) return;
  hostSetUp_ = true;
  // The task-bar entry offers Restore, Minimize and Maximize as the frame
  // does; the window draws its own border and has no Move, Size or Close.
  // Dialog hosts stay dialogs, kept over their parent by the window manager.
  const Qt::WindowType type = host_->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
  Qt::WindowFlags flags = type | Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint;
  if (minButtonShown_) flags |= Qt::WindowMinimizeButtonHint;
  if (maxButtonShown_) flags |= Qt::WindowMaximizeButtonHint;
  // Changing flags re-creates a shown window; a host is normally set up
  // before it is first shown.
  if (host_->windowFlags() != flags && !host_->isVisible()) host_->setWindowFlags(flags);
  // A window manager that sizes the window itself keeps to the same limits.
  const QSize least = EnlargedToMinimum({0, 0}) + QSize(0, 1);
  // expandedTo keeps a larger minimum that the host already had.
  host_->setMinimumSize(host_->minimumSize().expandedTo(least));
}

bool SkinfoldForm::HostVisible() const { return host_ && host_->isVisible(); }
bool SkinfoldForm::HostMaximized() const { return host_ && host_->isMaximized(); }

// ---- Layout --------------------------------------------------------------

void SkinfoldForm::RefreshForm() {
  if (host_) {
    // A minimized host is not laid out; its next WindowStateChange, seen by the host's filter,
    // lays it out again.
    if (host_->isMinimized()) return;
    const QSize least = EnlargedToMinimum(host_->size());
    // Growing the host raises its Resize event, which refits the form and lays it out again, this
    // time at a size that passes.
    if (least != host_->size()) host_->resize(least);
  }
  QFont font = caption_->font();
  font.setBold(captionBold_);
  caption_->setFont(font);
  ShowElided(*caption_, captionText_);
  QPalette palette = caption_->palette();
  palette.setColor(QPalette::WindowText, ColorFromValue(captionColor_));
  caption_->setPalette(palette);
  update();

  // Bars and corners are placed first, because PlaceButtons reads the top corners' width, position
  // and visibility.
  PlaceBarsAndCorners();
  PlaceButtons();
  UpdatePointers();
}

void SkinfoldForm::PlaceBarsAndCorners() {
  const int w = width(), h = height();
  const int bottomTop = h - BottomBorderSize();
  titleBar_->setGeometry(0, 0, w, TopBorderSize());
  bottomBar_->setGeometry(0, bottomTop, w, BottomBorderSize());
  leftBar_->setGeometry(0, 0, LeftBorderSize(), h);
  rightBar_->setGeometry(w - RightBorderSize(), 0, RightBorderSize(), h);

  // While the host is hidden, the corners, caption and status keep the visibility they had; the
  // skin decides it again once the host shows.
  if (HostVisible()) {
    topLeftCorner_->setVisible(skin_.element(kTopLeftCorner).visible);
    topRightCorner_->setVisible(skin_.element(kTopRightCorner).visible);
    bottomLeftCorner_->setVisible(skin_.element(kBottomLeftCorner).visible);
    bottomRightCorner_->setVisible(skin_.element(kBottomRightCorner).visible);
    caption_->setVisible(skin_.element(kCaptionArea).visible);
    status_->setVisible(skin_.element(kStatusArea).visible);
  }
  topLeftCorner_->move(0, 0);
  topRightCorner_->move(w - topRightCorner_->width(), 0);
  bottomLeftCorner_->move(0, h - bottomLeftCorner_->height());
  bottomRightCorner_->move(w - bottomRightCorner_->width(), h - bottomRightCorner_->height());

  const SkinElement& caption = skin_.element(kCaptionArea);
  caption_->setGeometry(caption_->x(), caption.top, caption_->width(), caption.height());
  // The status line runs from its x to the right border, never narrower than 0: with a 400-pixel
  // frame, x = 10 and a right border of 4, it is 386 wide.
  status_->setGeometry(status_->x(), bottomTop, std::max(0, w - status_->x() - RightBorderSize()), BottomBorderSize());
}

void SkinfoldForm::ShowMaximizeImages() {
  // A maximized host shows the restore pair and any other host shows the maximize pair.
  const ButtonImages& images = HostMaximized() ? restoreImages_ : maxImages_;
  maximizeButton_->SetImages(images.normal, images.hover);
}

void SkinfoldForm::PlaceButtons() {
  const bool hostVisible = HostVisible();
  // L and R close in from both sides as buttons take their places; the
  // caption gets what is left between them.
  int left = topLeftCorner_->isHidden() ? 0 : topLeftCorner_->width();
  // With a hidden host, right starts at 0 and the right-hand buttons get negative x. The host's
  // Show event places them again.
  int right = (hostVisible && !topRightCorner_->isHidden()) ? topRightCorner_->x() : 0;
  const int closeWidth = closeButton_->width();

  if (hostVisible) systemButton_->setVisible(skin_.element(kSystemButton).visible && systemButtonShown_);
  systemButton_->move(topLeftCorner_->width(), skin_.element(kSystemButton).top);
  if (!systemButton_->isHidden()) left += systemButton_->width();
  // The caption starts 6 pixels past the last item on the left.
  caption_->move(left + 6, caption_->y());

  closeButton_->move(right - closeWidth - 2, skin_.element(kCloseButton).top);
  // A hidden button leaves right where it was, so the next button takes its place.
  if (!closeButton_->isHidden()) right = closeButton_->x();

  ShowMaximizeImages();
  if (hostVisible) maximizeButton_->setVisible(maxButtonShown_);
  maximizeButton_->move(right - maximizeButton_->width() - 2, skin_.element(kMaxButton).top);
  if (!maximizeButton_->isHidden()) right = maximizeButton_->x();

  if (hostVisible) minimizeButton_->setVisible(minButtonShown_);
  // The minimize and tray buttons are offset by the close button's width, plus 2 and 4 pixels.
  minimizeButton_->move(right - closeWidth - 2, skin_.element(kMinButton).top);
  if (!minimizeButton_->isHidden()) right = minimizeButton_->x();

  if (hostVisible) trayButton_->setVisible(skin_.element(kTrayButton).visible && trayButtonShown_);
  trayButton_->move(right - closeWidth - 4, skin_.element(kTrayButton).top);
  if (!trayButton_->isHidden()) right = trayButton_->x();

  // The caption gets the gap less 10 pixels (its 6-pixel start and a 4-pixel margin), never below
  // 0: left 20 and right 300 give 270.
  caption_->resize(std::max(0, right - left - 10), caption_->height());
  // The caption is elided again at its new width, replacing the elision done in RefreshForm.
  ShowElided(*caption_, captionText_);
}

void SkinfoldForm::UpdatePointers() {
  // A maximized host shows no sizing pointers, just as StartPress refuses presses on a maximized
  // host.
  const bool sizing = sizable_ && !HostMaximized();
  SetPointer(leftBar_, sizing, Qt::SizeHorCursor);
  SetPointer(rightBar_, sizing, Qt::SizeHorCursor);
  SetPointer(bottomBar_, sizing, Qt::SizeVerCursor);
  SetPointer(bottomLeftCorner_, sizing, Qt::SizeBDiagCursor);
  SetPointer(bottomRightCorner_, sizing, Qt::SizeFDiagCursor);
}

// ---- Events --------------------------------------------------------------

bool SkinfoldForm::event(QEvent* event) {
  // A new parent may mean a new top-level window, so the host is taken again.
  if (event->type() == QEvent::ParentChange) TakeHost();
  return QWidget::event(event);
}

void SkinfoldForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(),
             ColorFromValue(currentBackColor_ == kUseSkinBackColor ? skin_.backgroundColor : currentBackColor_));
  // The tiled background covers the colour, and the drawing surface covers both.
  if (!backgroundTile_.isNull()) p.drawTiledPixmap(rect(), QPixmap::fromImage(backgroundTile_));
  if (!surface_.isNull()) p.drawImage(0, 0, surface_);
}

void SkinfoldForm::resizeEvent(QResizeEvent*) { RefreshForm(); }

void SkinfoldForm::showEvent(QShowEvent*) {
  TakeHost();
  // Only the height follows the host here; the host's Resize, seen by the filter, sets the full
  // geometry.
  if (host_ && parentWidget() == host_) resize(width(), host_->height());
  RefreshForm();
}

void SkinfoldForm::mouseMoveEvent(QMouseEvent* event) {
  // Moves over the host's own controls arrive here too; only the frame's
  // own surface reports them.
  if (childAt(event->position().toPoint())) return;
  emit OnMouseMove(event->buttons(), event->modifiers(), event->position());
}

bool SkinfoldForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_) {
    switch (event->type()) {
      case QEvent::Resize:
        // The form keeps covering the host's whole client area as the host is resized.
        if (parentWidget() == host_) setGeometry(host_->rect());
        break;
      case QEvent::WindowStateChange:
      case QEvent::Show:
        RefreshForm();
        break;
      default:
        break;
    }
    // Host events are never consumed, so the host handles them as usual.
    return false;
  }
  // Buttons are checked before frame parts.
  if (SkinButton* button = ButtonOf(watched)) return HandleButtonMouse(button, event);
  const FramePart part = PartOf(watched);
  if (part != FramePart::None) return HandlePartMouse(part, event);
  return false;
}

FramePart SkinfoldForm::PartOf(QObject* object) const {
  if (object == titleBar_) return FramePart::TitleBar;
  if (object == caption_) return FramePart::Caption;
  if (object == leftBar_) return FramePart::LeftBar;
  if (object == rightBar_) return FramePart::RightBar;
  if (object == bottomBar_) return FramePart::BottomBar;
  if (object == bottomLeftCorner_) return FramePart::BottomLeft;
  if (object == bottomRightCorner_) return FramePart::BottomRight;
  return FramePart::None;
}

SkinButton* SkinfoldForm::ButtonOf(QObject* object) const {
  for (SkinButton* button : {systemButton_, trayButton_, minimizeButton_, maximizeButton_, closeButton_})
    if (object == button) return button;
  return nullptr;
}

bool SkinfoldForm::HandlePartMouse(FramePart part, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (IsLeft(event)) StartPress(part, GlobalPos(event));
      // Presses, moves and releases on a handle are consumed whatever the button; only a left
      // press starts a move or resize.
      return true;
    case QEvent::MouseMove:
      DragTo(GlobalPos(event));
      return true;
    case QEvent::MouseButtonRelease:
      EndPress();
      return true;
    case QEvent::MouseButtonDblClick:
      // A double click toggles maximizing only while the maximize button is enabled. On the title
      // bar, ToggleMaximize raises no signal; on the caption, OnRestore is raised before
      // showNormal and OnMaximize after showMaximized.
      if (!IsLeft(event) || !maxButtonShown_) return true;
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
  // The title bar and the caption need moveable_; bars and corners need sizable_.
  if (moving ? !moveable_ : !sizable_) return;
  pressed_ = part;
  pressGlobal_ = globalPos;
  pressGeometry_ = host_->geometry();
  // Moves work from the host's frame position (pos), while resizes work from its client geometry.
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
    // startSystemResize and startSystemMove return false where the platform does not offer them,
    // and the frame then moves or sizes the host by hand.
    const bool handedOver = window && (StartsResize(pressed_) ? window->startSystemResize(ResizeEdges(pressed_))
                                                              : window->startSystemMove());
    if (handedOver) {
      // The press ends once handed over, so later moves do not also shift the window by hand.
      EndPress();
      return;
    }
  }
  const QPoint delta = (globalPos - pressGlobal_).toPoint();
  if (!StartsResize(pressed_)) {
    // A move follows the pointer from the host's position at the press.
    host_->move(pressFramePos_ + delta);
    return;
  }
  // Like a press held on a bar that moves with the window's edge: a change
  // that is made moves the anchor with it, one that is refused leaves the
  // window and the anchor where they are.
  const QRect sized = ResizedGeometry(pressed_, pressGeometry_, delta);
  // With the right bar pressed at x = 500 on a 200-wide host, a pointer at 510 gives a width of
  // 210 and moves the anchor to 510; a next move to 515 adds 5 more. A refused width keeps the
  // anchor, so the delta keeps growing from it until a change is accepted.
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
      // While a resize is in progress, the button keeps its hover image when the pointer leaves
      // it.
      if (!StartsResize(pressed_)) button->ShowHover(false);
      return false;
    case QEvent::MouseButtonPress:
      if (IsLeft(event)) pressedButton_ = button;
      return true;
    case QEvent::MouseButtonDblClick:
      if (!IsLeft(event)) return true;
      // A double click on the system button raises OnClose. On any other button it counts as a
      // fresh press, so the release that follows clicks again.
      if (button == systemButton_)
        emit OnClose();
      else
        pressedButton_ = button;
      return true;
    case QEvent::MouseButtonRelease: {
      // A click needs a left release inside the same button that took the press: pressing Close
      // and releasing outside it does nothing.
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
  // Exactly one button, or none, shows its hover image.
  for (SkinButton* button : {systemButton_, trayButton_, minimizeButton_, maximizeButton_, closeButton_})
    button->ShowHover(button == hovered);
}

void SkinfoldForm::ClickButton(SkinButton* button) {
  if (button == closeButton_) {
    emit OnClose();
  } else if (button == systemButton_) {
    emit OnSystemMenu();
    // OnSystemMenu is raised before the menu pops up.
    PopUpSystemMenu();
  } else if (button == minimizeButton_) {
    Minimize();
  } else if (button == maximizeButton_) {
    ToggleMaximize();
  } else if (button == trayButton_) {
    AddSysTray(true);
  }
}

void SkinfoldForm::Minimize() {
  // OnMinimize is raised even without a host, and before the minimizing, which may come later.
  emit OnMinimize();
  if (!host_) return;
  // A delay of zero or less minimizes at once.
  if (minimizeDelay_ <= 0)
    host_->showMinimized();
  else
    minimizeTimer_->start(minimizeDelay_);
}

void SkinfoldForm::ToggleMaximize() {
  if (!host_) return;
  // ToggleMaximize raises no signal.
  if (HostMaximized())
    host_->showNormal();
  else
    host_->showMaximized();
}

void SkinfoldForm::PopUpSystemMenu() {
  // The menu items follow the button settings each time it opens; the skin's visibility flags for
  // the buttons do not affect the menu.
  minimizeAction_->setVisible(minButtonShown_);
  trayAction_->setVisible(trayButtonShown_);
  maximizeAction_->setVisible(maxButtonShown_);
  // The menu opens at the inner corner of the left and top borders, in global coordinates.
  systemMenu_->popup(mapToGlobal(QPoint(RightBorderSize(), TopBorderSize())));
}

}  // namespace brindale::skinfold
