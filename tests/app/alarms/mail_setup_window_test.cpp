// The mail set-up: its boxes and what Save writes, and the test message
// through the mail control to a real SMTP server on loopback: accepted,
// refused, unanswered or unreachable, the user is told the control's word
// with its log in view, never a success that did not happen.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "app/alarms/mail_setup_window.h"
#include "app/alarms/mail_test_window.h"
#include "core/alarms/mail_settings.h"
#include "core/mail/postrider_mail.h"
#include "support/calendar_test_db.h"
#include "support/peer_support.h"
#include "support/smtp_peer.h"
#include "support/test_certificates.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;

// Records each message with the test window's log as shown meanwhile.
class LogWatchingBoxes final : public MessageBoxes {
 public:
  // Always answers Ok. It snapshots the test window's log as shown at the moment of asking, or an
  // empty string when no MailTestWindow is visible, so asked and logs stay index-aligned.
  MessageAnswer Ask(const Message& message, QWidget*) override {
    asked << message;
    auto* sending = test::ShownWindow<MailTestWindow>();
    logs << (sending ? Child<QPlainTextEdit>(*sending, "txtLog")->toPlainText() : QString());
    return MessageAnswer::Ok;
  }
  QList<Message> asked;
  QStringList logs;
};

// Each test gets a fresh calendar database, skin, message recorder, fake services and mail
// control. Every window is built over the one user-settings record set opened in the constructor.
class MailSetupTest : public ::testing::Test {
 protected:
  MailSetupTest() {
    // Expects the test database to have tblUserSettings.
    settingsRow_ = *cal_.db().OpenTable("tblUserSettings");
    mail_.SetTimeOut(2);  // the program's 40 s, shortened for the silent servers
  }
  std::unique_ptr<MailSetupWindow> MakeWindow() {
    // The window is shown at once, as a user would see it. The returned pointer closes it when the
    // test's local goes out of scope, before the fixture's members are destroyed.
    auto w = std::make_unique<MailSetupWindow>(Context(), settingsRow_, "ann", mail_);
    w->show();
    return w;
  }
  // Built on each call, but from the same fixture members, so every window shares one message
  // recorder and one fake keyring.
  WindowContext Context() { return {cal_.paths(), skin_, messages_, fakes_.services(), dialogs_}; }
  void Fill(QWidget& w, quint16 port) {
    test::Type(w, "txtEmail", "ann@home.example");
    // The server box takes the port after the host.
    test::Type(w, "txtServer", QStringLiteral("127.0.0.1:%1").arg(port));
    test::Type(w, "txtFrom", "brindale@home.example");
  }

  test::CalendarDb cal_;
  // Relies on cal_ being declared above, since members are initialised in declaration order.
  skins::SkinSettings skin_ = skins::DefaultSkin(cal_.paths().Root());
  LogWatchingBoxes messages_;
  app::ScriptedDialogs dialogs_;
  test::FakeServices fakes_;
  storage::RecordSet settingsRow_;
  mail::PostriderMail mail_;
};

TEST_F(MailSetupTest, BoxesStartFromTheSettingsAndSaveWritesThem) {
  auto w = MakeWindow();
  EXPECT_EQ(w->windowTitle(), "Mail/SMTP Setup -- Brindale v 2.5");
  // With nothing stored, the boxes are empty apart from the default subject and no security.
  EXPECT_EQ(w->Form(), (alarms::MailSetupForm{"", "", "", "Brindale Reminder", mail::MailSecurity::None, "", ""}));
  EXPECT_FALSE(Child<QLineEdit>(*w, "txtEmail")->placeholderText().isEmpty());
  EXPECT_TRUE(test::LabelTexts(*w).contains("SMTP Setup:"));
  for (auto [name, caption] : {std::pair{"cmdTest", "Send Test Message"}, {"cmdSave", "Save"}, {"cmdCancel", "Cancel"}})
    EXPECT_EQ(test::Caption(*w, name), caption);

  // No address yet: nothing is sent.
  ClickButton(*w, "cmdTest");
  // The missing address stops the send before anything reaches the mail control, so nothing is
  // queued.
  ASSERT_EQ(messages_.asked.size(), 1);
  EXPECT_EQ(messages_.asked[0].text, "Please set up your email address first...");
  EXPECT_EQ(mail_.QueuedMessages(), 0);

  // Cancel writes nothing.
  test::Type(*w, "txtEmail", "ann@home.example");
  ClickButton(*w, "cmdCancel");
  EXPECT_EQ(alarms::ReadMailSettings(*cal_.db().OpenTable("tblUserSettings")), alarms::MailSettings{});

  auto again = MakeWindow();
  // The padded address is stored trimmed, as the expected settings below show.
  test::Type(*again, "txtEmail", " ann@home.example ");
  test::Type(*again, "txtServer", "mail.home.example");
  test::Type(*again, "txtSubject", "Soon!");
  ClickButton(*again, "cmdSave");
  EXPECT_TRUE(again->ClosingSoon());
  // Security is stored as the word "none"; reopened, the form reads it back as MailSecurity::None.
  EXPECT_EQ(alarms::ReadMailSettings(*cal_.db().OpenTable("tblUserSettings")),
            (alarms::MailSettings{"ann@home.example", "mail.home.example", "", "Soon!", "none", ""}));
  // Saving also passes the server name on to the mail control.
  EXPECT_EQ(mail_.SMTPHost(), "mail.home.example");
  EXPECT_EQ(MakeWindow()->Form(), (alarms::MailSetupForm{"ann@home.example", "mail.home.example", "", "Soon!",
                                                         mail::MailSecurity::None, "", ""}));
}

// The login: refused over the plain session, the password kept by the
// keyring alone, and the test message logs in over STARTTLS with it.
TEST_F(MailSetupTest, TheLoginNeedsASecureConnectionAndItsPasswordStaysInTheKeyring) {
  test::TestCertificates certificates;
  ASSERT_TRUE(certificates.ok());
  test::TrustedAuthority trusted(certificates.Path("ca.pem"));
  test::SmtpPeer peer(test::SmtpPeer::SecuredWithLogin(certificates, "ann.b:pa55 word"));
  ASSERT_TRUE(peer.Running()) << peer.Failure().toStdString();

  auto w = MakeWindow();
  EXPECT_EQ(Child<QComboBox>(*w, "cmbSecurity")->currentText(), "None");
  Fill(*w, peer.Port());
  test::Type(*w, "txtUserName", "ann.b");
  test::Type(*w, "txtPassword", "pa55 word");
  // With security None, Save refuses a user name with one message and the window stays open.
  ClickButton(*w, "cmdSave");
  ASSERT_EQ(messages_.asked.size(), 1);
  EXPECT_TRUE(messages_.asked[0].text.startsWith("A user name needs a secure connection"))
      << messages_.asked[0].text.toStdString();
  EXPECT_FALSE(w->ClosingSoon());

  // No keyring: nothing is saved, and the user is told why.
  Child<QComboBox>(*w, "cmbSecurity")->setCurrentText("STARTTLS");
  // With the fake keyring switched off, the next Save fails before anything is written to the
  // table.
  fakes_.secrets.running = false;
  ClickButton(*w, "cmdSave");
  ASSERT_EQ(messages_.asked.size(), 2);
  EXPECT_TRUE(messages_.asked[1].text.startsWith("No secret service (GNOME Keyring, KWallet) answers on this desktop"));
  EXPECT_EQ(alarms::ReadMailSettings(*cal_.db().OpenTable("tblUserSettings")), alarms::MailSettings{});

  fakes_.secrets.running = true;
  // With STARTTLS and a running keyring, Save closes the window. The row keeps the user name and
  // security, and the password goes only to the keyring under MailPasswordKey.
  ClickButton(*w, "cmdSave");
  EXPECT_TRUE(w->ClosingSoon());
  const alarms::MailSettings stored = alarms::ReadMailSettings(*cal_.db().OpenTable("tblUserSettings"));
  EXPECT_EQ(stored.smtpSecurity, "starttls");
  EXPECT_EQ(stored.smtpUser, "ann.b");
  EXPECT_EQ(fakes_.secrets.kept.value(alarms::MailPasswordKey("ann", stored)), "pa55 word");
  auto row = cal_.db().Query("SELECT * FROM tblUserSettings");
  ASSERT_TRUE(row.ok());
  row->MoveFirst();
  // Checks every column of the stored row, so the password text appears in none of them.
  for (int i = 0; i < row->ColumnNames().size(); ++i) EXPECT_NE(row->Field(i).toString(), "pa55 word");

  // Opened again, the password box is empty and the keyring's is used.
  messages_.asked.clear();
  auto again = MakeWindow();
  EXPECT_TRUE(Child<QLineEdit>(*again, "txtPassword")->text().isEmpty());
  // The password box is empty, so the send can log in only with the keyring's password; the peer's
  // recorded AUTH line shows the user name reached it.
  ClickButton(*again, "cmdTest");
  ASSERT_EQ(messages_.asked.size(), 1);
  // On failure the log captured when the box was asked is printed to help find the cause.
  EXPECT_EQ(messages_.asked[0].text, "Test Message Sent Successfully!") << messages_.logs[0].toStdString();
  EXPECT_TRUE(peer.Commands().contains("AUTH PLAIN ann.b"));
  ASSERT_TRUE(peer.WaitForMessages(1));
}

TEST_F(MailSetupTest, TheTestMessageReachesARealServerAndSuccessIsTold) {
  test::SmtpPeer peer;
  ASSERT_TRUE(peer.Running()) << peer.Failure().toStdString();
  auto w = MakeWindow();
  Fill(*w, peer.Port());
  ClickButton(*w, "cmdTest");
  ASSERT_EQ(messages_.asked.size(), 1);
  EXPECT_EQ(messages_.asked[0],
            (Message{"Test Message Sent Successfully!", MessageIcon::Information, {}, MessageButtons::Ok, {}}));
  // logs[0] is the test window's text when the success box was asked, so the server's acceptance
  // was logged before the user was told.
  EXPECT_TRUE(messages_.logs[0].contains("Message accepted by server")) << messages_.logs[0].toStdString();
  ASSERT_TRUE(peer.WaitForMessages(1));
  const test::SmtpPeer::Message got = peer.Messages().first();
  EXPECT_EQ(got.mailFrom, "brindale@home.example");
  EXPECT_EQ(got.rcptTos, QStringList{"ann@home.example"});
  EXPECT_EQ(got.parsed.subject, "Brindale Reminder");
  EXPECT_TRUE(got.parsed.body.startsWith("This is a test message from Brindale's Email Reminder System."));
  // By the time ClickButton returns, the test window has already closed.
  EXPECT_FALSE(test::ShownWindow<MailTestWindow>());
  // Testing saves nothing.
  EXPECT_EQ(alarms::ReadMailSettings(*cal_.db().OpenTable("tblUserSettings")), alarms::MailSettings{});
}

TEST_F(MailSetupTest, ARefusingSilentOrMissingServerIsToldAsTheControlsError) {
  // The first peer refuses the recipient and the second answers 500 to MAIL FROM. A bare listener
  // below accepts connections but never speaks, and a fourth case uses a port with nothing behind
  // it.
  test::SmtpPeer::Options refusing;
  refusing.rejectedRecipients = {"ann@home.example"};
  test::SmtpPeer refuser(refusing);
  test::SmtpPeer::Options failing;
  failing.failingCommand = "MAIL";
  test::SmtpPeer failer(failing);
  ASSERT_TRUE(refuser.Running() && failer.Running());
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const struct {
    const char* name;
    quint16 port;
  } cases[] = {
      {"recipient refused", refuser.Port()},
      {"500 to MAIL FROM", failer.Port()},
      {"never answers", silent.serverPort()},
      {"nothing listens", test::UnusedLoopbackPort()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.asked.clear();
    messages_.logs.clear();
    // A fresh window and cleared recordings for each case, so no earlier case's state carries
    // over.
    auto w = MakeWindow();
    Fill(*w, c.port);
    ClickButton(*w, "cmdTest");
    ASSERT_EQ(messages_.asked.size(), 1);
    // Every case expects this exact critical box with the same text and title, whichever way the
    // send failed.
    EXPECT_EQ(messages_.asked[0], (Message{"There was an error sending the test message: THE SEND TIMED OUT!",
                                           MessageIcon::Critical,
                                           "SMTP Error...",
                                           MessageButtons::Ok,
                                           {}}));
    // Whatever the failure, the log the user sees alongside the error must not be empty.
    EXPECT_FALSE(messages_.logs[0].isEmpty());
  }
  // Neither refusing peer ends up holding a delivered message.
  EXPECT_TRUE(refuser.Messages().isEmpty());
  EXPECT_TRUE(failer.Messages().isEmpty());
}

}  // namespace
}  // namespace brindale::app
