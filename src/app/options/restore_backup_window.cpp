/*
 * Lists the kept copies of one user's database and lets the user schedule one to replace the
 * database at the next login, or cancel a replacement already scheduled. The constructor reads the
 * kept copies once into copies_ and gives rows_ its rows from them. The id that rows_ returns for
 * a list row is used as an index into copies_. ShowWaiting asks whether a restore is already
 * scheduled and shows or hides the notice and the "Keep My Data As It Is" button; it runs at
 * construction and again after the user keeps the data.
 */
#include "app/options/restore_backup_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/accounts/user_accounts.h"
#include "core/upgrade/restore_at_login.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kWindowWidth = 560;
constexpr QSize kListSize(520, 220);
}  // namespace

// copies_ is built from user_, not from the moved-from parameter, so user_ must stay declared
// before copies_ in the class; reordering those members would read an empty name.
RestoreBackupWindow::RestoreBackupWindow(const WindowContext& context, const UserAccounts& accounts, QString user,
                                         QWidget* parent)
    : SkinnedWindow(context, parent),
      accounts_(accounts),
      user_(std::move(user)),
      copies_(KeptCopies(accounts.paths().UserDatabase(user_))),
      rows_(KeptCopyColumns()) {
  setObjectName(QStringLiteral("frmRestoreBackup"));
  SetCaption(SuiteCaption(QStringLiteral("Restore From Backup")));
  KeepSize();
  // The rows are set before BuildBody because BuildBody selects row 0 through rows_.index.
  rows_.SetRows(KeptCopyRows(copies_));
  BuildBody();
  // ShowWaiting runs after BuildBody because it writes to waiting_ and keep_, which BuildBody
  // creates.
  ShowWaiting();
  SizeToBody(kWindowWidth);
}

void RestoreBackupWindow::BuildBody() {
  auto* text = MakeLabel(*this, RestoreExplanation());
  text->setWordWrap(true);
  list_ = new QTreeView(Body());
  list_->setObjectName(QStringLiteral("lstCopies"));
  list_->setAccessibleName(QStringLiteral("Kept copies"));
  list_->setModel(&rows_);
  list_->setRootIsDecorated(false);
  list_->setMinimumSize(kListSize);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(true);
  // With no kept copies nothing is selected, so currentIndex().row() is -1 when Restore is
  // clicked.
  if (!copies_.empty()) list_->setCurrentIndex(rows_.index(0, 0));
  waiting_ = MakeLabel(*this, QString(), QStringLiteral("lblWaiting"));
  waiting_->setWordWrap(true);
  keep_ = MakeButton(QStringLiteral("Keep My Data As It Is"), QStringLiteral("cmdKeep"), this,
                     &RestoreBackupWindow::KeepClicked);
  auto* passwordLabel = MakeLabel(*this, QStringLiteral("Your Password:"));
  password_ = new QLineEdit(Body());
  password_->setObjectName(QStringLiteral("txtPassword"));
  password_->setEchoMode(QLineEdit::Password);
  passwordLabel->setBuddy(password_);
  const ButtonRow buttons = MakeButtonRow(*this, QStringLiteral("Restore"), QStringLiteral("cmdRestore"), this,
                                          &RestoreBackupWindow::RestoreClicked);
  // Enter in the password box is tied to the Restore button.
  moviebutton::ClickOnEnter(password_, buttons.accept);

  auto* waitingRow = new QHBoxLayout;
  waitingRow->addWidget(waiting_, 1);
  waitingRow->addWidget(keep_);
  auto* passwordRow = new QHBoxLayout;
  passwordRow->addWidget(passwordLabel);
  passwordRow->addWidget(password_, 1);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(text);
  column->addWidget(list_, 1);
  column->addLayout(waitingRow);
  column->addLayout(passwordRow);
  column->addLayout(buttons.row);
}

void RestoreBackupWindow::ShowWaiting() {
  const auto waiting = ScheduledRestore(accounts_.paths(), user_);
  waiting_->setText(waiting ? WaitingRestoreText(*waiting) : QString());
  waiting_->setVisible(waiting.has_value());
  keep_->setVisible(waiting.has_value());
}

void RestoreBackupWindow::Pick(int row) { list_->setCurrentIndex(rows_.index(row, 0)); }

void RestoreBackupWindow::RestoreClicked() {
  const auto id = rows_.IdAt(list_->currentIndex().row());
  // No id for the current row means no copy was chosen, so the user is told and nothing is
  // scheduled.
  if (!id) {
    Tell(*this, NoCopyChosenMessage());
    return;
  }
  const KeptCopy& copy = copies_[static_cast<size_t>(*id)];
  if (!AskYes(*this, RestoreQuestion(copy.taken))) return;
  const Status scheduled = ScheduleRestore(accounts_, user_, copy.path, password_->text());
  // The password is cleared after every attempt, whether scheduling worked or not.
  password_->clear();
  if (!scheduled) {
    TellError(*this, scheduled.error());
    // On failure the window stays open with focus back in the emptied password box for another
    // try.
    password_->setFocus();
    return;
  }
  Tell(*this, RestoreScheduledMessage(copy.taken));
  CloseSoon();
}

void RestoreBackupWindow::KeepClicked() {
  // After cancelling, ShowWaiting reads the schedule again, so the notice and the keep button hide
  // once nothing is waiting.
  CancelScheduledRestore(accounts_.paths(), user_);
  ShowWaiting();
}

}  // namespace brindale::app
