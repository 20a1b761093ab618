/*
 * An editor for one journal entry. The widgets are built once in the constructor. CreateNew or
 * OpenByID fills entry_, then ShowEntry copies it into the widgets and the window is shown.
 * Attachments live in attachmentList_, whose rows feed the tree's model; Add and Del change only
 * that list, and nothing is written until Save. Save builds a copy from the widgets, writes it,
 * and only on success takes the stored id and emits EntrySaved. Delete Entry asks first, removes a
 * stored entry and closes the window.
 */
#include "app/journal/journal_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/dialogs.h"
#include "app/base/list_pictures.h"
#include "app/base/save_outcome_view.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/calendar/calendar_text.h"
#include "platform/shell.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kBodySize(460, 220);
constexpr int kAttachmentsHeight = 96;

}  // namespace

JournalWindow::JournalWindow(const WindowContext& context, storage::Database& db) : SkinnedWindow(context), db_(db) {
  SetCaption(SuiteCaption(kJournalEntryTitle));
  KeepSize();
  BuildBody();
  SizeToBody();
}

void JournalWindow::BuildBody() {
  QFrame* outline = MakeOutline(*this);
  date_ = MakeLabel(*this, QString(), QStringLiteral("lblDate"));
  date_->setAlignment(Qt::AlignCenter);
  (new QVBoxLayout(outline))->addWidget(date_);

  subject_ = new QLineEdit(Body());
  subject_->setObjectName(QStringLiteral("txtDescription"));
  // The subject is capped at kSubjectLength characters, so typed input cannot exceed what is
  // stored.
  subject_->setMaxLength(journal::kSubjectLength);
  body_ = new QPlainTextEdit(Body());
  body_->setObjectName(QStringLiteral("rtbBody"));
  body_->setAccessibleName(QStringLiteral("Entry"));  // no label: the text fills the window
  body_->setMinimumSize(kBodySize);

  attachments_ = new QTreeView(Body());
  attachments_->setObjectName(QStringLiteral("lstAttach"));
  // The model reads the attachment list's rows and the program paths. It is parented to the tree
  // view, so it is deleted with the view.
  attachments_->setModel(new ListPictures(attachmentList_.rows(), context().paths, *attachments_));
  attachments_->setRootIsDecorated(false);
  attachments_->setFixedHeight(kAttachmentsHeight);
  attachments_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  attachments_->header()->setStretchLastSection(true);
  // A double click or Enter on an attachment opens it.
  connect(attachments_, &QTreeView::activated, this, &JournalWindow::OpenAttachment);
  // Del appears as soon as an attachment becomes current. Hiding it is left to ShowEntry and
  // DelClicked when the list is empty.
  connect(attachments_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) del_->show();
          });

  auto* add = MakeButton(QStringLiteral("Add"), QStringLiteral("cmdAdd"), this, &JournalWindow::AddClicked);
  del_ = MakeButton(QStringLiteral("Del"), QStringLiteral("cmdDel"), this, &JournalWindow::DelClicked);
  // Del stays hidden until an attachment exists or is selected.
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
  // A non-zero existingID means that day and event already have an entry. That entry is opened
  // instead, so a second request for the same day does not make a duplicate.
  if (start->existingID != 0) return OpenByID(start->existingID);
  // A new entry exists only in memory until Save writes it.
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
  attachmentList_.SetPaths(entry_.attachments);
  // Del is visible only when the entry has attachments.
  del_->setVisible(attachmentList_.rows().rowCount() > 0);
}

void JournalWindow::AddClicked() {
  const QString chosen = context().dialogs.OpenFile({QStringLiteral("Select Attachment To Add"), {}, {}}, this);
  // An empty path means the dialog was cancelled.
  if (chosen.isEmpty()) return;
  // When Add refuses the file, its message is shown and the selection stays where it was.
  if (const auto refusal = attachmentList_.Add(chosen)) {
    Tell(*this, *refusal);
    return;
  }
  // The added file is taken to be the last row and is selected; with two attachments already
  // there, that is row 2.
  attachments_->setCurrentIndex(attachments_->model()->index(attachmentList_.rows().rowCount() - 1, 0));
  del_->show();
}

void JournalWindow::DelClicked() {
  // With no current row, nothing is removed.
  if (const QModelIndex current = attachments_->currentIndex(); current.isValid())
    attachmentList_.RemoveAt(current.row());
  // Removing the last attachment hides Del again.
  if (attachmentList_.rows().rowCount() == 0) del_->hide();
}

void JournalWindow::OpenAttachment(const QModelIndex& index) {
  const auto opening = attachmentList_.Open(index.row());
  // Nothing happens when Open gives no result. A missing file is reported instead of being opened.
  if (!opening) return;
  if (opening->missing) {
    Tell(*this, *opening->missing);
    return;
  }
  if (context().services.shell) context().services.shell->Open(opening->path);
}

void JournalWindow::SaveClicked() {
  // The save works on a copy, so a refused save leaves entry_ unchanged while the widgets keep the
  // edits.
  journal::JournalEntry edited = entry_;
  edited.description = subject_->text();
  edited.body = body_->toPlainText();
  edited.attachments = attachmentList_.Paths();
  const SaveOutcome out = journal::SaveEntry(db_, edited);
  // ApplySaveOutcome reports any problem, using the field map to point at the subject or text
  // widget. A false result stops before the id is taken or EntrySaved is emitted.
  if (!ApplySaveOutcome(*this, out, {{FormField::Subject, subject_}, {journal::kEntryTextField, body_}})) return;
  // The first returned id becomes the entry's id, so later saves update it and Delete Entry treats
  // the entry as stored.
  entry_.journalID = out.ids.front();
  emit EntrySaved();
}

void JournalWindow::DeleteClicked() {
  if (!AskYes(*this, journal::DeleteEntryQuestion())) return;
  // A new entry that was never saved has id 0, so confirming just closes the window, with no
  // database call and no EntryDeleted.
  if (entry_.journalID != 0) {
    if (Status s = journal::DeleteEntry(db_, entry_.journalID); !s) {
      TellError(*this, s.error());
      // When the delete fails, the window stays open with the entry still in it.
      return;
    }
    emit EntryDeleted();
  }
  CloseSoon();
}

}  // namespace brindale::app
