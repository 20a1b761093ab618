/*
 * Builds and runs the search-list window over a ListManager. The manager's rows model feeds the
 * tree view, and Populate, ShowListing and ShowPreview carry a query from the buttons to the list
 * and the preview. A selection change drives ShowPreview through CurrentId, and activating a row
 * emits RowActivated with the row's id. DeleteSelected is reached from the Delete button or,
 * through eventFilter, the Delete key; it asks, deletes by id and emits ListChanged.
 */
#include "app/base/search_list_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/list_pictures.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
const QColor kHighlight(255, 0, 0);

}  // namespace

// Only the caption is loaded here; the list stays empty until Populate is called.
SearchListWindow::SearchListWindow(const WindowContext& context, storage::Database& db, const ListKind& kind,
                                   const SearchListLook& look)
    : SkinnedWindow(context), manager_(kind, db) {
  SetCaption(manager_.LoadCaption());
  BuildBody(look);
}

void SearchListWindow::BuildBody(const SearchListLook& look) {
  search_ = new QLineEdit(Body());
  search_->setObjectName(QStringLiteral("txtSearch"));
  search_->setAccessibleName(QStringLiteral("Search"));
  searchButton_ =
      MakeButton(QStringLiteral("Search"), QStringLiteral("cmdSearch"), this, [this] { Populate(search_->text()); });
  all_ = MakeButton(QStringLiteral("All"), QStringLiteral("cmdAll"), this, [this] { Populate({}); });
  auto* create =
      MakeButton(QStringLiteral("Create"), QStringLiteral("cmdCreate"), this, &SearchListWindow::CreateClicked);
  // Enter in the search box clicks Search.
  moviebutton::ClickOnEnter(search_, searchButton_);

  list_ = new QTreeView(Body());
  list_->setObjectName(QString::fromLatin1(look.list));
  list_->setAccessibleName(QString::fromUtf8(look.listName));
  // The model shows manager_.rows(), so SetRows in ShowListing is what refills the view.
  list_->setModel(new ListPictures(manager_.rows(), context().paths, *list_));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setMinimumSize(look.listSize);
  if (look.shapeColumns) look.shapeColumns(*list_);
  QPalette colours = list_->palette();
  colours.setColor(QPalette::Base, render::SkinColor(skin().FrameColor));
  colours.setColor(QPalette::Text, render::SkinColor(skin().FrameTextColor));
  list_->setPalette(colours);
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &SearchListWindow::ShowPreview);
  connect(list_, &QTreeView::activated, this, [this](const QModelIndex& index) {
    // A row with no id emits nothing.
    if (const auto id = manager_.rows().IdAt(index.row())) emit RowActivated(*id);
  });

  preview_ = new QTextEdit(Body());
  preview_->setObjectName(QString::fromLatin1(look.preview));
  preview_->setReadOnly(true);
  preview_->setFixedHeight(look.previewHeight);

  auto* top = new QHBoxLayout;
  top->addWidget(search_, 1);
  top->addWidget(searchButton_);
  top->addWidget(all_);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(top);
  column->addWidget(list_, 1);
  auto* previewLabel = MakeLabel(*this, manager_.kind().previewLabel, QStringLiteral("lblPreview"));
  previewLabel->setWordWrap(true);
  column->addWidget(previewLabel);
  column->addWidget(preview_);
  // Without a delete question there is no Delete button and no key filter, so the Delete key does
  // nothing to the list.
  if (manager_.kind().deleteQuestion) {
    // Delete at the bottom left, Create across from it.
    delete_ = MakeButton(QStringLiteral("Delete"), QStringLiteral("cmdDelete"), this,
                         [this] { DeleteSelected(DeletedBy::Button); });
    list_->installEventFilter(this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(delete_);
    bottom->addStretch(1);
    bottom->addWidget(create);
    column->addLayout(bottom);
  } else {
    // Alone on its row when the list is empty, Create keeps its size at the right.
    top->addWidget(create);
    create->setMaximumWidth(create->sizeHint().width());
    top->setAlignment(create, Qt::AlignRight);
  }
}

void SearchListWindow::Populate(const QString& query) {
  // The flag stays set for the whole filling, including any message it tells, so a subclass can
  // use Populating to tell a change the filling makes from one the user makes.
  populating_ = true;
  Result<ListShown> listing = manager_.Populate(query);
  // On failure the error is told and the list keeps its old rows.
  if (!listing) {
    TellError(*this, listing.error());
  } else {
    if (listing->told) Tell(*this, *listing->told);
    ShowListing(std::move(*listing));
  }
  populating_ = false;
}

void SearchListWindow::ShowListing(ListShown listing) {
  SetCaption(listing.caption);
  // delete_ is null where the kind deletes nothing.
  for (QWidget* part : std::initializer_list<QWidget*>{search_, searchButton_, all_, delete_})
    if (part) part->setVisible(listing.searchShown);
  manager_.rows().SetRows(std::move(listing.items));
  preview_->clear();
  // An empty listing shows the listing's own preview text instead of a row's preview.
  if (manager_.rows().rowCount() == 0) {
    preview_->setPlainText(listing.preview);
    return;
  }
  // The first row becomes current and its preview is shown at once.
  list_->setCurrentIndex(list_->model()->index(0, 0));
  ShowPreview();
}

std::optional<int> SearchListWindow::CurrentId() const {
  const QModelIndex current = list_->currentIndex();
  // No current row, or a row for which IdAt gives no id, means no id.
  if (!current.isValid()) return std::nullopt;
  return manager_.rows().IdAt(current.row());
}

void SearchListWindow::ShowPreview() {
  preview_->clear();
  const std::optional<int> id = CurrentId();
  if (!id) return;
  const Result<ListPreview> shown = manager_.Preview(*id);
  if (!shown) return;  // deleted meanwhile: the next filling drops it
  // The cursor was left on a red word maybe: new text starts plain.
  preview_->setCurrentCharFormat({});
  preview_->setPlainText(shown->text);
  QTextCharFormat red;
  red.setForeground(kHighlight);
  // Each span is a character range in the plain text: start 4 with length 3 turns characters 4 to
  // 6 red.
  for (const TextSpan& span : shown->highlights) {
    QTextCursor at(preview_->document());
    at.setPosition(span.start);
    at.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
    at.mergeCharFormat(red);
  }
  // The cursor goes back to the top so the preview opens at its start.
  preview_->moveCursor(QTextCursor::Start);
}

void SearchListWindow::DeleteSelected(DeletedBy by) {
  const std::optional<int> id = CurrentId();
  // The current row must also be selected, so a row that is current but not selected is not
  // deleted.
  if (!id || !list_->selectionModel()->isSelected(list_->currentIndex())) return;
  // The button announces the change before asking; the key announces it only after a delete that
  // worked.
  if (by == DeletedBy::Button) emit ListChanged();
  if (!AskYes(*this, *manager_.kind().deleteQuestion)) return;
  // The list may have been filled again while the question was open (the
  // window came back to the front): the row goes by its id.
  if (Status s = manager_.Delete(*id); !s) {
    TellError(*this, s.error());
    return;
  }
  if (by == DeletedBy::Key) emit ListChanged();
}

bool SearchListWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only the Delete key on the list is taken here; every other event goes on to SkinnedWindow's
  // filter.
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteSelected(DeletedBy::Key);
    return true;
  }
  return SkinnedWindow::eventFilter(watched, event);
}

}  // namespace brindale::app
