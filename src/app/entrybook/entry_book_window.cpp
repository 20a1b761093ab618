#include "app/entrybook/entry_book_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/login/dialog_parts.h"
#include "app/prompt/text_prompt_window.h"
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

moviebutton::MovieButton* Button(SkinnedWindow& window, const QString& caption, const char* name) {
  auto* made = window.MakeButton(caption);
  made->setObjectName(QLatin1String(name));
  return made;
}

}  // namespace

EntryBookWindow::EntryBookWindow(const WindowContext& context, storage::Database& db,
                                 const entrybook::EntryBookKind& kind, const QString& listHeading, int wideWidth,
                                 TextAsker askText)
    : SkinnedWindow(context),
      book_(std::make_unique<entrybook::EntryBook>(db, kind, static_cast<entrybook::EntryBookView&>(*this))),
      askText_(std::move(askText)),
      wideWidth_(wideWidth) {
  KeepSize();
  if (!askText_)
    askText_ = [this](const QString& q, const QString& t) { return app::AskForText(this->context(), q, t); };
  book_->OnChanged([this] { emit EntriesChanged(); });
  BuildBody(listHeading);
}

EntryBookWindow::~EntryBookWindow() = default;

void EntryBookWindow::BuildBody(const QString& listHeading) {
  names_ = new QListWidget(Body());
  names_->setObjectName(QStringLiteral("lstNames"));
  names_->setFixedWidth(kListWidth);
  names_->setMinimumHeight(kListHeight);
  connect(names_, &QListWidget::currentRowChanged, this, [this](int row) { book_->Select(row); });
  auto* add = Button(*this, QStringLiteral("Add"), "cmdAdd");
  auto* del = Button(*this, QStringLiteral("Delete"), "cmdDel");
  connect(add, &moviebutton::MovieButton::clicked, this, [this] { book_->Add(); });
  connect(del, &moviebutton::MovieButton::clicked, this, [this] { book_->Delete(); });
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
  auto* close = Button(*this, QStringLiteral("Close"), "cmdClose");
  auto* revert = Button(*this, QStringLiteral("Cancel"), "cmdRevert");
  auto* save = Button(*this, QStringLiteral("Save"), "cmdSave");
  connect(close, &moviebutton::MovieButton::clicked, this, &EntryBookWindow::CloseClicked);
  connect(revert, &moviebutton::MovieButton::clicked, this, [this] { book_->Revert(); });
  connect(save, &moviebutton::MovieButton::clicked, this, [this] { book_->Save(); });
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
  if (Status s = book_->Load(select); !s)
    Ask(MessageOfError(s.error(), UserMessage::Icon::Critical, QStringLiteral("Error!")));
}

void EntryBookWindow::SelectEntry(const QString& name) {
  const int index = int(book_->names().indexOf(name));
  if (index < 0) return;
  names_->setCurrentRow(index);
}

void EntryBookWindow::OpenAddress(const QString& target) const {
  if (context().services.shell) context().services.shell->Open(target);
}

void EntryBookWindow::CloseClicked() {
  if (book_->Leave()) CloseSoon();
}

void EntryBookWindow::FrameCloseRequested() {
  if (book_->Leave()) close();
}

UserMessage::Answer EntryBookWindow::Ask(const UserMessage& message) { return SkinnedWindow::Ask(message); }

QString EntryBookWindow::AskForText(const QString& question, const QString& title) { return askText_(question, title); }

void EntryBookWindow::ShowNames(const QStringList& names) {
  {
    const QSignalBlocker quiet(names_);
    names_->clear();
    names_->addItems(names);
  }
  // Without entries only the list and its buttons show.
  entryPart_->setVisible(!names.isEmpty());
  SizeToBody(names.isEmpty() ? kNarrowWidth : wideWidth_);
  if (const QScreen* screen = this->screen()) move((screen->availableGeometry().width() - width()) / 2, y());
}

void EntryBookWindow::SelectName(int index) {
  const QSignalBlocker quiet(names_);
  names_->setCurrentRow(index);
}

void EntryBookWindow::ShowEntry(int index, const QString& name, const entrybook::EntryFields& fields) {
  SelectName(index);
  nameLabel_->setText(u' ' + name + u' ');
  FillFields(fields);
}

void EntryBookWindow::ShowStatus(const QString& text) { status_->setText(text); }

}  // namespace brindale::app
