#include "app/exchange/event_tick_list.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "app/base/skinned_window.h"
#include "app/base/dialog_parts.h"
#include "controls/moviebutton/movie_button.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr QSize kListSize(460, 260);
constexpr int kMargin = 10;
constexpr int kRowRole = Qt::UserRole;

}  // namespace

EventTickList::EventTickList(SkinnedWindow& window, exchange::EventTicks& ticks, const TickListSetup& setup)
    : ticks_(ticks),
      list_(new QTreeWidget(window.Body())),
      count_(MakeLabel(window, ticks.CountText(), QStringLiteral("lblSelected"))),
      check_(MakeCheckBox(window, setup.checkText, setup.checkName)) {
  list_->setObjectName(QStringLiteral("lstEvents"));
  list_->setHeaderLabels(setup.headings);
  list_->setRootIsDecorated(false);
  list_->setMinimumSize(kListSize);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(true);
  // The list takes the frame's colours, as the skin gives them.
  const auto& skin = window.skin();
  list_->setStyleSheet(QStringLiteral("QTreeWidget { background: #%1; color: #%2; }")
                           .arg(render::ColorToHex(skin.FrameColor, skin.BackgroundColor),
                                render::ColorToHex(skin.FrameTextColor, skin.FrameColor)));
  Fill(setup);
  QObject::connect(list_, &QTreeWidget::itemChanged, list_, [this](QTreeWidgetItem* item) { Sync(item); });
  LayOut(window, setup);
}

void EventTickList::Fill(const TickListSetup& setup) {
  const int last = int(setup.headings.size()) - 1;
  for (size_t row = 0; row < ticks_.Choices().size(); ++row) {
    const exchange::EventChoice& choice = ticks_.Choices()[row];
    auto* item = new QTreeWidgetItem(list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, kRowRole, qulonglong(row));
    item->setText(last - 1, exchange::EventDateText(choice.when));
    item->setText(last, choice.description);
    if (setup.decorate) setup.decorate(*item, row);
  }
}

void EventTickList::LayOut(SkinnedWindow& window, const TickListSetup& setup) {
  auto* explanation = MakeLabel(window, setup.explanation, QStringLiteral("lblExplain"));
  explanation->setWordWrap(true);
  auto* checkAll =
      window.MakeButton(QStringLiteral("Check All"), QStringLiteral("cmdCheckAll"), list_, [this] { SetAll(true); });
  auto* uncheckAll = window.MakeButton(QStringLiteral("Uncheck All"), QStringLiteral("cmdUncheckAll"), list_,
                                       [this] { SetAll(false); });
  auto* accept = window.MakeButton(setup.acceptText, setup.acceptName, list_, setup.accept);
  auto* cancel =
      window.MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), &window, &SkinnedWindow::CloseSoon);

  auto* column = new QVBoxLayout(window.Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(explanation);
  column->addWidget(list_, 1);
  auto* under = new QHBoxLayout;
  under->addWidget(count_);
  under->addStretch(1);
  under->addWidget(check_);
  column->addLayout(under);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(checkAll);
  buttons->addWidget(uncheckAll);
  buttons->addStretch(1);
  buttons->addWidget(accept);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
}

void EventTickList::SetAll(bool ticked) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    list_->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void EventTickList::Sync(QTreeWidgetItem* item) {
  ticks_.SetTicked(item->data(0, kRowRole).toULongLong(), item->checkState(0) == Qt::Checked);
  count_->setText(ticks_.CountText());
}

}  // namespace brindale::app
