#include "app/events/holiday_manager_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/events/event_pictures.h"
#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/events/holiday_list.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kListSize(360, 300);
constexpr int kDescriptionHeight = 60;
constexpr int kDetailsRole = Qt::UserRole + 1;

const QString kListHeading = QStringLiteral("Available Holidays and Celebrations");

}  // namespace

HolidayManagerWindow::HolidayManagerWindow(const WindowContext& context, storage::Database& db, QDate today)
    : SkinnedWindow(context), db_(db) {
  SetCaption(kHolidayManagerTitle);
  KeepSize();
  BuildBody();
  FillList(today);
  SizeToBody();
}

void HolidayManagerWindow::BuildBody() {
  list_ = new QTreeWidget(Body());
  list_->setObjectName(QStringLiteral("lstHolidays"));
  list_->setHeaderLabels({QStringLiteral("Holiday"), QStringLiteral("Next Date")});
  list_->setRootIsDecorated(false);
  list_->setMinimumSize(kListSize);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(false);
  connect(list_, &QTreeWidget::currentItemChanged, this, &HolidayManagerWindow::ShowDescription);

  description_ = MakeLabel(*this, kListHeading, QStringLiteral("lblDesc"));
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  description_->setMinimumHeight(kDescriptionHeight);
  // The box takes the outline colour; the text keeps the skin's.
  description_->setStyleSheet(QStringLiteral("QLabel { color: #%1; border: 1px solid #%2; padding: 3px; }")
                                  .arg(render::ColorToHex(skin().TextColor, skin().BackgroundColor),
                                       render::ColorToHex(skin().FrameColor, skin().BackgroundColor)));

  auto* checkAll =
      MakeButton(QStringLiteral("Check All"), QStringLiteral("cmdCheckAll"), this, [this] { SetAll(true); });
  auto* uncheckAll =
      MakeButton(QStringLiteral("Uncheck All"), QStringLiteral("cmdUncheckAll"), this, [this] { SetAll(false); });
  auto* save = MakeButton(QStringLiteral("Save"), QStringLiteral("cmdSave"), this, &HolidayManagerWindow::SaveClicked);
  auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &SkinnedWindow::CloseSoon);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(MakeLabel(*this, kListHeading));
  column->addWidget(list_, 1);
  column->addWidget(description_);
  column->addWidget(MakeLabel(*this, QStringLiteral("(Checked Items will appear on Calendar)")));
  auto* ticks = new QHBoxLayout;
  ticks->addWidget(checkAll);
  ticks->addWidget(uncheckAll);
  ticks->addStretch(1);
  ticks->addWidget(save);
  ticks->addWidget(cancel);
  column->addLayout(ticks);
}

void HolidayManagerWindow::FillList(QDate today) {
  auto holidays = events::ReadHolidayList(db_, today);
  if (!holidays) {
    TellError(*this, holidays.error());
    return;
  }
  for (const events::HolidayListItem& holiday : *holidays) {
    auto* item = new QTreeWidgetItem(list_, {holiday.description, events::NextDateText(holiday.next)});
    item->setIcon(0, ListIcon(context().paths.IconsFolder() + holiday.icon));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, holiday.shown ? Qt::Checked : Qt::Unchecked);
    item->setData(0, Qt::UserRole, holiday.eventID);
    item->setData(0, kDetailsRole, holiday.details);
  }
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
}

void HolidayManagerWindow::SetAll(bool ticked) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    list_->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void HolidayManagerWindow::ShowDescription() {
  if (const QTreeWidgetItem* item = list_->currentItem()) description_->setText(item->data(0, kDetailsRole).toString());
}

void HolidayManagerWindow::SaveClicked() {
  std::vector<std::pair<int, bool>> checks;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    checks.emplace_back(item->data(0, Qt::UserRole).toInt(), item->checkState(0) == Qt::Checked);
  }
  if (Status s = events::SaveHolidayChecks(db_, checks); !s) {
    TellError(*this, s.error());
    return;
  }
  emit HolidaysChanged();
  CloseSoon();
}

}  // namespace brindale::app
