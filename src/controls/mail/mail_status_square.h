#pragma once
// The mail control's face for hosts that show it: a 25 × 25 status square
// with a white "S" that follows the control's State. It owns nothing; the
// control lives on in core whether or not a square watches it.
#include "controls/status_square.h"
#include "core/mail/postrider_mail.h"

namespace brindale::controls {

// 375 twips; the square keeps this size whatever its layout asks.
inline constexpr int kMailStatusSide = 25;

StatusSquare::State SquareStateOf(mail::MailState state);

// A new square showing mail's State from now on.
StatusSquare* NewMailStatusSquare(mail::PostriderMail& mail, QWidget* parent = nullptr);

}  // namespace brindale::controls
