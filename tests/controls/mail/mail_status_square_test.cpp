/*
 * Checks that the mail status square keeps a fixed side of kMailStatusSide whatever size it is
 * asked for, and that its colour, sampled at a corner pixel, follows each state set on the mail
 * control it was built from.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/mail/mail_status_square.h"

namespace brindale::controls {
namespace {

using mail::MailState;

TEST(MailStatusSquare, KeepsItsSizeAndFollowsTheControlsState) {
  mail::PostriderMail mail;
  const std::unique_ptr<StatusSquare> square(NewMailStatusSquare(mail));
  // Asks for a wider, shorter size, which the square must refuse.
  square->resize(100, 60);
  EXPECT_EQ(square->size(), QSize(kMailStatusSide, kMailStatusSide));

  const std::pair<MailState, QColor> rows[] = {
      {MailState::Active, QColor(0, 0, 192)},
      {MailState::Success, QColor(0, 192, 0)},
      {MailState::Error, QColor(192, 0, 0)},
      {MailState::Inactive, QColor(0, 0, 0)},
  };
  for (const auto& [state, colour] : rows) {
    mail.SetState(state);
    // A corner the letter never reaches.
    EXPECT_EQ(square->grab().toImage().pixelColor(2, 2), colour) << static_cast<int>(state);
  }
}

}  // namespace
}  // namespace brindale::controls
