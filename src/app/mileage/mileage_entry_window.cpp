/*
 * Trip editor on top of LedgerEntryWindow: From and To combo boxes filled from the database's
 * choices, a miles box with a lookup button, and the date and description added by Finish. editor_
 * holds the trip. NewMiles or EditMiles loads it, ShowForm copies it into the widgets, Form reads
 * them back, and SaveClicked hands the result to the editor. Leaving a place box corrects its
 * spelling to the list's and takes the miles from an earlier trip; the lookup goes through
 * lookUp_.
 */
#include "app/mileage/mileage_entry_window.h"

#include <QLabel>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextEdit>

#include "app/base/dialog_parts.h"
#include "app/base/save_outcome_view.h"
#include "app/base/user_messages.h"
#include "core/expenses/expense_editor.h"
#include "core/mileage/distance_lookup.h"
#include "core/util/clock.h"

namespace brindale::app {
namespace {
QStringList ItemsOf(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}
}  // namespace

MileageEntryWindow::MileageEntryWindow(const WindowContext& context, storage::Database& db,
                                       std::function<QString()> lookUp)
    : LedgerEntryWindow(context), db_(db), editor_(db), lookUp_(std::move(lookUp)) {
  const auto froms = mileage::FromChoices(db);
  const auto tos = mileage::ToChoices(db);
  // A failed choices query leaves that box with an empty list.
  from_ = MakeChoiceBox(QStringLiteral("cmbFrom"), froms ? *froms : QStringList());
  to_ = MakeChoiceBox(QStringLiteral("cmbTo"), tos ? *tos : QStringList());
  miles_ = new QLineEdit(Body());
  miles_->setObjectName(QStringLiteral("txtAmount"));
  for (QComboBox* box : {from_, to_}) {
    WatchForChanges(box);
    OnLeaving(box, [this, box] { PlacesLeft(box); });
  }
  WatchForChanges(miles_);
  auto* milesRow = new QHBoxLayout;
  milesRow->addWidget(miles_);
  milesRow->addWidget(MakeButton(QStringLiteral("Use Mileage Lookup"), QStringLiteral("cmdLookup"), this,
                                 &MileageEntryWindow::UseLookup));
  Fields()->addRow(MakeLabel(*this, QStringLiteral("From Location:")), from_);
  Fields()->addRow(MakeLabel(*this, QStringLiteral("To Location:")), to_);
  Fields()->addRow(MakeLabel(*this, QStringLiteral("Miles Traveled:")), milesRow);
  Finish(QStringLiteral("Trip Description:"), QStringLiteral("Travel Date:"));
}

void MileageEntryWindow::NewMiles() {
  editor_.NewMiles(ProgramClock().Today());
  ShowForm(editor_.form());
  show();
}

Status MileageEntryWindow::EditMiles(int milesID) {
  // On failure the window is not shown, and the caller gets the error.
  if (Status s = editor_.EditMiles(milesID); !s) return s;
  ShowForm(editor_.form());
  show();
  return Status::Ok();
}

void MileageEntryWindow::ShowForm(const mileage::TripForm& form) {
  // The caption comes from the editor, which has just been set to a new trip or a stored one.
  SetCaption(editor_.caption());
  from_->setEditText(form.from);
  to_->setEditText(form.to);
  miles_->setText(form.miles);
  ShowDate(form.date, form.description);
}

mileage::TripForm MileageEntryWindow::Form() const {
  return {DateText(), from_->currentText(), to_->currentText(), miles_->text(), DescriptionText()};
}

void MileageEntryWindow::PlacesLeft(QComboBox* box) {
  const QString spelled = expenses::ListSpelling(box->currentText(), ItemsOf(*box));
  // The text is rewritten only when the list's spelling differs from what was typed.
  if (spelled != box->currentText()) box->setEditText(spelled);
  auto earlier = mileage::EarlierTripMiles(db_, from_->currentText(), to_->currentText());
  // The outer optional is the query's success and the inner one whether an earlier trip exists.
  // The miles change only when both hold.
  if (earlier && earlier->has_value()) miles_->setText(**earlier);
}

void MileageEntryWindow::UseLookup() {
  const QString result = lookUp_ ? lookUp_() : QString();
  // Nothing looked up (no reference database): the boxes keep what they hold.
  if (result.isEmpty()) return;
  // The result has the form "From|To|miles", and it replaces all three boxes.
  const mileage::LookupParts parts = mileage::SplitLookupResult(result);
  from_->setEditText(parts.from);
  to_->setEditText(parts.to);
  miles_->setText(parts.miles);
  // The focus moves on to the description box, found by its object name.
  findChild<QTextEdit*>(QStringLiteral("rtbDescription"))->setFocus();
}

void MileageEntryWindow::SaveClicked() {
  // The outcome's Miles field is mapped to miles_ so a problem with the miles lands there. A false
  // result stops the save steps here.
  if (!ApplySaveOutcome(*this, editor_.Save(Form()), {{mileage::TripField::Miles, miles_}})) return;
  // The changed flag is cleared before Saved is emitted, so listeners see the window as unchanged.
  ClearChanged();
  emit Saved();
}

}  // namespace brindale::app
