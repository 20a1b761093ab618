/*
 * Builds and runs the holiday manager: a two-column tick list of holidays above a description box,
 * with buttons to tick or untick all, save or cancel. The rows are read from the database once,
 * when the window is made, and kept in the TickListModel. The tree view shows that model through a
 * ListPictures wrapper, and the description follows the current row. Save writes the model's ticks
 * back, then signals and closes; Cancel closes without writing.
 */
#include "app/events/holiday_manager_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/list_pictures.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/events/holiday_list.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kListSize(360, 300);
constexpr int kDescriptionHeight = 60;

const QString kListHeading = QStringLiteral("Available Holidays and Celebrations");

}  // namespace

HolidayManagerWindow::HolidayManagerWindow(const WindowContext& context, storage::Database& db, QDate today)
    : SkinnedWindow(context), db_(db), holidays_({QStringLiteral("Holiday"), QStringLiteral("Next Date")}) {
  SetCaption(kHolidayManagerTitle);
  KeepSize();
  BuildBody();
  FillList(today);
  SizeToBody();
}

void HolidayManagerWindow::BuildBody() {
  list_ = new QTreeView(Body());
  list_->setObjectName(QStringLiteral("lstHolidays"));
  list_->setModel(new ListPictures(holidays_, context().paths, *list_));
  list_->setRootIsDecorated(false);
  list_->setMinimumSize(kListSize);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(false);
  // The selection model exists only after setModel, so this connection must come after it.
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &HolidayManagerWindow::ShowDescription);

  // Until a row becomes current, the box shows the list heading.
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
  auto holidays = events::HolidayTickRows(db_, today);
  // A failed read shows the error and leaves the list as it was built; the window still opens.
  if (!holidays) {
    TellError(*this, holidays.error());
    return;
  }
  holidays_.SetRows(std::move(*holidays));
  // Making the first row current fills the description through ShowDescription, which is already
  // connected.
  if (holidays_.rowCount() > 0) list_->setCurrentIndex(list_->model()->index(0, 0));
}

// The model changes the ticks, and the view picks them up from the model.
void HolidayManagerWindow::SetAll(bool ticked) { holidays_.SetAll(ticked); }

void HolidayManagerWindow::ShowDescription() {
  // With no current row the label keeps its earlier text.
  if (const QModelIndex current = list_->currentIndex(); current.isValid())
    description_->setText(holidays_.Details(current.row()));
}

void HolidayManagerWindow::SaveClicked() {
  // On a failed write the window stays open with its ticks, so the user can save again or cancel.
  if (Status s = events::SaveHolidayTicks(db_, holidays_); !s) {
    TellError(*this, s.error());
    return;
  }
  // The signal goes out only after a successful write, before the window closes.
  emit HolidaysChanged();
  CloseSoon();
}

}  // namespace brindale::app
