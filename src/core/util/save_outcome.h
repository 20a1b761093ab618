#pragma once
// What saving a form comes to, the same for every window and command that
// saves: refused with a message (and the box it is about), or written,
// with the rows it wrote. Either way the texts the boxes are to show
// afterwards, as they were written (double quotes made apostrophes, an
// empty count "0"), so what the user sees is what was stored.
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

#include "core/util/user_message.h"

namespace brindale {

struct SaveOutcome {
  // Set: nothing was written, and this tells the user why.
  std::optional<UserMessage> refusal;
  // The form field the refusal is about ("" for none): it takes the focus.
  QString focus;
  // The focused box's whole text is selected, for a number to type again.
  bool selectFocus = false;
  // The boxes' texts afterwards by form field; a field not named keeps its text.
  QMap<QString, QString> texts;
  // The rows written, a series' in time order.
  std::vector<int> ids;

  bool saved() const { return !refusal.has_value(); }
  QString Text(const QString& field) const { return texts.value(field); }
};

// Names of fields several forms have.
struct FormField {
  static inline const QString Subject{QStringLiteral("subject")};
  static inline const QString Details{QStringLiteral("details")};
  static inline const QString Count{QStringLiteral("count")};
};

// A refusal about `focus` (if any).
inline SaveOutcome Refused(SaveOutcome outcome, UserMessage why, const QString& focus = {}, bool select = false) {
  outcome.refusal = std::move(why);
  outcome.focus = focus;
  outcome.selectFocus = select;
  return outcome;
}

}  // namespace brindale
