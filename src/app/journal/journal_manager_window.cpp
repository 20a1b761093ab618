#include "app/journal/journal_manager_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/events/event_pictures.h"
#include "app/journal/file_icons.h"
#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/icon_path.h"
#include "core/util/text_spans.h"
#include "core/journal/journal_entry.h"
#include "core/journal/journal_list.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kListSize(520, 220);
constexpr int kPreviewHeight = 160;
constexpr int kIconColumnWidth = 30;
enum ListColumn { kAtt, kEvt, kDate, kSubject };

// Pictures are loaded once per file: a long list shows few different ones.
class ListPictures {
 public:
  explicit ListPictures(const InstallPaths& paths) : paths_(paths) {}
  QIcon Event(const journal::JournalListRow& row) {
    if (row.event == journal::kDayEntry) return File(paths_.IconsFolder() + calendar::kJournalIconFile);
    if (row.event == journal::kBirthdayEntry) return File(paths_.IconsFolder() + calendar::kBirthdayIconFile);
    return row.eventIcon.isEmpty() ? QIcon() : File(paths_.IconsFolder() + row.eventIcon);
  }
  QIcon Attachment(const QString& path) { return path.isEmpty() ? QIcon() : AttachmentIcon(path); }

 private:
  QIcon File(const QString& path) {
    auto found = icons_.find(path);
    if (found == icons_.end()) found = icons_.insert(path, ListIcon(path));
    return *found;
  }
  const InstallPaths& paths_;
  QHash<QString, QIcon> icons_;
};

}  // namespace

JournalManagerWindow::JournalManagerWindow(const WindowContext& context, storage::Database& db)
    : SkinnedWindow(context), db_(db) {
  SetCaption(journal::ManagerCaption(QString()));
  KeepSize();
  BuildBody();
  SizeToBody();
}

void JournalManagerWindow::BuildBody() {
  search_ = new QLineEdit(Body());
  search_->setObjectName(QStringLiteral("txtSearch"));
  searchButton_ = MakeButton(QStringLiteral("Search"), QStringLiteral("cmdSearch"), this,
                             [this] { PopulateJournals(search_->text()); });
  allButton_ =
      MakeButton(QStringLiteral("All"), QStringLiteral("cmdAll"), this, [this] { PopulateJournals(QString()); });
  auto* create =
      MakeButton(QStringLiteral("Create"), QStringLiteral("cmdCreate"), this, &JournalManagerWindow::CreateRequested);
  moviebutton::ClickOnEnter(search_, searchButton_);

  list_ = new QTreeWidget(Body());
  list_->setObjectName(QStringLiteral("lstJournals"));
  list_->setHeaderLabels(
      {QStringLiteral("Att"), QStringLiteral("Evt"), QStringLiteral("Date"), QStringLiteral("Subject")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setMinimumSize(kListSize);
  // Fixed widths: sizing columns to their contents reads thousands of rows.
  QHeaderView* header = list_->header();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionResizeMode(kSubject, QHeaderView::Stretch);
  header->resizeSection(kAtt, kIconColumnWidth);
  header->resizeSection(kEvt, kIconColumnWidth);
  header->resizeSection(kDate, list_->fontMetrics().horizontalAdvance(QStringLiteral("12/28/2026")) + 16);
  list_->setStyleSheet(QStringLiteral("QTreeWidget { background: #%1; color: #%2; }")
                           .arg(render::ColorToHex(skin().FrameColor, skin().BackgroundColor),
                                render::ColorToHex(skin().FrameTextColor, skin().BackgroundColor)));
  connect(list_, &QTreeWidget::currentItemChanged, this, &JournalManagerWindow::ShowPreview);
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { emit OpenRequested(item->data(0, Qt::UserRole).toInt()); });

  preview_ = new QTextEdit(Body());
  preview_->setObjectName(QStringLiteral("rtbJournalText"));
  preview_->setReadOnly(true);
  preview_->setFixedHeight(kPreviewHeight);

  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(search_, 1);
  searchRow->addWidget(searchButton_);
  searchRow->addWidget(allButton_);
  searchRow->addWidget(create);
  // Alone on its row when there are no entries, Create keeps its size at the right.
  create->setMaximumWidth(create->sizeHint().width());
  searchRow->setAlignment(create, Qt::AlignRight);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(searchRow);
  column->addWidget(list_, 1);
  column->addWidget(MakeLabel(*this, journal::kPreviewHeading));
  column->addWidget(preview_);
}

void JournalManagerWindow::PopulateJournals(const QString& query) {
  if (!isVisible()) show();
  highlight_ = journal::HighlightTextOf(query);
  SetCaption(journal::ManagerCaption(highlight_));
  list_->clear();
  preview_->clear();
  const auto listing = journal::ListForSearch(db_, highlight_);
  if (!listing) {
    TellError(*this, listing.error());
    return;
  }
  if (listing->told) {
    Tell(*this, *listing->told);
    highlight_.clear();
    SetCaption(listing->caption);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{search_, searchButton_, allButton_})
    w->setVisible(listing->searchShown);
  if (listing->items.empty()) {
    preview_->setPlainText(listing->preview);
    return;
  }
  ListPictures pictures(context().paths);
  QList<QTreeWidgetItem*> items;
  items.reserve(int(listing->items.size()));
  for (const journal::JournalListRow& row : listing->items) {
    auto* item = new QTreeWidgetItem({QString(), QString(), calendar::ShortDateText(row.date), row.description});
    item->setData(0, Qt::UserRole, row.journalID);
    if (!row.firstAttachment.isEmpty()) item->setIcon(kAtt, pictures.Attachment(row.firstAttachment));
    if (const QIcon evt = pictures.Event(row); !evt.isNull()) item->setIcon(kEvt, evt);
    items << item;
  }
  list_->addTopLevelItems(items);
  list_->setCurrentItem(items.first());
  raise();
  activateWindow();
}

void JournalManagerWindow::ShowPreview() {
  preview_->clear();
  const QTreeWidgetItem* item = list_->currentItem();
  if (!item) return;
  auto body = journal::EntryBody(db_, item->data(0, Qt::UserRole).toInt());
  if (!body) return;
  QTextCharFormat black;
  black.setForeground(Qt::black);
  preview_->setCurrentCharFormat(black);
  preview_->setPlainText(*body);
  QTextCharFormat red;
  red.setForeground(QColor(255, 0, 0));
  // Positions as the document counts them (a CR LF is one break there).
  QTextCursor cursor(preview_->document());
  for (const TextSpan& span : FindTextSpans(preview_->document()->toPlainText(), highlight_)) {
    cursor.setPosition(span.start);
    cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(red);
  }
  preview_->moveCursor(QTextCursor::Start);
}

}  // namespace brindale::app
