#include "controls/mail/postrider_status_square.h"

#include <QPainter>

#include "controls/status_square_colors.h"

namespace brindale::controls {

PostriderStatusSquare::PostriderStatusSquare(mail::PostriderMail& mail, QWidget* parent)
    : QWidget(parent), mail_(&mail) {
  setFixedSize(kSide, kSide);
  setToolTip(tr("Mail status"));
  connect(&mail, &mail::PostriderMail::StateChanged, this, [this] { update(); });
}

QColor PostriderStatusSquare::StatusColor(mail::ControlStatusEnum state) {
  switch (state) {
    case mail::ControlStatusEnum::msActive: return StatusWorkingColor();
    case mail::ControlStatusEnum::msSuccess: return StatusSucceededColor();
    case mail::ControlStatusEnum::msError: return StatusFailedColor();
    case mail::ControlStatusEnum::msInactive: break;
  }
  return StatusIdleColor();
}

void PostriderStatusSquare::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const auto state = mail_ ? mail_->State() : mail::ControlStatusEnum::msInactive;
  painter.fillRect(rect(), StatusColor(state));
  painter.setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("S"));
}

}  // namespace brindale::controls
