// Messages per second through the mail control to the local aiosmtpd, one
// connection per message as the control always works. The round trips of
// the SMTP dialogue dominate; the control's own work should not show.
#include <benchmark/benchmark.h>

#include "core/mail/postrider_mail.h"
#include "core/mail/send_and_wait.h"
#include "support/smtp_peer.h"

namespace {

constexpr int kMessages = 500;

void BM_SendToLocalServer(benchmark::State& state) {
  brindale::test::SmtpPeer peer;
  if (!peer.Running()) {
    state.SkipWithError(peer.Failure().toStdString().c_str());
    return;
  }
  brindale::mail::PostriderMail mail;
  mail.SetSMTPHost("127.0.0.1");
  mail.SetSMTPPort(peer.Port());
  brindale::mail::MailMessage message;
  message.FromName = "Brindale";
  message.FromEmail = "me@home.example";
  message.ToEmails = "you@there.example";
  message.Subject = "Brindale Reminder";
  message.BodyData = "Dinner at eight.\r\nBring wine.";
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i) {
      message.MessageID = i;
      if (!brindale::mail::SendAndWait(mail, message)) {
        state.SkipWithError(mail.LogText().left(400).toStdString().c_str());
        return;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_SendToLocalServer)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
