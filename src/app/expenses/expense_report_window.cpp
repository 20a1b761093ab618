/*
 * Collects an expense report's filter and date range and, on Apply Report, emits ReportChosen with
 * what ReportToShow makes of it. Three radio buttons in a QButtonGroup carry the Filter values as
 * their ids. FollowFilter enables only the list that belongs to the checked filter, and Report
 * reads the checked id back to build the ExpenseReport. The category and method lists come from
 * the database, or from the fixed lists when reading fails.
 */
#include "app/expenses/expense_report_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "app/ledger/range_part.h"
#include "core/expenses/expense_editor.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kDisabledText = 12632256;  // the light grey of a list not in use

QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(true);
  // NoInsert keeps typed text out of the items, so the list stays as given; currentText still
  // returns what was typed.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->addItems(items);
  list->setCurrentIndex(0);
  return list;
}
}  // namespace

ExpenseReportWindow::ExpenseReportWindow(const WindowContext& context, storage::Database& db, QWidget* parent)
    : SkinnedWindow(context, parent) {
  SetCaption(QStringLiteral("Report Settings"));
  KeepSize();
  auto* filter = new QGroupBox(QStringLiteral("Report Filter:"), Body());
  auto* grid = new QGridLayout(filter);
  using F = expenses::ExpenseReport::Filter;
  filters_ = new QButtonGroup(this);
  const struct {
    F filter;
    const char* name;
    const char* text;
  } choices[] = {{F::None, "optNoFilter", "No Filter"},
                 {F::Category, "optCategory", "Filter By Category"},
                 {F::Method, "optMethod", "Filter By Method"}};
  for (const auto& choice : choices) {
    auto* option = new QRadioButton(QString::fromLatin1(choice.text), filter);
    option->setObjectName(QString::fromLatin1(choice.name));
    // The filter's own value is both the button id and the grid row. The lists placed at rows 1
    // and 2 therefore sit beside Category and Method only while those values are 1 and 2.
    filters_->addButton(option, int(choice.filter));
    grid->addWidget(option, int(choice.filter), 0);
  }
  // The connection is made before the lists exist. No button is checked until after they are made,
  // so FollowFilter never meets a null list.
  connect(filters_, &QButtonGroup::idToggled, this, &ExpenseReportWindow::FollowFilter);
  const auto categories = expenses::CategoryChoices(db);
  const auto methods = expenses::MethodChoices(db);
  category_ = MakeList(filter, QStringLiteral("cmbCategory"), categories ? *categories : expenses::FixedCategories());
  method_ = MakeList(filter, QStringLiteral("cmbMethod"), methods ? *methods : expenses::FixedMethods());
  grid->addWidget(category_, 1, 1);
  grid->addWidget(method_, 2, 1);
  // Checking None starts the window with both lists disabled.
  filters_->button(int(F::None))->setChecked(true);
  FollowFilter();

  range_ = new RangePart(*this);
  const ButtonRow buttons = MakeButtonRow(*this, QStringLiteral("Apply Report"), QStringLiteral("cmdApply"), this,
                                          &ExpenseReportWindow::ApplyClicked);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(filter);
  column->addWidget(range_->Group());
  column->addStretch(1);
  column->addLayout(buttons.row);
  SizeToBody(kReportWidth);
}

void ExpenseReportWindow::FollowFilter() {
  const auto follow = [](QComboBox* list, bool on) {
    list->setEnabled(on);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text,
                     on ? QColor(Qt::black)
                        : QColor(kDisabledText & 0xff, (kDisabledText >> 8) & 0xff, (kDisabledText >> 16) & 0xff));
    list->setPalette(palette);
  };
  // With no button checked, checkedId is -1, which matches neither filter and turns both lists
  // off.
  const auto filter = expenses::ExpenseReport::Filter(filters_->checkedId());
  follow(category_, filter == expenses::ExpenseReport::Filter::Category);
  follow(method_, filter == expenses::ExpenseReport::Filter::Method);
}

expenses::ExpenseReport ExpenseReportWindow::Report() const {
  using F = expenses::ExpenseReport::Filter;
  const ledger::RangeChoice range = range_->Choice();
  // Any id other than Category or Method, None included, gives a report with no filter text.
  switch (F(filters_->checkedId())) {
    case F::Category:
      return {F::Category, category_->currentText(), range};
    case F::Method:
      return {F::Method, method_->currentText(), range};
    default:
      return {F::None, {}, range};
  }
}

void ExpenseReportWindow::ApplyClicked() {
  const expenses::ExpenseReport report = Report();
  // An invalid range is reported and the window stays open, with nothing emitted.
  if (const auto refusal = ledger::RangeRefusal(report.range)) {
    Tell(*this, *refusal);
    return;
  }
  emit ReportChosen(expenses::ReportToShow(report));
  CloseSoon();
}

}  // namespace brindale::app
