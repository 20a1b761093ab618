/*
 * Adds the password book's own fields to the shared entry-book window: user name, password, web
 * address and notes inside one framed area. Every edit is passed to the base class through Edited
 * together with the column it belongs to. FillFields is the override that puts a stored entry's
 * values into the fields. Load runs only after every field and the notes box exist.
 */
#include "app/passbook/password_book_window.h"

#include <QFrame>
#include <algorithm>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/base/dialog_parts.h"
#include "controls/moviebutton/movie_button.h"
#include "core/passbook/password_book.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

namespace col = passbook::column;

// 9300 twips.
constexpr int kWideWidth = 620;

}  // namespace

PasswordBookWindow::PasswordBookWindow(const WindowContext& context, storage::Database& db, const secrets::BookKey& key)
    : EntryBookWindow(context, db, passbook::PasswordBookKind(key), QStringLiteral("Your Passwords:"), kWideWidth) {
  SetCaption(SuiteCaption(kPasswordBookTitle));
  auto* frame = new QFrame(Body());
  frame->setObjectName(QStringLiteral("fraEntry"));
  // The frame's border takes its colour from the skin's FrameColor, with the background colour
  // also passed to the conversion.
  frame->setStyleSheet(QStringLiteral("#fraEntry { border: 1px solid #%1; }")
                           .arg(render::ColorToHex(skin().FrameColor, skin().BackgroundColor)));
  userName_ = Field(col::kUserName, "txtUsername");
  password_ = Field(col::kPassword, "txtPassword");
  url_ = Field(col::kUrl, "txtURL");
  open_ = MakeButton(QStringLiteral("Open"), QStringLiteral("cmdOpen"), this,
                     [this] { OpenAddress(entrybook::WebAddressToOpen(url_->text())); });
  // Open stays hidden until the address box holds text; UrlEdited shows and hides it.
  open_->hide();
  connect(url_, &QLineEdit::textChanged, this, &PasswordBookWindow::UrlEdited);
  notes_ = new QPlainTextEdit(frame);
  notes_->setObjectName(QStringLiteral("rtbNotes"));
  connect(notes_, &QPlainTextEdit::textChanged, this, [this] { Edited(col::kNotes, notes_->toPlainText()); });

  auto* grid = new QGridLayout(frame);
  grid->addWidget(MakeLabel(*this, QStringLiteral("User Name:")), 0, 0);
  grid->addWidget(userName_, 0, 1, 1, 2);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Password:")), 1, 0);
  grid->addWidget(password_, 1, 1, 1, 2);
  grid->addWidget(MakeLabel(*this, QStringLiteral("URL:")), 2, 0);
  grid->addWidget(url_, 2, 1);
  grid->addWidget(open_, 2, 2);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Notes:")), 3, 0, Qt::AlignTop);
  grid->addWidget(notes_, 3, 1, 1, 2);
  grid->setRowStretch(3, 1);
  FieldsArea()->addWidget(frame);
  Load();
}

namespace {
// Web addresses may be typed up to 255 characters, every other field up to 100.
int TypedLength(const QString& column) { return column == col::kUrl ? 255 : 100; }
}  // namespace

QLineEdit* PasswordBookWindow::Field(const QString& column, const char* objectName) {
  auto* field = new QLineEdit;
  field->setObjectName(QLatin1String(objectName));
  field->setMaxLength(TypedLength(column));
  // The column is captured by value, so each box always reports edits under its own column name.
  connect(field, &QLineEdit::textChanged, this, [this, column](const QString& text) { Edited(column, text); });
  return field;
}

void PasswordBookWindow::FillFields(const entrybook::EntryFields& fields) {
  const auto fill = [&](QLineEdit* field, const QString& column) {
    // A longer stored value (an older file, the command line) is shown whole,
    // so saving the entry keeps it; typing is held to the box's length.
    const QString stored = fields.value(column).toString();
    // For example, a stored user name of 130 characters sets the limit to max(100, 130) = 130
    // before setText, so QLineEdit does not cut it; the raised limit stays until the next fill.
    field->setMaxLength(std::max(TypedLength(column), int(stored.size())));
    field->setText(stored);
  };
  fill(userName_, col::kUserName);
  fill(password_, col::kPassword);
  fill(url_, col::kUrl);
  // The notes box has no length limit here.
  notes_->setPlainText(fields.value(col::kNotes).toString());
}

// Any non-empty text shows Open, even text of spaces only.
void PasswordBookWindow::UrlEdited(const QString& url) { open_->setVisible(!url.isEmpty()); }

}  // namespace brindale::app
