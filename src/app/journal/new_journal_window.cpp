/*
 * Builds a window that offers two ways to start a journal entry: for a day picked on a quick
 * calendar, or for one of the recent events listed in a tree view. The constructor builds the
 * body, fills the event list and then sizes the window. The list is filled again each time the
 * window becomes active. The view's model is built over choices_.rows(), so FillEvents changes
 * what the view shows by refilling choices_. Both buttons emit EntryRequested with a date, an
 * event value and a description, then close the window soon after.
 */
#include "app/journal/new_journal_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

#include "app/base/dialog_parts.h"
#include "app/base/list_pictures.h"
#include "app/base/user_messages.h"
#include "controls/datewheel/date_popup.h"
#include "controls/moviebutton/movie_button.h"
#include "core/journal/journal_entry.h"
#include "core/util/clock.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kListSize(300, 206);
constexpr QSize kIconSize(16, 16);
constexpr int kIconPadding = 8;
constexpr int kIconColumn = 0;
constexpr int kDateColumn = 1;

}  // namespace

NewJournalWindow::NewJournalWindow(const WindowContext& context, storage::Database& db)
    : SkinnedWindow(context), db_(db) {
  SetCaption(SuiteCaption(kNewJournalTitle));
  KeepSize();
  BuildBody();
  // FillEvents must run after BuildBody because it uses forEvent_ and events_, which BuildBody
  // creates. SizeToBody comes last so the size is taken from the finished body.
  FillEvents();
  SizeToBody();
}

void NewJournalWindow::BuildBody() {
  auto* heading = MakeLabel(*this, kNewJournalTitle, QStringLiteral("lblHeading"));
  QFont big = heading->font();
  // The heading is 1.4 times the label's own point size, so 10pt becomes 14pt.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  heading->setFont(big);
  picker_ = new datewheel::QuickCalendar(Body());
  picker_->setObjectName(QStringLiteral("datePicker"));
  picker_->setFixedSize(datewheel::DatePopup::kSize);
  // The calendar opens on today's date as the program clock gives it.
  picker_->SetDate(ProgramClock().Today());
  events_ = new QTreeView(Body());
  events_->setObjectName(QStringLiteral("lstEvents"));
  // A column of its own for the icons, all drawn at one size, so every row
  // is as high as the next whether or not it has an icon.
  events_->setModel(new ListPictures(choices_.rows(), context().paths, *events_));
  events_->setRootIsDecorated(false);
  events_->setUniformRowHeights(true);
  events_->setIconSize(kIconSize);
  events_->setFixedSize(kListSize);
  events_->header()->setSectionResizeMode(kIconColumn, QHeaderView::Fixed);
  // The icon column is fixed at the icon width plus padding: 16 + 8 = 24 pixels. The header's
  // minimum section size is set to the same value so the column cannot be shrunk below it.
  events_->header()->setMinimumSectionSize(kIconSize.width() + kIconPadding);
  events_->header()->resizeSection(kIconColumn, kIconSize.width() + kIconPadding);
  // The date column takes the width of its widest text.
  events_->header()->setSectionResizeMode(kDateColumn, QHeaderView::ResizeToContents);
  auto* forDate = MakeButton(QStringLiteral("Create Entry for the Date Above"), QStringLiteral("cmdForDate"), this,
                             &NewJournalWindow::ForDateClicked);
  forEvent_ = MakeButton(QStringLiteral("Create Entry for the Event Above"), QStringLiteral("cmdForEvent"), this,
                         &NewJournalWindow::ForEventClicked);
  auto* line = new QFrame(Body());
  line->setFixedWidth(1);
  line->setStyleSheet(
      QStringLiteral("background: #%1;").arg(render::ColorToHex(skin().FrameColor, skin().BackgroundColor)));

  auto* grid = new QGridLayout(Body());
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->addWidget(heading, 0, 0, 1, 3, Qt::AlignHCenter);
  grid->addWidget(MakeLabel(*this, QStringLiteral("For Date:")), 1, 0);
  grid->addWidget(picker_, 2, 0, Qt::AlignHCenter);
  grid->addWidget(forDate, 3, 0);
  // The one-pixel line spans rows 1 to 3 in column 1, between the date side in column 0 and the
  // event side in column 2.
  grid->addWidget(line, 1, 1, 3, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("For A Recent Event:")), 1, 2);
  grid->addWidget(events_, 2, 2);
  grid->addWidget(forEvent_, 3, 2);
}

void NewJournalWindow::changeEvent(QEvent* event) {
  SkinnedWindow::changeEvent(event);
  // The base handler runs first. The list is refilled only when the window gains activation, not
  // on every change event or on deactivation.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FillEvents();
}

void NewJournalWindow::FillEvents() {
  // A failed fill is reported, but the method goes on, so the button's visibility and the
  // selection still follow whatever rows the list holds.
  if (Status s = choices_.Fill(db_, ProgramClock().Now()); !s) TellError(*this, s.error());
  const bool any = choices_.rows().rowCount() > 0;
  // With no recent events the event button is hidden, so it cannot be clicked against an empty
  // list.
  forEvent_->setVisible(any);
  // Selecting the first row gives the event button a target without the user clicking a row.
  if (any) events_->setCurrentIndex(events_->model()->index(0, 0));
}

void NewJournalWindow::ForDateClicked() {
  // A day entry is sent as journal::kDayEntry with an empty description.
  emit EntryRequested(picker_->GetDate(), journal::kDayEntry, QString());
  CloseSoon();
}

void NewJournalWindow::ForEventClicked() {
  // The row of the current index goes to At. When At gives no choice, nothing is emitted and the
  // window stays open.
  const std::optional<journal::JournalChoice> choice = choices_.At(events_->currentIndex().row());
  if (!choice) return;
  emit EntryRequested(choice->date, choice->value, journal::ChoiceDescription(*choice));
  CloseSoon();
}

}  // namespace brindale::app
