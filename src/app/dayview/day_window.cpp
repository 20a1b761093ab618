/*
 * Lays out the day window's controls at fixed places on its frame and links them to a
 * DayViewPresenter, which calls back through ShowDay and ShowLists. The constructor's order
 * matters: controls come first, then the presenter is made and attached, then both lists get
 * models over its rows, and only then does ChangeDay show the first day. ShowDay redraws the
 * title, picture, day cell and notes with updates turned off, so the window repaints once.
 */
#include "app/dayview/day_window.h"

#include <QHeaderView>
#include <QPainter>
#include <QTextEdit>
#include <QTreeView>

#include "app/base/list_pictures.h"
#include "app/base/pending_control.h"
#include "app/monthview/calendar_box.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/util/clock.h"
#include "render/colors.h"
#include "render/day_render.h"
#include "render/icons.h"
#include "render/picture_cache.h"
#include "render/text_measure/qt_text_measure.h"

namespace brindale::app {
namespace {

constexpr QSize kWindowSize{744, 545};
// The drawing takes the renderer's day area size, with its top left corner at 15,82 on the frame.
const QRect kDrawing{QPoint(15, 82), render::kDayAreaSize};
// Both lists lie on the same place of the drawing, below the icon row.
const QRect kLists{24, 38, 665, 338};
const QRect kPrevious{24, 32, 97, 49};
const QRect kNext{624, 32, 97, 49};
const QRect kSchedule{16, 480, 145, 28};
const QRect kChoosePicture{16, 512, 145, 28};
const QRect kPrint{168, 480, 81, 28};
const QRect kClose{168, 512, 81, 28};
const QRect kNotes{256, 480, 473, 56};
// Width of the special list's first column, which holds the icons.
constexpr int kIconColumnWidth = 24;

}  // namespace

DayWindow::DayWindow(const WindowContext& context, const ProgramSettings& settings,
                     std::shared_ptr<storage::Database> db, QDate day, QWidget* parent)
    : PictureViewWindow(context, settings, QStringLiteral("picDay"), parent) {
  setObjectName(QStringLiteral("frmDay"));
  resize(kWindowSize);
  CreateControls();
  // Picks the DayViewHost base by name, since the window is also a PictureViewHost through its
  // base class.
  dayview::DayViewHost& host = *this;
  presenter_ = std::make_unique<dayview::DayViewPresenter>(
      host, calendarview::ViewSetup{std::move(db), context.paths, Measure(), ProgramClock()});
  Attach(*presenter_);
  ShowRows(*events_, presenter_->EventRows());
  ShowRows(*specials_, presenter_->SpecialRows());
  // Set after the model is given, since the list has no columns before that.
  specials_->setColumnWidth(0, kIconColumnWidth);
  // Shows the first day only once both lists have their models.
  presenter_->ChangeDay(day);
}

DayWindow::~DayWindow() = default;

void DayWindow::CreateControls() {
  Drawing()->setGeometry(kDrawing);
  PreviousButton()->setGeometry(kPrevious);
  PreviousButton()->setToolTip(QStringLiteral("Previous Day"));
  NextButton()->setGeometry(kNext);
  NextButton()->setToolTip(QStringLiteral("Next Day"));
  StyleNotes(QStringLiteral("rtbDayNotes"));
  Notes()->setGeometry(kNotes);
  using moviebutton::MovieButton;
  // Each button's clicks go to the presenter, except Close, which only asks the window to close
  // soon.
  connect(PlaceButton(Frame(), "cmdSchedule", QStringLiteral("Schedule Event"), kSchedule), &MovieButton::clicked, this,
          [this] { presenter_->ScheduleEvent(); });
  connect(PlaceButton(Frame(), "cmdCustomPic", QStringLiteral("Choose Picture"), kChoosePicture), &MovieButton::clicked,
          this, [this] { presenter_->ChoosePicture(); });
  connect(
      MarkIfPending(PlaceButton(Frame(), "cmdPrint", QStringLiteral("Print"), kPrint), monthview::Request::PrintDay),
      &MovieButton::clicked, this, [this] { presenter_->Print(); });
  connect(PlaceButton(Frame(), "cmdClose", QStringLiteral("Close"), kClose), &MovieButton::clicked, this,
          &SkinnedWindow::CloseSoon);

  // Both lists start hidden; ShowLists decides which ones appear.
  events_ = MakeList("lstEvents", QStringLiteral("Every Event of the Day"));
  connect(events_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { presenter_->EventListClicked(index.row()); });
  specials_ = MakeList("lstSEvents", QStringLiteral("Every Special Item of the Day"));
  connect(specials_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { presenter_->SpecialListClicked(index.row()); });
}

QTreeView* DayWindow::MakeList(const char* name, const QString& accessibleName) {
  // The lists are children of the drawing and lie over it at kLists.
  auto* list = new QTreeView(Drawing());
  list->setObjectName(QString::fromLatin1(name));
  list->setAccessibleName(accessibleName);
  list->setGeometry(kLists);
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setFont(render::CalendarFont(calendar::DayLabelFont()));
  list->hide();
  return list;
}

void DayWindow::ShowRows(QTreeView& list, ListRowsModel& rows) {
  // Wraps the presenter's rows in a ListPictures model, given the program paths.
  list.setModel(new ListPictures(rows, context().paths, list));
}

void DayWindow::ShowDay(const calendar::DayModel& model, const QString& notes,
                        const calendarview::BackgroundPicture& picture) {
  setUpdatesEnabled(false);
  ApplySkin();
  SetCaption(model.caption);
  DrawTitle(model.title);
  ShowDrawing(render::RenderDayView(model, skin(), picture, render::PictureCache::Shared()));
  // The clickable drawing gets only this day's cell, together with today's date.
  Drawing()->ShowDaysOf({&model.cell, 1}, {}, ProgramClock().Today());
  ShowNotes(notes);
  setUpdatesEnabled(true);
}

// Clears the frame's surface and paints the title on it. The painter ends before update, so the
// surface is free when the frame repaints.
void DayWindow::DrawTitle(const QString& title) {
  Frame()->ClearSurface();
  QPainter painter(&Frame()->Surface());
  render::DrawDayTitle(painter, title, skin());
  painter.end();
  Frame()->update();
}

void DayWindow::ShowLists(bool specials, bool events) {
  events_->setVisible(events);
  specials_->setVisible(specials);
  // The list of special items comes to the front each time it is shown.
  if (specials) specials_->raise();
}

}  // namespace brindale::app
