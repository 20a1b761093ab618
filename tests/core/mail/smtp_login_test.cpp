/*
 * Checks how a login mechanism is picked from an EHLO reply and how credentials are encoded in
 * base64.
 */
#include "core/mail/smtp_login.h"

#include <gtest/gtest.h>

namespace brindale::mail {
namespace {

// PLAIN wins over LOGIN. AUTH keywords match in any case and in the "AUTH=" form. Only whole
// mechanism words on an AUTH line count, and no AUTH line means None.
TEST(SmtpLogin, ChoosesPlainOverLoginFromTheEhloReply) {
  const struct {
    const char* reply;
    LoginMechanism chosen;
  } cases[] = {
      {"250-mail.example\r\n250-AUTH LOGIN PLAIN\r\n250 HELP\r\n", LoginMechanism::Plain},
      {"250-mail.example\r\n250-auth cram-md5 login\r\n250 HELP\r\n", LoginMechanism::Login},
      {"250-mail.example\r\n250-AUTH=LOGIN\r\n250 HELP\r\n", LoginMechanism::Login},
      {"250-mail.example\r\n250-AUTH CRAM-MD5 XOAUTH2\r\n250 HELP\r\n", LoginMechanism::None},
      // A word that merely ends in PLAIN is not the mechanism.
      {"250-mail.example\r\n250-XAUTHPLAIN\r\n250 AUTHENTICATE PLAIN\r\n", LoginMechanism::None},
      {"250 mail.example\r\n", LoginMechanism::None},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseLogin(c.reply), c.chosen) << c.reply;
}

// PLAIN takes both values in one string. LOGIN's answer encodes a single value.
TEST(SmtpLogin, CredentialsAreBase64OfTheNulSeparatedPair) {
  EXPECT_EQ(PlainCredentials("ann", "sêcret"), QByteArray("AGHcjwBst9kurlD6"));
  EXPECT_EQ(LoginAnswer("ann"), QByteArray("YW5u"));
}

}  // namespace
}  // namespace brindale::mail
