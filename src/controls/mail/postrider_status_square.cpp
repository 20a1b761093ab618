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

QColor PostriderStatusSquare::StatusColor(mail::MailState state) {
  switch (state) {
    case mail::MailState::Active: return StatusWorkingColor();
    case mail::MailState::Success: return StatusSucceededColor();
    case mail::MailState::Error: return StatusFailedColor();
    case mail::MailState::Inactive: break;
  }
  return StatusIdleColor();
}

void PostriderStatusSquare::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const auto state = mail_ ? mail_->State() : mail::MailState::Inactive;
  painter.fillRect(rect(), StatusColor(state));
  painter.setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("S"));
}

}  // namespace brindale::controls
