/*
 * The window of a picture view: a CalendarBox drawing with a hover outline and a context menu, a
 * plain-text notes box, and previous and next arrow buttons, all placed on the frame. Mouse, menu,
 * button, key, activation and close events are forwarded to presenter_, so it must be set before
 * any of them arrive. The other methods show the drawing, notes, hover and menu, ask the user, and
 * open the picture selector. Requests for other windows and changes to month data leave as the
 * Requested and MonthDataChanged signals.
 */
#include "app/calendarview/picture_view_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextEdit>

#include "app/base/escape_key.h"
#include "app/calendarview/day_picture_window.h"
#include "app/monthview/calendar_box.h"
#include "app/monthview/menu_list.h"
#include "app/monthview/outline_shape.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/moviebutton/movie_setup.h"
#include "controls/skinfold/skinfold_form.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "render/colors.h"
#include "render/drawing.h"

namespace brindale::app {
namespace {

constexpr int kContextMenuWidth = 150;
const QString kStoredLineEnd = QStringLiteral("\r\n");
// Where the mouse is over the frame rather than the drawing: no region.
constexpr QPoint kOffTheDrawing{-1000, -1000};

// An empty skin movie falls back to the install's default movie of that kind under `root`.
QString MovieOr(const QString& skinMovie, moviebutton::ButtonKind kind, const QString& root) {
  return skinMovie.isEmpty() ? moviebutton::DefaultMovie(kind, root) : skinMovie;
}

}  // namespace

PictureViewWindow::PictureViewWindow(const WindowContext& context, const ProgramSettings& settings,
                                     const QString& drawingName, QWidget* parent)
    : SkinnedWindow(context, parent), settings_(settings) {
  KeepSize();
  // The presenter takes Escape: it closes the open menu, else the view on its unload timer.
  KeepOpenOnEscape(*this);
  CreateControls(drawingName);
}

PictureViewWindow::~PictureViewWindow() = default;

void PictureViewWindow::CreateControls(const QString& drawingName) {
  // The drawing, the notes box and both arrows are children of the frame itself, not of Body().
  drawing_ = new CalendarBox(Frame());
  drawing_->setObjectName(drawingName);
  connect(drawing_, &CalendarBox::Moved, this, [this](QPoint at) { presenter_->Moved(at); });
  connect(drawing_, &CalendarBox::Released, this, [this](QPoint at, Qt::MouseButton button) {
    // lastRelease_ is stored before the presenter hears of the release, so a context menu opened
    // from that click appears at the click.
    lastRelease_ = at;
    presenter_->Released(at, button);
  });
  connect(Frame(), &skinfold::SkinfoldForm::OnMouseMove, this, [this] { presenter_->Moved(kOffTheDrawing); });
  selection_ = new OutlineShape(drawing_);
  selection_->setObjectName(QStringLiteral("shpSel"));
  contextMenu_ = new MenuList(drawing_, kContextMenuWidth, QStringLiteral("picMenu"));
  connect(contextMenu_, &MenuList::EntryClicked, this, [this](int entry) { presenter_->ContextMenuClicked(entry); });
  connect(contextMenu_, &MenuList::Closed, this, [this] { presenter_->MenuClosed(); });

  notes_ = new QTextEdit(Frame());
  notes_->setAccessibleName(QStringLiteral("Notes"));
  notes_->setAcceptRichText(false);
  // The filter lets Page Up and Page Down reach the presenter while the notes box has focus.
  notes_->installEventFilter(this);

  previous_ = new moviebutton::MovieButton(Frame(), moviebutton::ButtonKind::LeftArrow);
  previous_->setObjectName(QStringLiteral("cmdPrevious"));
  connect(previous_, &moviebutton::MovieButton::clicked, this, [this] { presenter_->Previous(); });
  next_ = new moviebutton::MovieButton(Frame(), moviebutton::ButtonKind::RightArrow);
  next_->setObjectName(QStringLiteral("cmdNext"));
  connect(next_, &moviebutton::MovieButton::clicked, this, [this] { presenter_->Next(); });
}

void PictureViewWindow::StyleNotes(const QString& name) {
  notes_->setObjectName(name);
  notes_->setFont(render::MakeFont(QStringLiteral("Verdana"), 11));
  // The #name selector limits the sheet to this one text box.
  notes_->setStyleSheet(QStringLiteral("QTextEdit#%1 { background: white; color: black;"
                                       " border: 1px solid rgba(0, 0, 0, 90); border-radius: 3px; padding: 1px 2px; }")
                            .arg(name));
}

moviebutton::MovieButton* PictureViewWindow::PlaceButton(QWidget* parent, const char* name, const QString& caption,
                                                         const QRect& place) {
  auto* button = new moviebutton::MovieButton(parent);
  SetUpButton(*button, caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

void PictureViewWindow::ApplySkin() {
  const QString root = context().paths.Root();
  const QString back = render::ColorToHex(skin().BackgroundColor, skin().BackgroundColor);
  using moviebutton::ButtonKind;
  moviebutton::SetupLeftArrowMovie(*previous_, skin(), back,
                                   MovieOr(skin().LeftArrowMovie, ButtonKind::LeftArrow, root));
  moviebutton::SetupRightArrowMovie(*next_, skin(), back,
                                    MovieOr(skin().RightArrowMovie, ButtonKind::RightArrow, root));
  SetBackColor(skin().BackgroundColor);
}

void PictureViewWindow::ShowDrawing(QImage picture) {
  drawing_->SetPicture(std::move(picture));
  // The outline and the menu belong to the previous picture, so both are hidden with every new
  // drawing.
  selection_->hide();
  contextMenu_->hide();
}

void PictureViewWindow::ShowNotes(const QString& notes) {
  // Notes are stored with CR LF line ends and edited with LF. For example, "a\r\nb" shows as the
  // two lines "a" and "b", and NotesText turns them back into "a\r\nb".
  notes_->setPlainText(QString(notes).replace(kStoredLineEnd, QStringLiteral("\n")));
  notes_->moveCursor(QTextCursor::End);
  if (isVisible()) notes_->setFocus();
}

QString PictureViewWindow::NotesText() const { return notes_->toPlainText().replace(u'\n', kStoredLineEnd); }

void PictureViewWindow::ShowHover(const calendar::Clickable* region) {
  if (!region) {
    selection_->hide();
    drawing_->setToolTip({});
    drawing_->unsetCursor();
    return;
  }
  drawing_->setToolTip(region->tooltip);
  selection_->Surround(region->rect, region->DrawnBorderWidth(), render::SkinColor(skin().SelectionBoxColor));
  drawing_->setCursor(Qt::PointingHandCursor);
}

void PictureViewWindow::FlashSelection() { selection_->Flash(); }

void PictureViewWindow::ShowContextMenu(const QStringList& entries) {
  QPoint at = lastRelease_;
  const int height = contextMenu_->HeightFor(int(entries.size()));
  // The menu opens at the last release and moves above or to the left of it when it would pass the
  // drawing's edge. Released at y 400 with a 120-pixel menu on a 480-pixel drawing, 520 > 480, so
  // the menu opens at y 280.
  if (at.y() + height > drawing_->height()) at.ry() -= height;
  if (at.x() + kContextMenuWidth > drawing_->width()) at.rx() -= kContextMenuWidth;
  contextMenu_->Open(entries, skin().BackgroundColor, skin().TextColor, at);
}

void PictureViewWindow::CloseMenus() { contextMenu_->hide(); }

void PictureViewWindow::PlayTick() {
  // Without a sound service no tick plays; likewise, OpenAddress does nothing without a shell
  // service.
  if (platform::Sound* sound = context().services.sound) sound->PlayOnce(context().paths.TickSound());
}

bool PictureViewWindow::Ask(const UserMessage& message) {
  const MessageAnswer answer = SkinnedWindow::Ask(message);
  // Yes and Ok count as agreement; every other answer, such as No or Cancel, gives false.
  return answer == MessageAnswer::Yes || answer == MessageAnswer::Ok;
}

void PictureViewWindow::OpenAddress(const QString& target) {
  if (platform::Shell* shell = context().services.shell) shell->Open(target);
}

// Requests for other windows leave as the Requested signal; whatever connected to it decides what
// opens.
void PictureViewWindow::Perform(const monthview::ViewRequest& request) { emit Requested(request); }

void PictureViewWindow::MonthChanged() { emit MonthDataChanged(); }

std::optional<calendarview::BackgroundPicture> PictureViewWindow::ChoosePicture(
    const calendarview::BackgroundPicture& current) {
  // The selector lives on the stack: ShowModal returns after it has closed, and its choice is
  // copied out before it is destroyed.
  DayPictureWindow selector(context(), settings_, current, this);
  selector.ShowModal();
  return selector.Choice();
}

// The view closes on its unload timer, like its buttons, not at once.
void PictureViewWindow::CloseView() { CloseSoon(); }

void PictureViewWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the presenter does not take fall through to SkinnedWindow, which gives them no dialog
  // meaning.
  if (presenter_->KeyPressed(event->key()))
    event->accept();
  else
    SkinnedWindow::keyPressEvent(event);
}

bool PictureViewWindow::eventFilter(QObject* watched, QEvent* event) {
  // Page Up and Page Down move the view even while the notes have the keys.
  if (watched == notes_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The presenter's answer is the filter's result, so a page key it does not take still reaches
    // the notes.
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) return presenter_->KeyPressed(key);
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void PictureViewWindow::changeEvent(QEvent* event) {
  // The first activation only shows what the opener asked for; every later
  // one builds the period again, as other windows may have changed it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (initialLoad_)
      initialLoad_ = false;
    else
      presenter_->Activated();
  }
  SkinnedWindow::changeEvent(event);
}

void PictureViewWindow::showEvent(QShowEvent* event) {
  // The window is centred on the primary screen's free area once, at the first show; later shows
  // keep wherever it was moved.
  if (!centred_) {
    centred_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect placed = rect();
      placed.moveCenter(screen->availableGeometry().center());
      move(placed.topLeft());
    }
  }
  SkinnedWindow::showEvent(event);
}

void PictureViewWindow::closeEvent(QCloseEvent* event) {
  SkinnedWindow::closeEvent(event);
  // The presenter hears of closing only when the base class accepted the close, so a refused close
  // leaves it untouched.
  if (event->isAccepted()) presenter_->Closing();
}

}  // namespace brindale::app
