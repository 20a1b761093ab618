#include "app/journal/new_journal_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "app/events/event_pictures.h"
#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/datewheel/date_popup.h"
#include "controls/moviebutton/movie_button.h"
#include "core/calendar/calendar_text.h"
#include "core/journal/journal_choices.h"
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
constexpr int kTitleColumn = 2;
constexpr int kValueRole = Qt::UserRole;
constexpr int kDateRole = Qt::UserRole + 1;

}  // namespace

NewJournalWindow::NewJournalWindow(const WindowContext& context, storage::Database& db)
    : SkinnedWindow(context), db_(db) {
  SetCaption(SuiteCaption(kNewJournalTitle));
  KeepSize();
  BuildBody();
  FillEvents();
  SizeToBody();
}

void NewJournalWindow::BuildBody() {
  auto* heading = MakeLabel(*this, kNewJournalTitle, QStringLiteral("lblHeading"));
  QFont big = heading->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  heading->setFont(big);
  picker_ = new datewheel::QuickCalendar(Body());
  picker_->setObjectName(QStringLiteral("QuickCalendar1"));
  picker_->setFixedSize(datewheel::DatePopup::kSize);
  picker_->SetDate(ProgramClock().Today());
  events_ = new QTreeWidget(Body());
  events_->setObjectName(QStringLiteral("lstEvents"));
  // A column of its own for the icons, all drawn at one size, so every row
  // is as high as the next whether or not it has an icon.
  events_->setHeaderLabels({QString(), QStringLiteral("Date"), QStringLiteral("Title")});
  events_->setRootIsDecorated(false);
  events_->setUniformRowHeights(true);
  events_->setIconSize(kIconSize);
  events_->setFixedSize(kListSize);
  events_->header()->setSectionResizeMode(kIconColumn, QHeaderView::Fixed);
  events_->header()->setMinimumSectionSize(kIconSize.width() + kIconPadding);
  events_->header()->resizeSection(kIconColumn, kIconSize.width() + kIconPadding);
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
  grid->addWidget(line, 1, 1, 3, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("For A Recent Event:")), 1, 2);
  grid->addWidget(events_, 2, 2);
  grid->addWidget(forEvent_, 3, 2);
}

void NewJournalWindow::changeEvent(QEvent* event) {
  SkinnedWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FillEvents();
}

void NewJournalWindow::FillEvents() {
  events_->clear();
  auto choices = journal::RecentChoices(db_, ProgramClock().Now());
  if (!choices) TellError(*this, choices.error());
  const QString icons = context().paths.IconsFolder();
  if (choices) {
    for (const journal::JournalChoice& c : *choices) {
      auto* item = new QTreeWidgetItem(events_, {QString(), calendar::ShortDateText(c.date), c.title});
      if (!c.icon.isEmpty()) item->setIcon(kIconColumn, ListIcon(icons + c.icon));
      item->setData(kIconColumn, kValueRole, c.value);
      item->setData(kIconColumn, kDateRole, c.date);
    }
  }
  const bool any = events_->topLevelItemCount() > 0;
  forEvent_->setVisible(any);
  if (any) events_->setCurrentItem(events_->topLevelItem(0));
}

void NewJournalWindow::ForDateClicked() {
  emit EntryRequested(picker_->GetDate(), journal::kDayEntry, QString());
  CloseSoon();
}

void NewJournalWindow::ForEventClicked() {
  const QTreeWidgetItem* item = events_->currentItem();
  if (!item) return;
  journal::JournalChoice choice;
  choice.value = item->data(kIconColumn, kValueRole).toInt();
  choice.title = item->text(kTitleColumn);
  emit EntryRequested(item->data(kIconColumn, kDateRole).toDate(), choice.value, journal::ChoiceDescription(choice));
  CloseSoon();
}

}  // namespace brindale::app
