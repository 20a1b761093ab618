/*
 * Tests the work window's time synchronisation against a local server that answers with a chosen
 * reply. Only a forced sync should report its outcome in a message box. The fixture points both
 * time servers at the loopback address and turns the backup server off. Each run then sets the
 * port of a fresh server, so every sync reaches that server and ends as either Succeeded or
 * Failed.
 */
#include <QDateTime>
#include <QtEndian>
#include <gtest/gtest.h>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/monthview/work_window.h"
#include "controls/timesync/tickwell_control.h"
#include "core/skins/skin_settings.h"
#include "core/timesync/tickwell.h"
#include "support/fake_platform.h"
#include "support/peer_support.h"
#include "support/temp_install.h"
#include "support/time_peer.h"

namespace brindale::app {
namespace {

// The four bytes of a time server's answer: seconds since 1900.
QByteArray TimeReply(const QDateTime& when) {
  // Adds the seconds from 1900 to 1970 to Unix time and keeps the low 32 bits, then writes them in
  // network byte order.
  const quint32 seconds = quint32(when.toSecsSinceEpoch() + 2208988800LL);
  QByteArray bytes(4, '\0');
  qToBigEndian(seconds, bytes.data());
  return bytes;
}

class WorkWindowTest : public ::testing::Test {
 protected:
  WorkWindowTest() {
    settings_.SetText("TimeServer", "127.0.0.1");
    settings_.SetText("BackupTimeServer", "127.0.0.1");
    work_ = std::make_unique<WorkWindow>(WindowContext{install_.paths(), skin_, messages_, fakes_.services(), dialogs_},
                                         settings_, false);
    work_->TimeSynchronizer().Sync().SetUseBackupServer(false);
  }
  // Runs one synchronisation against a server that answers `reply`.
  void SyncWith(const QByteArray& reply, bool forced) {
    // The server lives only for this call, so the wait below must see the sync finish while it is
    // still there.
    test::OddTimeServer server(reply);
    work_->TimeSynchronizer().Sync().SetTimeServerPort(server.Port());
    if (forced)
      work_->ForceTimeSync();
    else
      work_->TimeSynchronizer().DoSync();
    // Spins the event loop until the status reaches one of the two end states; a sync that never
    // ends fails the assertion.
    ASSERT_TRUE(test::SpinEventsUntil([&] {
      const auto now = work_->TimeSynchronizer().Sync().Status();
      return now == timesync::SyncStatus::Succeeded || now == timesync::SyncStatus::Failed;
    }));
  }

  test::TempInstall install_;
  skins::SkinSettings skin_;
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
  test::FakeServices fakes_;
  ProgramSettings settings_;
  std::unique_ptr<WorkWindow> work_;
};

TEST_F(WorkWindowTest, OnlyAForcedSynchronisationTellsItsOutcome) {
  EXPECT_FALSE(work_->TimeSynchronizer().isVisible());  // nothing of it is shown
  EXPECT_EQ(work_->TimeSynchronizer().Sync().TimeServer(), "127.0.0.1");
  // The timeout is 10 when the settings give none.
  EXPECT_EQ(work_->TimeSynchronizer().Sync().TimeOut(), 10);

  SyncWith(TimeReply(QDateTime::currentDateTimeUtc()), false);
  // Three bytes are not a four-byte answer, so this sync fails, yet tells nothing because it was
  // not forced.
  SyncWith(QByteArray("bad"), false);
  EXPECT_TRUE(messages_.asked().isEmpty());

  SyncWith(TimeReply(QDateTime::currentDateTimeUtc()), true);
  ASSERT_EQ(messages_.asked().size(), 1);
  EXPECT_TRUE(messages_.asked()[0].text.startsWith("Time Synchronized Successfully, your clock was "));
  EXPECT_TRUE(messages_.asked()[0].text.endsWith(" seconds off."));
  EXPECT_EQ(messages_.asked()[0].title, "Time Sync Complete!");
  // A successful forced sync leaves the sync tag empty.
  EXPECT_EQ(work_->TimeSyncTag(), "");

  // A failed forced sync adds exactly one critical message box.
  SyncWith(QByteArray("bad"), true);
  ASSERT_EQ(messages_.asked().size(), 2);
  EXPECT_EQ(messages_.asked()[1].text,
            "Error synchronizing time... please check your internet connection and try again later.");
  EXPECT_EQ(messages_.asked()[1].icon, MessageIcon::Critical);
  EXPECT_EQ(messages_.asked()[1].title, "Could not Synchronize");
}

}  // namespace
}  // namespace brindale::app
