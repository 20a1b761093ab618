/*
 * Puts a SaveOutcome into a form's boxes. ApplySaveOutcome writes every returned text through
 * PutText; on success it may close the window, and on a refusal it tells the refusal and focuses
 * the named box through Focus.
 */
#include "app/base/save_outcome_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/base/skinned_window.h"
#include "app/base/user_messages.h"

namespace brindale::app {
namespace {

void PutText(QWidget* box, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    // The length limit grows to fit the text rather than letting setText cut it.
    if (line->maxLength() < text.size()) line->setMaxLength(static_cast<int>(text.size()));
    if (line->text() != text) line->setText(text);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
    // Set only when changed: setting it again would lose the cursor and undo.
    if (plain->toPlainText() != text) plain->setPlainText(text);
  }
}

void Focus(QWidget* box, bool select) {
  box->setFocus();
  if (!select) return;
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->selectAll();
}

}  // namespace

bool ApplySaveOutcome(SkinnedWindow& window, const SaveOutcome& outcome, const FormBoxes& boxes, AfterSave after) {
  for (auto text = outcome.texts.cbegin(); text != outcome.texts.cend(); ++text)
    if (QWidget* box = boxes.value(text.key())) PutText(box, text.value());
  if (outcome.saved()) {
    if (after == AfterSave::Close) window.CloseSoon();
    return true;
  }
  // A failed outcome is expected to carry its refusal, which is dereferenced here without a check.
  Tell(window, *outcome.refusal);
  if (QWidget* box = boxes.value(outcome.focus)) Focus(box, outcome.selectFocus);
  return false;
}

}  // namespace brindale::app
