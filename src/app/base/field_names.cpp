#include "app/base/field_names.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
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

QString SaidText(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  text = text.simplified();
  while (text.endsWith(u':')) text.chop(1);
  return text.trimmed();
}

QString LabelName(const QLabel& label) {
  const QString text = label.text();
  return Qt::mightBeRichText(text) ? QString() : SaidText(text);
}

// A tab page's controls are placed only once the page is first shown, so
// its fields are named then; a page that is one field is named by its tab.
void NamePagesAsTheyShow(QTabWidget& tabs) {
  for (int index = 0; index < tabs.count(); ++index)
    if (QWidget* page = tabs.widget(index); IsField(page) && page->accessibleName().isEmpty())
      page->setAccessibleName(SaidText(tabs.tabText(index)));
  static const char* const kWatched = "brindaleNamesPages";
  if (tabs.property(kWatched).toBool()) return;
  tabs.setProperty(kWatched, true);
  QObject::connect(&tabs, &QTabWidget::currentChanged, &tabs, [tabs = &tabs](int index) {
    // Once the page is laid out.
    QTimer::singleShot(0, tabs, [tabs, index] {
      if (QWidget* page = tabs->widget(index)) NameFieldsByLabels(*page);
    });
  });
}

// The one field of a titled box that has no label of its own.
void NameLoneFieldsByTheirBoxes(QWidget& container) {
  for (QGroupBox* box : container.findChildren<QGroupBox*>()) {
    const QString title = SaidText(box->title());
    if (title.isEmpty() || !box->isVisibleTo(&container)) continue;
    QWidgetList fields;
    for (QWidget* widget : box->findChildren<QWidget*>())
      if (IsField(widget) && !IsField(widget->parentWidget()) && widget->isVisibleTo(box)) fields << widget;
    if (fields.size() == 1 && fields.first()->accessibleName().isEmpty()) fields.first()->setAccessibleName(title);
  }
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
  NameLoneFieldsByTheirBoxes(container);
  for (QTabWidget* tabs : container.findChildren<QTabWidget*>()) NamePagesAsTheyShow(*tabs);
}

}  // namespace brindale::app
