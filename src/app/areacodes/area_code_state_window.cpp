/*
 * Shows one state's name, postal code, area codes and time zone from the reference database in
 * read-only boxes. ShowState clears the boxes and reads `displayState_`. It runs on demand and
 * every time the window becomes active. A missing database counts the same as a state that is not
 * found.
 */
#include "app/areacodes/area_code_state_window.h"

#include <QLabel>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "core/areacodes/area_codes.h"
#include "core/calendar/calendar_text.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kWidth = 380;
constexpr int kCodesHeight = 90;

QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  return box;
}
}  // namespace

AreaCodeStateWindow::AreaCodeStateWindow(const WindowContext& context, storage::Database* reference, QWidget* parent)
    : SkinnedWindow(context, parent), reference_(reference) {
  SetCaption(calendar::FrameCaption(QStringLiteral("Area Code Display")));
  KeepSize();
  name_ = ReadOnlyBox(Body(), QStringLiteral("txtStateName"));
  code_ = ReadOnlyBox(Body(), QStringLiteral("txtStateCode"));
  timeZone_ = ReadOnlyBox(Body(), QStringLiteral("txtTimeZone"));
  areaCodes_ = new QPlainTextEdit(Body());
  areaCodes_->setObjectName(QStringLiteral("txtAreaCode"));
  areaCodes_->setReadOnly(true);
  areaCodes_->setFixedHeight(kCodesHeight);
  auto* form = new QFormLayout;
  form->addRow(MakeLabel(*this, QStringLiteral("State")), name_);
  form->addRow(MakeLabel(*this, QStringLiteral("Abbr.")), code_);
  form->addRow(MakeLabel(*this, QStringLiteral("Area Code(s)")), areaCodes_);
  form->addRow(MakeLabel(*this, QStringLiteral("Time Zone")), timeZone_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(MakeButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, &SkinnedWindow::CloseSoon));
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(form);
  column->addLayout(buttons);
  SizeToBody(kWidth);
}

void AreaCodeStateWindow::changeEvent(QEvent* event) {
  SkinnedWindow::changeEvent(event);
  // Each activation reads the state again.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowState();
}

void AreaCodeStateWindow::ShowState() {
  // Cleared first, so an error or a missing row leaves nothing from an earlier read.
  for (QLineEdit* box : {name_, code_, timeZone_}) box->clear();
  areaCodes_->clear();
  const auto info = reference_ ? areacodes::ReadStateInfo(*reference_, displayState_)
                               : Result<std::optional<areacodes::StateInfo>>(std::optional<areacodes::StateInfo>());
  // On a read error, the message is shown and the boxes stay empty.
  if (!info) return TellError(*this, info.error());
  if (!info->has_value()) {
    // Not found: only the name box gets areacodes::kNoInformation.
    name_->setText(areacodes::kNoInformation);
    return;
  }
  const areacodes::StateInfo& state = **info;
  name_->setText(state.stateName);
  code_->setText(state.stateCode);
  areaCodes_->setPlainText(state.AreaCodeText());
  timeZone_->setText(state.timeZone);
  // The window title becomes the state's caption.
  setWindowTitle(state.Caption());
}

}  // namespace brindale::app
