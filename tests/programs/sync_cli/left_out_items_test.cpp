// Items another client put on the server that Brindale cannot keep whole:
// each is left out with its "Left out:" line while the rest syncs, every
// time, and nothing cut goes back over the server's copy. The items are
// written straight into Radicale's storage, as it reads them from there:
// a PUT would have Radicale work out the rule that never fires for itself,
// which takes it some twenty seconds. Radicale does so once, on the first
// sync, whether a sync-collection report or ETags list the items, so the
// tests run with the report (the one where a left-out item must keep the
// token from passing it).
#include <QFile>
#include <gtest/gtest.h>

#include "programs/sync_cli/radicale_sync_fixture.h"
#include "support/row_texts.h"

namespace brindale {
namespace {

using test::CliRun;

class LeftOutItems : public test::RadicaleSyncTest {
 protected:
  // The file of the resource at `path` ("/ann/brindale/x.ics") in the server's storage.
  QString StorageFile(const QString& path) const {
    return server_.StoragePath(test::kSyncAccount) + path.mid(path.indexOf('/', 1));
  }
  void Store(const QString& path, const QByteArray& bytes) const {
    QFile file(StorageFile(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
  }
  QByteArray Stored(const QString& path) const {
    QFile file(StorageFile(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

QByteArray Ics(const QByteArray& uid, const QByteArray& summary, const QByteArray& more = {}) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
         "\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20270301T090000\r\nSUMMARY:" + summary + "\r\n" + more +
         "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

TEST_P(LeftOutItems, EventsThatCannotBeKeptWholeAreLeftOutAndTheRestSyncs) {
  ASSERT_TRUE(ann_->Execute("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, "
                            "BackColor, Icon, showoncalendar) VALUES (0, 'daily', 'Here', ' ', "
                            "'2027-01-01 08:00:00', 1, 1, '1', 1)")
                  .ok());
  ASSERT_EQ(Sync().exitCode, 0);
  const QByteArray longSubject(300, 's');
  // A rule that never fires. Yearly: the server works rules out too, and a
  // minutely one that never fires kept Radicale busy past the sync's time-out.
  Store("/ann/brindale/never.ics", Ics("never", "Never", "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30;COUNT=5\r\n"));
  Store("/ann/brindale/long.ics", Ics("long", longSubject));
  Store("/ann/brindale/fine.ics", Ics("fine", "Fine"));
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const CliRun sync = Sync();
    ASSERT_EQ(sync.exitCode, 0) << sync.err.toStdString();
    EXPECT_TRUE(sync.out.contains("Left out: /ann/brindale/never.ics was left out: ") &&
                sync.out.contains("the event \"Never\" has the repeat rule"))
        << sync.out.toStdString();
    EXPECT_TRUE(sync.out.contains("Left out: /ann/brindale/long.ics was left out: ") &&
                sync.out.contains("has a subject longer than the 255 characters Brindale keeps"))
        << sync.out.toStdString();
    EXPECT_EQ(test::RowTexts(*ann_, "SELECT description FROM tblEvents WHERE type = 'daily' ORDER BY description"),
              (QStringList{"Fine", "Here"}));
  }
  // A change here goes back for the event that came whole; the long one was never taken, so never sent.
  ASSERT_TRUE(ann_->Execute("UPDATE tblEvents SET details = 'changed' WHERE description = 'Fine'").ok());
  ASSERT_EQ(Sync().exitCode, 0);
  EXPECT_TRUE(Stored("/ann/brindale/long.ics").contains("SUMMARY:" + longSubject.left(60)));
  EXPECT_TRUE(Stored("/ann/brindale/fine.ics").contains("DESCRIPTION:changed"));
}

TEST_P(LeftOutItems, AContactWithAFieldLongerThanTheAddressBookKeepsIsLeftOut) {
  ASSERT_TRUE(ann_->Execute("INSERT INTO tblAddresses (display, email, showbirthday) VALUES ('Here', '', 0)").ok());
  ASSERT_EQ(Sync({"--contacts"}).exitCode, 0);
  Store("/ann/brindale-contacts/far.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:far\r\nFN:Far Away\r\nADR;TYPE=home:;;" +
                                              QByteArray(21000, 'a') + ";Town;;;\r\nEND:VCARD\r\n");
  Store("/ann/brindale-contacts/near.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:near\r\nFN:Near\r\nEND:VCARD\r\n");
  const CliRun sync = Sync({"--contacts"});
  ASSERT_EQ(sync.exitCode, 0) << sync.err.toStdString();
  EXPECT_TRUE(sync.out.contains("Left out: /ann/brindale-contacts/far.vcf was left out: the home address of the "
                                "contact \"Far Away\" is longer than the 255 characters the address book keeps"))
      << sync.out.toStdString();
  EXPECT_EQ(test::RowTexts(*ann_, "SELECT display FROM tblAddresses ORDER BY display"), (QStringList{"Here", "Near"}));
}

INSTANTIATE_TEST_SUITE_P(Radicale, LeftOutItems, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return std::string("WithSyncCollection"); });

}  // namespace
}  // namespace brindale
