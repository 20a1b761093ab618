/*
 * Builds the shared body of the export and import windows around an EventTicks. The tree view
 * shows ticks.rows() through a ListPictures model, the count label follows that model's signals,
 * and Check All and Uncheck All write back through ticks_.SetAll. The constructor builds the list,
 * the count label and the check box first, in their declaration order, because LayOut places all
 * three. The accept action comes from the caller's TickListSetup; Cancel only closes the window.
 */
#include "app/exchange/event_tick_list.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/base/skinned_window.h"
#include "app/base/dialog_parts.h"
#include "app/base/list_pictures.h"
#include "controls/moviebutton/movie_button.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr QSize kListSize(460, 260);
constexpr int kMargin = 10;

}  // namespace

EventTickList::EventTickList(SkinnedWindow& window, exchange::EventTicks& ticks, const TickListSetup& setup)
    : ticks_(ticks),
      list_(new QTreeView(window.Body())),
      count_(MakeLabel(window, ticks.CountText(), QStringLiteral("lblSelected"))),
      check_(MakeCheckBox(window, setup.checkText, setup.checkName)) {
  list_->setObjectName(QStringLiteral("lstEvents"));
  // The model is given the tree view, and it reads the same rows object that the count lambda
  // below listens to.
  list_->setModel(new ListPictures(ticks.rows(), window.context().paths, *list_));
  list_->setRootIsDecorated(false);
  list_->setMinimumSize(kListSize);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(true);
  // The list takes the frame's colours, as the skin gives them.
  const auto& skin = window.skin();
  list_->setStyleSheet(QStringLiteral("QTreeView { background: #%1; color: #%2; }")
                           .arg(render::ColorToHex(skin.FrameColor, skin.BackgroundColor),
                                render::ColorToHex(skin.FrameTextColor, skin.FrameColor)));
  // The count line is refreshed only on dataChanged and modelReset. list_ is the context object,
  // so both connections end when the tree view is destroyed.
  const auto count = [this] { count_->setText(ticks_.CountText()); };
  QObject::connect(&ticks.rows(), &QAbstractItemModel::dataChanged, list_, count);
  QObject::connect(&ticks.rows(), &QAbstractItemModel::modelReset, list_, count);
  LayOut(window, setup);
}

void EventTickList::LayOut(SkinnedWindow& window, const TickListSetup& setup) {
  auto* explanation = MakeLabel(window, setup.explanation, QStringLiteral("lblExplain"));
  explanation->setWordWrap(true);
  // Both bulk buttons use list_ as their context and act on the ticks object, not on the view.
  auto* checkAll = window.MakeButton(QStringLiteral("Check All"), QStringLiteral("cmdCheckAll"), list_,
                                     [this] { ticks_.SetAll(true); });
  auto* uncheckAll = window.MakeButton(QStringLiteral("Uncheck All"), QStringLiteral("cmdUncheckAll"), list_,
                                       [this] { ticks_.SetAll(false); });
  auto* accept = window.MakeButton(setup.acceptText, setup.acceptName, list_, setup.accept);
  auto* cancel =
      window.MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), &window, &SkinnedWindow::CloseSoon);

  auto* column = new QVBoxLayout(window.Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(explanation);
  // Only the list takes the stretch, so extra height goes to it while the rows above and below
  // keep their size.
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

}  // namespace brindale::app
