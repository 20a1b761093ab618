#include "app/base/field_names.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>
#include <vector>

namespace brindale::app {
namespace {

constexpr int kBesideGap = 160;    // furthest a label may sit left of its field
constexpr int kAboveGap = 24;      // ... or above it
constexpr int kAboveSlack = 24;    // how far a label above may stand out to either side
constexpr int kAbovePenalty = 10;  // a label on the line wins over one above

bool IsField(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget);
}

QString LabelName(const QLabel& label) {
  QString text = label.text();
  if (Qt::mightBeRichText(text)) return {};
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  text = text.simplified();
  while (text.endsWith(u':')) text.chop(1);
  return text.trimmed();
}

// How far the label is from naming the field; -1 when it does not.
int Distance(const QRect& label, const QRect& field) {
  const int middle = label.center().y();
  const int lineBottom = field.top() + std::min(field.height(), 30);
  if (label.right() < field.left() && field.left() - label.right() <= kBesideGap && middle >= field.top() - 4 &&
      middle <= lineBottom + 4)
    return field.left() - label.right();
  if (label.bottom() <= field.top() + 2 && field.top() - label.bottom() <= kAboveGap &&
      label.left() >= field.left() - kAboveSlack && label.left() <= field.left() + kAboveSlack)
    return field.top() - label.bottom() + kAbovePenalty;
  return -1;
}

}  // namespace

void NameFieldsByLabels(QWidget& container) {
  std::vector<std::pair<QLabel*, QRect>> labels;
  for (QLabel* label : container.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&container) || label->buddy() || LabelName(*label).isEmpty()) continue;
    labels.emplace_back(label, QRect(label->mapTo(&container, QPoint(0, 0)), label->size()));
  }
  struct Match {
    int distance;
    QLabel* label;
    QWidget* field;
  };
  std::vector<Match> matches;
  for (QWidget* field : container.findChildren<QWidget*>()) {
    if (!IsField(field) || !field->isVisibleTo(&container) || !field->accessibleName().isEmpty()) continue;
    if (IsField(field->parentWidget())) continue;  // the line edit inside a combo box or spin box
    const QRect place(field->mapTo(&container, QPoint(0, 0)), field->size());
    for (const auto& [label, rect] : labels)
      if (const int d = Distance(rect, place); d >= 0) matches.push_back({d, label, field});
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const Match& a, const Match& b) { return a.distance < b.distance; });
  for (const Match& match : matches) {
    if (match.label->buddy() || !match.field->accessibleName().isEmpty()) continue;
    match.label->setBuddy(match.field);
    match.field->setAccessibleName(LabelName(*match.label));
  }
}

}  // namespace brindale::app
