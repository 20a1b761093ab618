/*
 * Builds the week view window. The constructor sizes the window and its drawing, moves the
 * Previous, Next and notes controls onto a panel over the drawing, adds Choose Picture, Print and
 * Close, then makes a presenter with this window as its host and shows the week that holds anyDay.
 * ShowWeek draws a week from the model, notes and picture it is given, with updates held off until
 * all parts are set.
 */
#include "app/weekview/week_window.h"

#include <QTextEdit>

#include "app/base/pending_control.h"
#include "app/monthview/calendar_box.h"
#include "controls/moviebutton/movie_button.h"
#include "core/util/clock.h"
#include "render/colors.h"
#include "render/picture_cache.h"
#include "render/week_render.h"

namespace brindale::app {
namespace {

constexpr QSize kWindowSize{791, 545};
// The drawing sits at (8, 32) and has the week area's size.
const QRect kDrawing{QPoint(8, 32), render::kWeekAreaSize};
// The panel takes the eighth box's place on the drawing.
const QRect kPanel{585, 253, 190, 250};
// This rectangle and the ones below are relative to the panel, because the controls are children
// of controls_.
const QRect kPrevious{8, 8, 73, 33};
const QRect kNext{112, 8, 73, 33};
const QRect kNotes{8, 49, 177, 128};
const QRect kChoosePicture{8, 184, 177, 28};
const QRect kPrint{8, 216, 81, 28};
const QRect kClose{104, 216, 81, 28};

}  // namespace

WeekWindow::WeekWindow(const WindowContext& context, const ProgramSettings& settings,
                       std::shared_ptr<storage::Database> db, QDate anyDay, QWidget* parent)
    : PictureViewWindow(context, settings, QStringLiteral("picWeek"), parent) {
  setObjectName(QStringLiteral("frmWeek"));
  resize(kWindowSize);
  Drawing()->setGeometry(kDrawing);
  StyleNotes(QStringLiteral("rtbWeekNotes"));
  Notes()->setAccessibleName(QStringLiteral("Week Notes"));
  CreatePanel();
  // The window is given to the presenter as a WeekViewHost.
  weekview::WeekViewHost& host = *this;
  presenter_ = std::make_unique<weekview::WeekViewPresenter>(
      host, calendarview::ViewSetup{std::move(db), context.paths, Measure(), ProgramClock()});
  Attach(*presenter_);
  // The presenter's ShowWeek is called only after CreatePanel, so controls_ already exists.
  presenter_->ShowWeek(anyDay);
}

WeekWindow::~WeekWindow() = default;

void WeekWindow::CreatePanel() {
  controls_ = new QWidget(Drawing());
  controls_->setObjectName(QStringLiteral("picControls"));
  controls_->setGeometry(kPanel);
  controls_->setAutoFillBackground(true);
  // Made on the frame by the shared window; here they belong to the panel.
  for (const auto& [widget, place] :
       {std::pair<QWidget*, QRect>{PreviousButton(), kPrevious}, {NextButton(), kNext}, {Notes(), kNotes}}) {
    // Reparenting hides a widget in Qt, so each one is shown again.
    widget->setParent(controls_);
    widget->setGeometry(place);
    widget->show();
  }
  PreviousButton()->setToolTip(QStringLiteral("Previous Week"));
  NextButton()->setToolTip(QStringLiteral("Next Week"));
  connect(PlaceButton(controls_, "cmdCustomPic", QStringLiteral("Choose Picture"), kChoosePicture),
          &moviebutton::MovieButton::clicked, this, [this] { presenter_->ChoosePicture(); });
  connect(
      MarkIfPending(PlaceButton(controls_, "cmdPrint", QStringLiteral("Print"), kPrint), monthview::Request::PrintWeek),
      &moviebutton::MovieButton::clicked, this, [this] { presenter_->Print(); });
  connect(PlaceButton(controls_, "cmdClose", QStringLiteral("Close"), kClose), &moviebutton::MovieButton::clicked, this,
          &SkinnedWindow::CloseSoon);
}

void WeekWindow::ShowWeek(const calendar::WeekModel& model, const QString& notes,
                          const calendarview::BackgroundPicture& picture) {
  // Updates stay off while the skin, caption, palette, drawing and notes change, so the window
  // repaints once at the end.
  setUpdatesEnabled(false);
  ApplySkin();
  SetCaption(model.caption);
  QPalette palette = controls_->palette();
  // The panel's background follows the skin's background colour each time a week is shown.
  palette.setColor(QPalette::Window, render::SkinColor(skin().BackgroundColor));
  controls_->setPalette(palette);
  ShowDrawing(render::RenderWeekView(model, skin(), picture, render::PictureCache::Shared()));
  Drawing()->ShowDaysOf(model.cells, model.holidays, ProgramClock().Today());
  ShowNotes(notes);
  setUpdatesEnabled(true);
}

}  // namespace brindale::app
