#include "app/journal/journal_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/base/window_look.h"
#include "app/journal/file_icons.h"
#include "app/base/dialog_parts.h"
#include "app/base/dialogs.h"
#include "app/base/save_outcome_view.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/calendar/calendar_text.h"
#include "core/journal/journal_attachments.h"
#include "core/util/file_helpers.h"
#include "platform/shell.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kPathRole = Qt::UserRole;
constexpr QSize kBodySize(460, 220);
constexpr int kAttachmentsHeight = 96;

// Enter on an attachment opens it, as a double click does.
class EnterOpens final : public QObject {
 public:
  EnterOpens(QTreeWidget* list, std::function<void(QTreeWidgetItem*)> open)
      : QObject(list), list_(list), open_(std::move(open)) {
    list->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !list_->currentItem()) return false;
    open_(list_->currentItem());
    return true;
  }

 private:
  QTreeWidget* list_;
  std::function<void(QTreeWidgetItem*)> open_;
};

}  // namespace

JournalWindow::JournalWindow(const WindowContext& context, storage::Database& db) : SkinnedWindow(context), db_(db) {
  SetCaption(SuiteCaption(kJournalEntryTitle));
  KeepSize();
  BuildBody();
  SizeToBody();
}

void JournalWindow::BuildBody() {
  auto* outline = new QFrame(Body());
  outline->setObjectName(QStringLiteral("Shape1"));
  outline->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid #%1; }")
                             .arg(render::ColorToHex(skin().FrameColor, skin().BackgroundColor)));
  date_ = MakeLabel(*this, QString(), QStringLiteral("lblDate"));
  date_->setAlignment(Qt::AlignCenter);
  (new QVBoxLayout(outline))->addWidget(date_);

  subject_ = new QLineEdit(Body());
  subject_->setObjectName(QStringLiteral("txtDescription"));
  subject_->setMaxLength(journal::kSubjectLength);
  body_ = new QPlainTextEdit(Body());
  body_->setObjectName(QStringLiteral("rtbBody"));
  body_->setMinimumSize(kBodySize);

  attachments_ = new QTreeWidget(Body());
  attachments_->setObjectName(QStringLiteral("lstAttach"));
  attachments_->setHeaderLabels({QStringLiteral("Icon"), QStringLiteral("Attachments")});
  attachments_->setRootIsDecorated(false);
  attachments_->setFixedHeight(kAttachmentsHeight);
  attachments_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  attachments_->header()->setStretchLastSection(true);
  connect(attachments_, &QTreeWidget::itemDoubleClicked, this, &JournalWindow::OpenAttachment);
  connect(attachments_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) del_->show();
  });
  new EnterOpens(attachments_, [this](QTreeWidgetItem* item) { OpenAttachment(item); });

  auto* add = MakeButton(QStringLiteral("Add"), QStringLiteral("cmdAdd"), this, &JournalWindow::AddClicked);
  del_ = MakeButton(QStringLiteral("Del"), QStringLiteral("cmdDel"), this, &JournalWindow::DelClicked);
  del_->hide();
  auto* manager = MakeButton(QStringLiteral("Journal Manager"), QStringLiteral("cmdJournalManager"), this,
                             &JournalWindow::ManagerRequested);
  auto* remove =
      MakeButton(QStringLiteral("Delete Entry"), QStringLiteral("cmdDelete"), this, &JournalWindow::DeleteClicked);
  auto* save = MakeButton(QStringLiteral("Save"), QStringLiteral("cmdSave"), this, &JournalWindow::SaveClicked);
  auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &SkinnedWindow::CloseSoon);

  auto* subjectRow = new QHBoxLayout;
  subjectRow->addWidget(MakeLabel(*this, QStringLiteral("Subject:")));
  subjectRow->addWidget(subject_, 1);
  auto* attachButtons = new QVBoxLayout;
  attachButtons->addWidget(add);
  attachButtons->addWidget(del_);
  attachButtons->addStretch(1);
  auto* attachRow = new QHBoxLayout;
  attachRow->addWidget(attachments_, 1);
  attachRow->addLayout(attachButtons);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(manager);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(outline);
  column->addLayout(subjectRow);
  column->addWidget(body_, 1);
  column->addWidget(MakeLabel(*this, QStringLiteral("Attachments:")));
  column->addLayout(attachRow);
  column->addWidget(MakeLabel(*this, QStringLiteral("(Double Click to Open)")));
  column->addLayout(buttons);
}

Status JournalWindow::CreateNew(QDate forDate, int forEvent, const QString& description) {
  auto start = journal::StartEntry(db_, forDate, forEvent, description);
  if (!start) return start.error();
  if (start->existingID != 0) return OpenByID(start->existingID);
  entry_ = start->entry;
  ShowEntry();
  show();
  return Status::Ok();
}

Status JournalWindow::OpenByID(int journalID) {
  auto read = journal::ReadEntry(db_, journalID);
  if (!read) return read.error();
  entry_ = *read;
  ShowEntry();
  show();
  return Status::Ok();
}

void JournalWindow::ShowEntry() {
  date_->setText(calendar::ShortDateText(entry_.date));
  subject_->setText(entry_.description);
  body_->setPlainText(entry_.body);
  attachments_->clear();
  for (const QString& path : entry_.attachments) AddAttachmentItem(path);
  del_->setVisible(attachments_->topLevelItemCount() > 0);
}

void JournalWindow::AddAttachmentItem(const QString& path) {
  auto* item = new QTreeWidgetItem(attachments_, {QString(), FileNameOfPath(path)});
  item->setIcon(0, AttachmentIcon(path));
  item->setData(0, kPathRole, path);
  item->setToolTip(1, path);
  if (!journal::AttachmentMissing(path)) return;
  // A file no longer there reads as unavailable: grey italics, in the
  // readable grey of the windows' disabled fields.
  QFont font = attachments_->font();
  font.setItalic(true);
  item->setFont(1, font);
  item->setForeground(1, DisabledFieldText(attachments_->palette()));
}

QStringList JournalWindow::AttachmentPaths() const {
  QStringList paths;
  for (int i = 0; i < attachments_->topLevelItemCount(); ++i)
    paths << attachments_->topLevelItem(i)->data(0, kPathRole).toString();
  return paths;
}

void JournalWindow::AddClicked() {
  const QString chosen = context().dialogs.OpenFile({QStringLiteral("Select Attachment To Add"), {}, {}}, this);
  if (chosen.isEmpty()) return;
  if (AttachmentPaths().contains(chosen, Qt::CaseInsensitive)) {
    Tell(*this, journal::AlreadyAttachedMessage());
    return;
  }
  AddAttachmentItem(chosen);
  attachments_->setCurrentItem(attachments_->topLevelItem(attachments_->topLevelItemCount() - 1));
  del_->show();
}

void JournalWindow::DelClicked() {
  delete attachments_->currentItem();
  if (attachments_->topLevelItemCount() == 0) del_->hide();
}

void JournalWindow::OpenAttachment(QTreeWidgetItem* item) {
  if (!item) return;
  const QString path = item->data(0, kPathRole).toString();
  if (journal::AttachmentMissing(path)) {
    Tell(*this, journal::MissingAttachmentMessage(path));
    return;
  }
  if (context().services.shell) context().services.shell->Open(path);
}

void JournalWindow::SaveClicked() {
  journal::JournalEntry edited = entry_;
  edited.description = subject_->text();
  edited.body = body_->toPlainText();
  edited.attachments = AttachmentPaths();
  const SaveOutcome out = journal::SaveEntry(db_, edited);
  if (!ApplySaveOutcome(*this, out, {{FormField::Subject, subject_}, {journal::kEntryTextField, body_}})) return;
  entry_.journalID = out.ids.front();
  emit EntrySaved();
}

void JournalWindow::DeleteClicked() {
  if (!AskYes(*this, journal::DeleteEntryQuestion())) return;
  if (entry_.journalID != 0) {
    if (Status s = journal::DeleteEntry(db_, entry_.journalID); !s) {
      TellError(*this, s.error());
      return;
    }
    emit EntryDeleted();
  }
  CloseSoon();
}

}  // namespace brindale::app
