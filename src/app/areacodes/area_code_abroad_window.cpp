/*
 * Shows alarms-free reference data: the areacodes::OtherCountries rows in a list under a filled
 * heading, with a Close button. Its TextRows member is the list's model, so it lives as long as
 * the window.
 */
#include "app/areacodes/area_code_abroad_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "core/areacodes/area_codes.h"

namespace brindale::app {

AreaCodeAbroadWindow::AreaCodeAbroadWindow(const WindowContext& context, QWidget* parent)
    : SkinnedWindow(context, parent), countries_(areacodes::OtherCountries()) {
  SetCaption(QStringLiteral("Area Codes"));
  KeepSize();
  auto* heading = MakeLabel(*this, QStringLiteral("Other Countries"), QStringLiteral("lblHeading"));
  StyleHeading(*heading);
  heading->setAutoFillBackground(true);
  auto* list = new QListView(Body());
  list->setObjectName(QStringLiteral("lstData"));
  list->setModel(&countries_);
  // Tall enough for one row more than the list holds. For example, 10 rows of 16 px give 176 px,
  // at least 260 px wide.
  list->setMinimumSize(260, list->sizeHintForRow(0) * (countries_.rowCount() + 1));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // Close goes through SkinnedWindow::CloseSoon rather than closing straight away.
  buttons->addWidget(MakeButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, &SkinnedWindow::CloseSoon));
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(10, 10, 10, 10);
  column->addWidget(heading);
  column->addWidget(list);
  column->addLayout(buttons);
  SizeToBody();
}

}  // namespace brindale::app
