/*
 * Base window of the entry books: a list of names with Add and Delete, and an entry part with a
 * derived window's fields, a status line, and Close, Cancel and Save. An EntryBook does the work
 * and calls back through ShowNames, SelectName, ShowEntry and ShowStatus; button presses and list
 * choices go straight to it. following_ tells list moves the book asked for apart from moves the
 * user made. Either way of closing first asks the book whether it may leave.
 */
#include "app/entrybook/entry_book_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "app/base/dialogs.h"
#include "controls/moviebutton/movie_button.h"
#include "platform/shell.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
// The list alone: 2580 twips.
constexpr int kNarrowWidth = 172;
constexpr int kListWidth = 150;
constexpr int kListHeight = 330;

}  // namespace

// The book gets this window as its EntryBookView. The window keeps its size, and every book change
// is sent on as EntriesChanged.
EntryBookWindow::EntryBookWindow(const WindowContext& context, storage::Database& db,
                                 const entrybook::EntryBookKind& kind, const QString& listHeading, int wideWidth)
    : SkinnedWindow(context),
      book_(std::make_unique<entrybook::EntryBook>(db, kind, static_cast<entrybook::EntryBookView&>(*this))),
      wideWidth_(wideWidth) {
  KeepSize();
  book_->OnChanged([this] { emit EntriesChanged(); });
  BuildBody(listHeading);
}

EntryBookWindow::~EntryBookWindow() = default;

void EntryBookWindow::BuildBody(const QString& listHeading) {
  names_ = new QListView(Body());
  names_->setObjectName(QStringLiteral("lstNames"));
  names_->setFixedWidth(kListWidth);
  names_->setMinimumHeight(kListHeight);
  names_->setModel(&book_->nameRows());
  connect(names_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    // The book moving the list is no new choice.
    if (!following_) book_->Select(current.row());
  });
  auto* add = MakeButton(QStringLiteral("Add"), QStringLiteral("cmdAdd"), this, [this] { book_->Add(); });
  auto* del = MakeButton(QStringLiteral("Delete"), QStringLiteral("cmdDel"), this, [this] { book_->Delete(); });
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(add);
  listButtons->addWidget(del);
  auto* left = new QVBoxLayout;
  left->addWidget(MakeLabel(*this, listHeading));
  left->addWidget(names_, 1);
  left->addLayout(listButtons);

  entryPart_ = new QWidget(Body());
  nameLabel_ = MakeLabel(*this, QString(), QStringLiteral("lblName"));
  StyleHeading(*nameLabel_);
  nameLabel_->setContentsMargins(8, 0, 0, 0);
  nameLabel_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  status_ = MakeLabel(*this, QString(), QStringLiteral("lblStatus"));
  auto* close = MakeButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, &EntryBookWindow::CloseClicked);
  auto* revert = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdRevert"), this, [this] { book_->Revert(); });
  auto* save = MakeButton(QStringLiteral("Save"), QStringLiteral("cmdSave"), this, [this] { book_->Save(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(status_, 1);
  buttons->addWidget(close);
  buttons->addWidget(revert);
  buttons->addWidget(save);
  fieldsArea_ = new QVBoxLayout;
  auto* right = new QVBoxLayout(entryPart_);
  right->setContentsMargins(0, 0, 0, 0);
  right->addWidget(nameLabel_);
  right->addLayout(fieldsArea_, 1);
  right->addLayout(buttons);

  auto* row = new QHBoxLayout(Body());
  row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  row->addLayout(left);
  row->addWidget(entryPart_, 1);
}

void EntryBookWindow::Load(const QString& select) {
  // A failed load is only shown as an error to the user.
  if (Status s = book_->Load(select); !s) TellError(*this, s.error());
}

void EntryBookWindow::SelectEntry(const QString& name) {
  // Unknown names are ignored. Setting the current index goes through the selection handler while
  // following_ is false, so the book selects the entry as if the user had chosen it.
  const int index = int(book_->names().indexOf(name));
  if (index < 0) return;
  names_->setCurrentIndex(book_->nameRows().index(index, 0));
}

void EntryBookWindow::OpenAddress(const QString& target) const {
  // Without a shell service the address is not opened.
  if (context().services.shell) context().services.shell->Open(target);
}

// Both ways of closing close only when the book allows leaving: the button closes soon, the
// frame's close at once.
void EntryBookWindow::CloseClicked() {
  if (book_->Leave()) CloseSoon();
}

void EntryBookWindow::FrameCloseRequested() {
  if (book_->Leave()) close();
}

UserMessage::Answer EntryBookWindow::Ask(const UserMessage& message) { return SkinnedWindow::Ask(message); }

QString EntryBookWindow::AskForText(const QString& question, const QString& title) {
  return context().dialogs.AskText(question, title, context());
}

void EntryBookWindow::ShowNames(const QStringList& names) {
  // Without entries only the list and its buttons show.
  entryPart_->setVisible(!names.isEmpty());
  // Narrow when there are no entries, the derived wide width otherwise. The window is then centred
  // across the screen's available width, keeping its vertical position.
  SizeToBody(names.isEmpty() ? kNarrowWidth : wideWidth_);
  if (const QScreen* screen = this->screen()) move((screen->availableGeometry().width() - width()) / 2, y());
}

void EntryBookWindow::SelectName(int index) {
  // following_ is true only while the list moves, so the selection handler does not pass the
  // book's own move back to it.
  const QScopedValueRollback following(following_, true);
  names_->setCurrentIndex(book_->nameRows().index(index, 0));
}

void EntryBookWindow::ShowEntry(int index, const QString& name, const entrybook::EntryFields& fields) {
  SelectName(index);
  // The name label pads the name with one space on each side.
  nameLabel_->setText(u' ' + name + u' ');
  FillFields(fields);
}

void EntryBookWindow::ShowStatus(const QString& text) { status_->setText(text); }

}  // namespace brindale::app
