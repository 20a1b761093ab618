/*
 * Builds the month view window and carries out what its presenter asks for. The constructor reads
 * the user's month settings, makes the work window and the presenter, then creates and places the
 * child controls before asking for today's month, because the presenter's calls back into this
 * window (ShowMonth, ShowHover, the menu openers) use those controls. Widget signals go to the
 * presenter, which decides what to do and calls back through the host interface. A one-second
 * timer lays the window out again when the screen calls for another layout class. Showing a month
 * composes the calendar picture, draws the title on the frame surface and fills the notes box.
 */
#include "app/monthview/month_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include "app/base/escape_key.h"
#include "app/monthview/calendar_box.h"
#include "app/monthview/delayed_progress.h"
#include "app/monthview/menu_bar.h"
#include "app/monthview/menu_list.h"
#include "app/monthview/month_window_places.h"
#include "app/monthview/outline_shape.h"
#include "app/monthview/picture_button.h"
#include "app/monthview/work_window.h"
#include "core/mail/mail_server.h"
#include "core/monthview/month_screen.h"
#include "core/mail/postrider_mail.h"
#include "app/startup/check_window_texts.h"
#include "app/startup/month_view_marker.h"
#include "app/startup/resolution_error_window.h"
#include "controls/cache_progress/cache_progress_window.h"
#include "controls/datewheel/quick_calendar.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/moviebutton/movie_setup.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/storage/database.h"
#include "core/settings/program_settings.h"
#include "core/skins/graphics_cache.h"
#include "core/startup/startup.h"
#include "platform/display.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "render/colors.h"
#include "render/drawing.h"
#include "render/font_list.h"
#include "render/month_render.h"
#include "render/picture_cache.h"

namespace brindale::app {
namespace {

using monthview::Request;

QSize ScreenSize(const platform::ScreenInfo& screen) { return {screen.width, screen.height}; }

constexpr int kBarMenuWidth = 150;
constexpr int kContextMenuWidth = 140;
constexpr int kBarMenuTop = 48;
constexpr int kBarMenuIndent = 6;
constexpr int kLayoutWatchMilliseconds = 1000;
// The notes box sits inside its place like the notes panel of the drawn month.
constexpr int kNotesInset = 4;
const QString kMissingPictureTitle = QStringLiteral("Error!");

// The notes keep Windows line ends, as the box of the stored notes had them.
const QString kStoredLineEnd = QStringLiteral("\r\n");

// A skin without its own arrow movie falls back to the default movie for that button kind under
// the program root.
QString MovieOr(const QString& skinMovie, moviebutton::ButtonKind kind, const QString& root) {
  return skinMovie.isEmpty() ? moviebutton::DefaultMovie(kind, root) : skinMovie;
}

}  // namespace

MonthWindow::MonthWindow(const WindowContext& context, skins::SkinSettings& sessionSkin, const QString& user,
                         std::shared_ptr<storage::Database> db, ProgramSettings& settings, const QString& cacheControl,
                         QWidget* parent)
    : SkinnedWindow(context, parent),
      skin_(sessionSkin),
      user_(user),
      settings_(settings),
      cacheControl_(cacheControl) {
  setObjectName(QStringLiteral("frmMain"));
  // Escape closes the open menu; it never ends the program.
  KeepOpenOnEscape(*this);
  // The settings are read here, while db is still held; it is moved into the presenter's setup
  // below.
  const monthview::MonthUserSettings userSettings = monthview::ReadMonthUserSettings(*db);
  work_ = std::make_unique<WorkWindow>(context, settings_, userSettings.syncTimeAtLogin);
  // The mail set-up's test message goes to the user's server.
  if (userSettings.mailServer) mail::SetMailServer(work_->Mail(), *userSettings.mailServer);
  // The program's own font list comes first; when it is empty, the fonts installed on the system
  // are used.
  fonts_ = render::ProgramFontList().isEmpty() ? render::InstalledFontNames() : render::ProgramFontList();
  Frame()->SetTrayButton(true);
  monthview::MonthViewHost& host = *this;
  // The first layout class comes from the current screen size; LayOut below passes it to the
  // presenter again.
  presenter_ = std::make_unique<monthview::MonthViewPresenter>(
      host, monthview::MonthViewSetup{std::move(db), context.paths, user_, skin_, measure_, settings_, ProgramClock(),
                                      skins::ChooseLayoutClass(ScreenSize(Screen()))});
  // The controls must exist before LayOut places them and before ChangeMonth makes the presenter
  // draw into them.
  CreateControls();
  LayOut(presenter_->LayoutClass());
  presenter_->ChangeMonth(ProgramClock().Today());
}

MonthWindow::~MonthWindow() = default;

QWidget* MonthWindow::PreviousButton() const { return previous_; }
QWidget* MonthWindow::NextButton() const { return next_; }

void MonthWindow::CreateControls() {
  QWidget* surface = Frame();
  menuBar_ = new MenuBar(surface);
  connect(menuBar_, &MenuBar::Moved, this, &MonthWindow::MenuBarMoved);
  connect(menuBar_, &MenuBar::Released, this, [this](QPoint at) { presenter_->MenuBarReleased(at); });
  connect(menuBar_, &MenuBar::OpenRequested, this, [this](int menu) { presenter_->OpenBarMenu(menu, true); });
  // An item chosen through assistive technology first opens its menu, so that BarMenuClicked acts
  // on that menu's entries.
  connect(menuBar_, &MenuBar::ItemRequested, this, [this](int menu, int item) {
    presenter_->OpenBarMenu(menu);
    presenter_->BarMenuClicked(item);
  });

  calendar_ = new CalendarBox(surface);
  connect(calendar_, &CalendarBox::Moved, this, [this](QPoint at) {
    // Any mouse movement over the calendar hides the quick-jump calendar; mouse movement over the
    // frame does the same below.
    HideQuickCalendar();
    presenter_->CalendarMoved(at);
  });
  connect(calendar_, &CalendarBox::Released, this,
          [this](QPoint at, Qt::MouseButton button) { presenter_->CalendarReleased(at, button); });
  connect(calendar_, &CalendarBox::FocusedByKeyboard, this, [this] { presenter_->ShowKeyDay(); });
  selection_ = new OutlineShape(calendar_);
  selection_->setObjectName(QStringLiteral("shpSel"));
  notes_ = new QTextEdit(calendar_);
  notes_->setObjectName(QStringLiteral("rtbMonthNotes"));
  notes_->setAccessibleName(QStringLiteral("Month Notes"));
  notes_->setAcceptRichText(false);
  notes_->setFont(render::CalendarFont({QStringLiteral("Verdana"), 8, false}));
  notes_->setStyleSheet(
      QStringLiteral("QTextEdit#rtbMonthNotes { background: rgba(255, 255, 255, 235); color: black;"
                     " border: 1px solid rgba(0, 0, 0, 90); border-radius: 4px; padding: 1px 3px; }"));
  // The filter lets Page Up and Page Down reach the presenter while the notes have the focus.
  notes_->installEventFilter(this);
  // Tab leaves the notes for the calendar, whose days the arrows walk.
  notes_->setTabChangesFocus(true);
  // The context menu is a child of the calendar, so its position is in calendar coordinates; the
  // bar menu below belongs to the frame surface.
  contextMenu_ = new MenuList(calendar_, kContextMenuWidth, QStringLiteral("picMenu"));
  connect(contextMenu_, &MenuList::EntryClicked, this, [this](int entry) { presenter_->ContextMenuClicked(entry); });
  connect(contextMenu_, &MenuList::Closed, this, [this] { presenter_->MenuClosed(); });
  barMenu_ = new MenuList(surface, kBarMenuWidth, QStringLiteral("picTopMenu"));
  connect(barMenu_, &MenuList::EntryClicked, this, [this](int entry) { presenter_->BarMenuClicked(entry); });
  connect(barMenu_, &MenuList::Closed, this, [this] { presenter_->MenuClosed(); });
  connect(barMenu_, &MenuList::StepRequested, this, [this](int step) { presenter_->StepBarMenu(step); });
  // This uses the presenter's menus, so it has to run after the presenter is made.
  CreateMenuKeys();

  auto* previous = new moviebutton::MovieButton(surface, moviebutton::ButtonKind::LeftArrow);
  previous->setObjectName(QStringLiteral("cmdPrevious"));
  previous->setToolTip(QStringLiteral("Previous Month"));
  connect(previous, &moviebutton::MovieButton::clicked, this, [this] { presenter_->PreviousMonth(); });
  previous_ = previous;
  auto* next = new moviebutton::MovieButton(surface, moviebutton::ButtonKind::RightArrow);
  next->setObjectName(QStringLiteral("cmdNext"));
  next->setToolTip(QStringLiteral("Next Month"));
  connect(next, &moviebutton::MovieButton::clicked, this, [this] { presenter_->NextMonth(); });
  next_ = next;

  quickJump_ = new PictureButton(surface);
  quickJump_->setObjectName(QStringLiteral("picQCal"));
  quickJump_->setToolTip(QStringLiteral("Quick Jump"));
  connect(quickJump_, &PictureButton::Clicked, this, &MonthWindow::ShowQuickCalendar);
  quickPicture_ = new QWidget(surface);
  quickPicture_->setObjectName(QStringLiteral("picQuick"));
  quickPicture_->hide();
  quickCalendar_ = new datewheel::QuickCalendar(quickPicture_);
  quickCalendar_->setObjectName(QStringLiteral("datePicker"));
  connect(quickCalendar_, &datewheel::QuickCalendar::DayClicked, this, [this] {
    presenter_->QuickJump(quickCalendar_->GetDate());
    HideQuickCalendar();
  });
  connect(Frame(), &skinfold::SkinfoldForm::OnMouseMove, this, &MonthWindow::HideQuickCalendar);
  // The window hidden in the notification area comes back from its icon;
  // desktops here open a tray icon's window with a single left click too.
  connect(Frame(), &skinfold::SkinfoldForm::OnTrayLeftClick, Frame(), &skinfold::SkinfoldForm::RemoveSysTray);
  connect(Frame(), &skinfold::SkinfoldForm::OnTrayRightClick, Frame(), &skinfold::SkinfoldForm::RemoveSysTray);
  connect(Frame(), &skinfold::SkinfoldForm::OnTrayDoubleClick, Frame(), &skinfold::SkinfoldForm::RemoveSysTray);

  marker_ = new QLineEdit(kMonthViewMarker, surface);
  marker_->setObjectName(QStringLiteral("txtQH"));
  marker_->hide();

  checkScreen_ = new QTimer(this);
  checkScreen_->setObjectName(QStringLiteral("tmrCheckRes"));
  checkScreen_->setInterval(kLayoutWatchMilliseconds);
  connect(checkScreen_, &QTimer::timeout, this, &MonthWindow::CheckScreen);
  // The screen check runs for as long as the window is open; closeEvent stops it.
  checkScreen_->start();
}

void MonthWindow::CreateMenuKeys() {
  // Each shortcut belongs to the window and passes its own key and modifiers to KeyPressed, the
  // same entry point the window's key events use.
  auto key = [this](QKeyCombination combination) {
    auto* shortcut = new QShortcut(QKeySequence(combination), this);
    connect(shortcut, &QShortcut::activated, this,
            [this, combination] { presenter_->KeyPressed(combination.key(), combination.keyboardModifiers()); });
  };
  for (const monthview::MenuBarMenu& menu : presenter_->Menus())
    if (menu.accessKey >= 0) key(Qt::ALT | Qt::Key(menu.caption.at(menu.accessKey).toUpper().unicode()));
  key(QKeyCombination(Qt::Key_F10));
}

void MonthWindow::LayOut(skins::LayoutClass layoutClass) {
  // The presenter gets the new layout class before InitializeMenuBar and the later drawing rely on
  // it.
  presenter_->SetLayoutClass(layoutClass);
  const skins::MonthLayout& layout = skins::LayoutFor(layoutClass);
  const MonthWindowPlaces places = PlacesFor(layout);
  // The window sits at the screen's top-left and takes the window size the layout gives; the frame
  // then covers all of it.
  move(0, 0);
  resize(places.window);
  Frame()->setGeometry(QRect(QPoint(0, 0), places.window));
  menuBar_->setGeometry(places.menuBar);
  presenter_->InitializeMenuBar();
  Frame()->RefreshForm();
  selection_->hide();
  skins::EnsureLayoutMarker({context().paths.Root(), user_}, layout.layoutWidth, ProgramClock().Now());
  calendar_->setGeometry(places.calendarBox);
  quickJump_->setGeometry(places.quickJumpButton);
  previous_->setGeometry(places.previousButton);
  next_->setGeometry(places.nextButton);
  quickPicture_->setGeometry(places.quickCalendar);
  quickCalendar_->setGeometry(QRect(QPoint(0, 0), places.quickCalendar.size()));
  // The resolution advice is considered after every layout, including those the screen check
  // triggers.
  AdviseResolution();
}

void MonthWindow::CheckScreen() {
  const std::optional<skins::LayoutClass> wanted = monthview::LayoutForScreen(
      ScreenSize(Screen()), presenter_->LayoutClass(), windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
  // An empty answer leaves the layout as it is; otherwise the window is laid out again and the
  // same month is drawn in the new layout.
  if (!wanted) return;
  LayOut(*wanted);
  presenter_->ChangeMonth(presenter_->CurrentMonthDate());
}

platform::ScreenInfo MonthWindow::Screen() const {
  // A display service, when one is given, answers first; otherwise the primary screen does, and
  // with no screen at all 800 by 600 at 32 bits and 96 dpi is assumed.
  if (const platform::Display* display = context().services.display) return display->Screen();
  platform::ScreenInfo info{800, 600, 32, 96, 96};
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    info = {screen->size().width(), screen->size().height(), screen->depth(), screen->logicalDotsPerInchX(),
            screen->logicalDotsPerInchY()};
  return info;
}

void MonthWindow::AdviseResolution() {
  const platform::ScreenInfo screen = Screen();
  // AdviseResolutionOnce decides from the settings, the size and the colour depth whether the
  // advice is due; false means no window opens.
  if (!monthview::AdviseResolutionOnce(settings_, ScreenSize(screen), screen.colourDepth)) return;
  auto* advice = new ResolutionErrorWindow(context(), printer_, this);
  // The advice window is owned by this window and freed when the user closes it.
  advice->setAttribute(Qt::WA_DeleteOnClose);
  const ResolutionTexts texts = MonthViewResolutionTexts();
  advice->SetMessage1(texts.message1);
  advice->SetResolutions(texts.resolutions);
  advice->SetMessage2(texts.message2);
  advice->show();
}

void MonthWindow::ApplySkin() {
  const QString root = context().paths.Root();
  const QString back = render::ColorToHex(skin_.BackgroundColor, skin_.BackgroundColor);
  using moviebutton::ButtonKind;
  // The casts hold because CreateControls made previous_ and next_ as MovieButtons.
  moviebutton::SetupLeftArrowMovie(*static_cast<moviebutton::MovieButton*>(previous_), skin_, back,
                                   MovieOr(skin_.LeftArrowMovie, ButtonKind::LeftArrow, root));
  moviebutton::SetupRightArrowMovie(*static_cast<moviebutton::MovieButton*>(next_), skin_, back,
                                    MovieOr(skin_.RightArrowMovie, ButtonKind::RightArrow, root));
  SetBackColor(skin_.BackgroundColor);
  // The frame surface is cleared here; DrawMonthTitle later paints the new title onto it.
  Frame()->ClearSurface();
  quickJump_->SetPicture(render::PictureCache::Shared().Original(skin_.QuickCalendarPicture), skin_.BackgroundColor);
  menuBar_->SetMenus(presenter_->Menus(), skin_.BackgroundColor, skin_.TextColor);
}

void MonthWindow::ShowMonth(const calendar::MonthModel& model, const QString& notes) {
  // Updates stay off while the skin, picture, title and notes change, so the window repaints once
  // at the end instead of showing half-drawn states.
  setUpdatesEnabled(false);
  ApplySkin();
  SetCaption(model.caption);
  // This runs before the calendar picture and the title are drawn, since both draw with the skin's
  // fonts.
  render::ReplaceMissingFonts(skin_, fonts_);
  calendar_->SetPicture(DrawCalendarBox(model));
  calendar_->ShowDaysOf(model.cells, model.holidays, ProgramClock().Today(), presenter_->SelectedDate());
  DrawMonthTitle(model.monthDate);
  // The old selection outline belonged to the previous month's regions, so it is hidden until the
  // mouse or keys set a new one.
  selection_->hide();
  PlaceNotes(model.notesBox, notes);
  setUpdatesEnabled(true);
}

QImage MonthWindow::DrawCalendarBox(const calendar::MonthModel& model) {
  const skins::SkinLocations where{context().paths.Root(), user_};
  render::CalendarBoxPicture options;
  options.cacheFile = skins::MonthCacheFile(where, model.monthDate);
  options.writeCache = skins::ShouldCacheMonth(cacheControl_, ProgramClock().Today(), model.monthDate);
  options.reportMissingPicture = [this](const QString& message) {
    SkinnedWindow::Ask(Message{message, MessageIcon::Critical, kMissingPictureTitle, MessageButtons::Ok, {}});
  };
  // The month is on the screen before its background is written to the cache.
  options.storeComposed = [this](const QImage& background, const QString& cacheFile) {
    // The zero-delay timer runs the write on a later pass of the event loop, after the picture is
    // shown; the image and file name are captured by value because this call has returned by then.
    QTimer::singleShot(0, this, [background, cacheFile] { render::WriteCachedMonth(background, cacheFile); });
  };
  // The cache progress window is made only if DelayedProgress finds the work slow. It is declared
  // before progress so it outlives it, and both are destroyed when this method returns.
  std::unique_ptr<cache_progress::CacheProgressWindow> window;
  DelayedProgress progress([this, &window]() -> render::ProgressReporter* {
    window = std::make_unique<cache_progress::CacheProgressWindow>(this, skin_);
    // The window may have covered the month view: its first-activation steps run again.
    connect(window.get(), &cache_progress::CacheProgressWindow::closed, this, [this] { initialLoad_ = true; });
    return window.get();
  });
  options.progress = &progress;
  return render::RenderCalendarBox(model, skin_, options, render::PictureCache::Shared());
}

void MonthWindow::DrawMonthTitle(QDate month) {
  // The title is painted straight onto the frame's surface, and the frame is then asked to
  // repaint.
  QPainter painter(&Frame()->Surface());
  render::DrawMonthTitle(painter, month, skin_, skins::LayoutFor(presenter_->LayoutClass()));
  painter.end();
  Frame()->update();
}

void MonthWindow::PlaceNotes(const QRect& box, const QString& notes) {
  // The box shrinks by 4 pixels on every side: a notes place 200 by 100 gives a box of 192 by 92.
  notes_->setGeometry(box.adjusted(kNotesInset, kNotesInset, -kNotesInset, -kNotesInset));
  // Stored "\r\n" line ends become "\n" in the edit box; NotesText turns them back, so "a\r\nb"
  // shows as two lines and saves as "a\r\nb" again.
  notes_->setPlainText(QString(notes).replace(kStoredLineEnd, QStringLiteral("\n")));
  notes_->moveCursor(QTextCursor::End);
  notes_->show();
  // The notes take the focus only when the window is shown and the calendar does not hold the
  // keys, so a redraw after walking the days leaves the keys on the calendar.
  if (isVisible() && !calendar_->hasFocus()) notes_->setFocus();
}

QString MonthWindow::NotesText() const { return notes_->toPlainText().replace(u'\n', kStoredLineEnd); }

void MonthWindow::ShowBusy(bool busy) {
  // The override cursors stack, so each ShowBusy(true) needs a matching ShowBusy(false) to bring
  // the normal cursor back.
  if (busy)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

void MonthWindow::ShowHover(const calendar::Clickable* region) {
  // Without a region the outline, tooltip and hand cursor are all removed.
  if (!region) {
    selection_->hide();
    calendar_->setToolTip({});
    calendar_->unsetCursor();
    return;
  }
  calendar_->setToolTip(region->tooltip);
  if (const calendar::MonthModel* model = presenter_->Model()) {
    const auto& cells = model->cells;
    const QDate day = presenter_->KeyDay();
    const auto on = std::find_if(cells.begin(), cells.end(), [&](const calendar::DayCell& c) { return c.date == day; });
    // The index of the presenter's key day among the model's cells goes to the calendar, so a
    // focused calendar can announce it; -1 when that day is not among the cells.
    calendar_->SetKeyDay(on == cells.end() ? -1 : int(on - cells.begin()));
  }
  selection_->Surround(region->rect, region->DrawnBorderWidth(), render::SkinColor(skin_.SelectionBoxColor));
  calendar_->setCursor(Qt::PointingHandCursor);
}

void MonthWindow::FlashSelection() { selection_->Flash(); }

void MonthWindow::MenuBarMoved(QPoint at) {
  if (presenter_->MenuBarMoved(at))
    menuBar_->setCursor(Qt::PointingHandCursor);
  else
    menuBar_->unsetCursor();
}

void MonthWindow::ShowBarMenu(int menu, const QStringList& entries, bool byKeyboard) {
  // menu must be a valid index into the presenter's menus; the bar menu opens 48 pixels from the
  // top, 6 pixels right of the caption's box.
  const QRect box = presenter_->Menus()[size_t(menu)].box;
  contextMenu_->hide();
  barMenu_->Open(entries, skin_.BackgroundColor, skin_.TextColor, {box.x() + kBarMenuIndent, kBarMenuTop},
                 presenter_->OpenMenuPendingTips());
  if (byKeyboard) barMenu_->LightFirst();
}

void MonthWindow::ShowContextMenu(const QStringList& entries, QPoint at, bool byKeyboard) {
  const int height = contextMenu_->HeightFor(int(entries.size()));
  // A menu that would run past the calendar's bottom or right edge opens above or to the left of
  // the point instead: an 84-pixel menu at y 300 in a calendar 350 high would end at 384, so it
  // opens from 216.
  if (at.y() + height > calendar_->height()) at.ry() -= height;
  if (at.x() + kContextMenuWidth > calendar_->width()) at.rx() -= kContextMenuWidth;
  // Opening either menu hides the other, so at most one is open.
  barMenu_->hide();
  contextMenu_->Open(entries, skin_.BackgroundColor, skin_.TextColor, at, presenter_->OpenMenuPendingTips());
  if (byKeyboard) contextMenu_->LightFirst();
}

void MonthWindow::CloseMenus() {
  barMenu_->hide();
  contextMenu_->hide();
}

void MonthWindow::PlayTick() {
  if (platform::Sound* sound = context().services.sound) sound->PlayOnce(context().paths.TickSound());
}

bool MonthWindow::Ask(const UserMessage& message) {
  const MessageAnswer answer = SkinnedWindow::Ask(message);
  // Only Yes or Ok counts as agreement; every other answer is false.
  return answer == MessageAnswer::Yes || answer == MessageAnswer::Ok;
}

void MonthWindow::OpenAddress(const QString& target) {
  if (platform::Shell* shell = context().services.shell) shell->Open(target);
}

// The request leaves the window as the Requested signal, for whoever handles view requests.
void MonthWindow::Perform(const monthview::ViewRequest& request) { emit Requested(request); }

void MonthWindow::SynchronizeTimeNow() { work_->ForceTimeSync(); }

void MonthWindow::ShowQuickCalendar() {
  quickPicture_->raise();
  quickPicture_->show();
}

void MonthWindow::HideQuickCalendar() { quickPicture_->hide(); }

void MonthWindow::keyPressEvent(QKeyEvent* event) {
  // Keys go to the presenter first; keys it does not handle reach the base window.
  if (presenter_->KeyPressed(event->key(), event->modifiers()))
    event->accept();
  else
    SkinnedWindow::keyPressEvent(event);
}

bool MonthWindow::eventFilter(QObject* watched, QEvent* event) {
  // Page Up and Page Down turn the month even while the notes have the keys.
  if (watched == notes_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The presenter's answer decides: true swallows the key, false lets the notes box handle it.
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) return presenter_->KeyPressed(key, Qt::NoModifier);
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void MonthWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    // When initialLoad_ is set, one activation is skipped and the flag cleared. Later activations
    // cancel any frame move, bring the window back from the tray and tell the presenter.
    if (initialLoad_) {
      initialLoad_ = false;
    } else {
      Frame()->CancelMove();
      Frame()->RemoveSysTray();
      presenter_->Activated();
    }
  }
  SkinnedWindow::changeEvent(event);
}

void MonthWindow::closeEvent(QCloseEvent* event) {
  // The notes are saved before the base close runs, so they are written even if the close is then
  // refused.
  presenter_->SaveNotes();
  Frame()->RemoveSysTray();
  checkScreen_->stop();
  SkinnedWindow::closeEvent(event);
  // The work window is freed only when the close is accepted; a refused close keeps it.
  if (event->isAccepted()) work_.reset();
}

// The frame's close button does not close the window directly; it asks for the program's Exit like
// any other request.
void MonthWindow::FrameCloseRequested() { Perform({Request::Exit}); }

}  // namespace brindale::app
