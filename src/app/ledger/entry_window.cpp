/*
 * Base window for the ledger entry editors. The constructor creates the date part, an empty form
 * layout and the description box, but lays nothing out. A subclass adds its rows to Fields() and
 * then calls Finish, which puts the date row on top, adds the description and the Cancel and Save
 * & Close buttons, and sizes the window. changed_ is set by any watched box and cleared by
 * ShowDate or ClearChanged. FrameCloseRequested, which Cancel also calls, asks before closing
 * while changed_ is set.
 */
#include "app/ledger/entry_window.h"

#include <QLabel>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "app/base/when_part.h"
#include "core/ledger/ledger_range.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kDescriptionHeight = 120;
constexpr int kWidth = 470;
}  // namespace

LedgerEntryWindow::LedgerEntryWindow(const WindowContext& context) : SkinnedWindow(context) {
  KeepSize();
  when_ = new WhenPart(*this, {QStringLiteral("Select Date"), ledger::LongDateText, {}}, false);
  fields_ = new QFormLayout;
  description_ = new QTextEdit(Body());
  description_->setObjectName(QStringLiteral("rtbDescription"));
  description_->setAcceptRichText(false);
  description_->setFixedHeight(kDescriptionHeight);
  // The description is watched from the start, so typing in it marks the window as changed.
  WatchForChanges(description_);
}

void LedgerEntryWindow::Finish(const QString& descriptionLabel, const QString& dateLabel) {
  // Inserting at row 0 keeps the date above every row the subclass added before calling Finish.
  fields_->insertRow(0, MakeLabel(*this, dateLabel), when_->DateRow());
  // Cancel asks first when something was typed, as the frame's close button does.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(
      MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &LedgerEntryWindow::FrameCloseRequested));
  buttons->addWidget(
      MakeButton(QStringLiteral("Save & Close"), QStringLiteral("cmdSave"), this, &LedgerEntryWindow::SaveClicked));
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(fields_);
  column->addWidget(MakeLabel(*this, descriptionLabel));
  column->addWidget(description_);
  column->addLayout(buttons);
  SizeToBody(kWidth);
}

void LedgerEntryWindow::ShowDate(const QString& dateText, const QString& description) {
  when_->SetDate(ledger::FromDateText(dateText), dateText);
  description_->setPlainText(description);
  // changed_ is cleared after the boxes are filled because setPlainText fires textChanged. Without
  // this, an entry that was only shown would count as changed and Cancel would ask.
  changed_ = false;
}

QString LedgerEntryWindow::DateText() const { return ledger::LongDateText(when_->Date()); }

QString LedgerEntryWindow::DescriptionText() const { return description_->toPlainText(); }

// Boxes are hooked by their actual type, and a widget of any other type is ignored.
// QLineEdit::textEdited fires only for user edits, but the text-edit and combo signals also fire
// for changes made in code, so code that fills those boxes must clear changed_ afterwards.
void LedgerEntryWindow::WatchForChanges(QWidget* box) {
  if (auto* text = qobject_cast<QTextEdit*>(box))
    connect(text, &QTextEdit::textChanged, this, [this] { changed_ = true; });
  if (auto* line = qobject_cast<QLineEdit*>(box))
    connect(line, &QLineEdit::textEdited, this, [this] { changed_ = true; });
  if (auto* list = qobject_cast<QComboBox*>(box))
    connect(list, &QComboBox::currentTextChanged, this, [this] { changed_ = true; });
}

QComboBox* LedgerEntryWindow::MakeChoiceBox(const QString& name, const QStringList& items) {
  auto* box = new QComboBox(Body());
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  // NoInsert keeps typed text out of the item list. With no item selected and the edit text empty,
  // the box starts blank even when it has items.
  box->setCurrentIndex(-1);
  box->setEditText(QString());
  return box;
}

namespace {
class FocusLeaves final : public QObject {
 public:
  FocusLeaves(QObject* parent, std::function<void()> leave) : QObject(parent), leave_(std::move(leave)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets the focus-out still reach the watched object; the filter only observes.
    if (event->type() == QEvent::FocusOut) leave_();
    return false;
  }

 private:
  std::function<void()> leave_;
};
}  // namespace

// The filter is a child of the box and is deleted with it. It is also installed on the combo's
// line edit, because an editable combo's focus sits there. As a result, `leave` can run once for
// each of the two objects when focus moves away.
void LedgerEntryWindow::OnLeaving(QComboBox* box, std::function<void()> leave) {
  auto* filter = new FocusLeaves(box, std::move(leave));
  box->installEventFilter(filter);
  if (box->lineEdit()) box->lineEdit()->installEventFilter(filter);
}

void LedgerEntryWindow::FrameCloseRequested() {
  // Without changes the window closes at once. With changes it closes only if the user answers
  // yes.
  if (changed_ && !AskYes(*this, ledger::ExitWithoutSavingQuestion())) return;
  CloseSoon();
}

}  // namespace brindale::app
