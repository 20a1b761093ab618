#include "app/alarms/schedule_manager_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kListSize(460, 220);
constexpr int kPreviewHeight = 110;
constexpr int kCellPadding = 16;
const QColor kHighlight(255, 0, 0);

}  // namespace

ScheduleManagerWindow::ScheduleManagerWindow(const WindowContext& context, storage::Database& db,
                                             const alarms::ManagerKind& kind, ManagerNames names, CreateNew createNew)
    : SkinnedWindow(context), manager_(kind, db), createNew_(std::move(createNew)) {
  SetCaption(manager_.LoadCaption());
  BuildBody(names);
  SizeToBody();
}

void ScheduleManagerWindow::BuildBody(ManagerNames names) {
  search_ = new QLineEdit(Body());
  search_->setObjectName(QStringLiteral("txtSearch"));
  searchButton_ =
      MakeButton(QStringLiteral("Search"), QStringLiteral("cmdSearch"), this, [this] { Populate(search_->text()); });
  all_ = MakeButton(QStringLiteral("All"), QStringLiteral("cmdAll"), this, [this] { Populate({}); });
  delete_ = MakeButton(QStringLiteral("Delete"), QStringLiteral("cmdDelete"), this,
                       [this] { DeleteSelected(DeletedBy::Button); });
  auto* create =
      MakeButton(QStringLiteral("Create"), QStringLiteral("cmdCreate"), this, &ScheduleManagerWindow::CreateClicked);
  moviebutton::ClickOnEnter(search_, searchButton_);

  const alarms::ManagerKind& kind = manager_.kind();
  list_ = new QTreeWidget(Body());
  list_->setObjectName(QString::fromLatin1(names.list));
  list_->setHeaderLabels(kind.columns);
  list_->setRootIsDecorated(false);
  list_->setMinimumSize(kListSize);
  // Widths set once: measuring thousands of rows at every filling would
  // cost more than filling them.
  list_->header()->setSectionResizeMode(QHeaderView::Interactive);
  list_->header()->setStretchLastSection(true);
  const int timeWidth = list_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00 PM")) + kCellPadding;
  for (int column = 0; column + 1 < kind.columns.size(); ++column)
    list_->setColumnWidth(
        column, std::max(timeWidth, list_->fontMetrics().horizontalAdvance(kind.columns[column]) + kCellPadding));
  list_->setUniformRowHeights(true);
  QPalette colours = list_->palette();
  colours.setColor(QPalette::Base, render::SkinColor(skin().FrameColor));
  colours.setColor(QPalette::Text, render::SkinColor(skin().FrameTextColor));
  list_->setPalette(colours);
  list_->installEventFilter(this);
  connect(list_, &QTreeWidget::currentItemChanged, this, &ScheduleManagerWindow::ShowPreview);

  preview_ = new QTextEdit(Body());
  preview_->setObjectName(QString::fromLatin1(names.preview));
  preview_->setReadOnly(true);
  preview_->setFixedHeight(kPreviewHeight);

  auto* top = new QHBoxLayout;
  top->addWidget(search_, 1);
  top->addWidget(searchButton_);
  top->addWidget(all_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(delete_);
  bottom->addStretch(1);
  bottom->addWidget(create);
  auto* previewLabel = MakeLabel(*this, kind.previewLabel, QStringLiteral("lblPreview"));
  previewLabel->setWordWrap(true);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(top);
  column->addWidget(list_, 1);
  column->addWidget(previewLabel);
  column->addWidget(preview_);
  column->addLayout(bottom);
}

void ScheduleManagerWindow::Populate(const QString& query) {
  populating_ = true;
  Result<alarms::ManagerListing> listing = manager_.Populate(query);
  if (!listing) {
    TellError(*this, listing.error());
  } else {
    if (listing->told) Tell(*this, *listing->told);
    ShowListing(*listing);
  }
  populating_ = false;
}

void ScheduleManagerWindow::ShowListing(const alarms::ManagerListing& listing) {
  SetCaption(listing.caption);
  const QSignalBlocker quiet(list_);
  list_->clear();
  preview_->clear();
  for (QWidget* part : std::initializer_list<QWidget*>{search_, searchButton_, all_, delete_})
    part->setVisible(listing.searchShown);
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(listing.items.size()));
  for (const alarms::ListedItem& row : listing.items) {
    auto* item = new QTreeWidgetItem(manager_.kind().cells(row));
    item->setData(0, Qt::UserRole, row.id);
    items << item;
  }
  list_->addTopLevelItems(items);
  if (list_->topLevelItemCount() > 0) {
    list_->setCurrentItem(list_->topLevelItem(0));
    ShowPreview();
  } else {
    preview_->setPlainText(listing.preview);
  }
}

void ScheduleManagerWindow::ShowPreview() {
  preview_->clear();
  const QTreeWidgetItem* item = list_->currentItem();
  if (!item) return;
  const Result<alarms::ManagerPreview> shown = manager_.Preview(item->data(0, Qt::UserRole).toInt());
  if (!shown) return;  // deleted meanwhile: the next filling drops it
  preview_->setPlainText(shown->text);
  QTextCharFormat red;
  red.setForeground(kHighlight);
  for (const alarms::Highlight& h : shown->highlights) {
    QTextCursor at(preview_->document());
    at.setPosition(h.start);
    at.setPosition(h.start + h.length, QTextCursor::KeepAnchor);
    at.mergeCharFormat(red);
  }
  preview_->moveCursor(QTextCursor::Start);
}

void ScheduleManagerWindow::DeleteSelected(DeletedBy by) {
  const QTreeWidgetItem* selected = list_->currentItem();
  if (!selected || !selected->isSelected()) return;
  const int id = selected->data(0, Qt::UserRole).toInt();
  if (by == DeletedBy::Button) emit ScheduleChanged();
  if (!AskYes(*this, manager_.kind().deleteQuestion)) return;
  if (Status s = manager_.Delete(id); !s) {
    TellError(*this, s.error());
    return;
  }
  // The list may have been filled again while the question was open (the
  // window came back to the front): the row goes by its id.
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (list_->topLevelItem(i)->data(0, Qt::UserRole).toInt() == id) {
      delete list_->takeTopLevelItem(i);
      break;
    }
  if (by == DeletedBy::Key) emit ScheduleChanged();
}

void ScheduleManagerWindow::CreateClicked() {
  const bool marked = manager_.kind().createMarksMonth;
  if (marked) emit ScheduleChanged();
  if (createNew_ && createNew_() && !marked) emit ScheduleChanged();
  Populate({});
}

void ScheduleManagerWindow::changeEvent(QEvent* event) {
  SkinnedWindow::changeEvent(event);
  // Back at the front: rows may have been added or delivered meanwhile.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !populating_ && isVisible())
    Populate(manager_.Query());
}

void ScheduleManagerWindow::FrameCloseRequested() {
  manager_.Forget();
  SkinnedWindow::FrameCloseRequested();
}

bool ScheduleManagerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteSelected(DeletedBy::Key);
    return true;
  }
  return SkinnedWindow::eventFilter(watched, event);
}

}  // namespace brindale::app
