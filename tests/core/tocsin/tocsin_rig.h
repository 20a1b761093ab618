#pragma once
// A throw-away install with users whose databases the alarm clock checks,
// and a way to run its checks over a stretch of time as its timer would.
#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/tocsin/delivery_check.h"
#include "core/util/clock.h"
#include "core/tocsin/delivery_log.h"
#include "support/temp_install.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace brindale::tocsin::test_rig {

// A floating wall-clock time.
inline QDateTime Wall(int y, int m, int d, int h, int min, int s = 0) {
  return storage::FloatingDateTime(QDate(y, m, d), QTime(h, min, s));
}
// The local moment of a wall-clock time outside any change of the clocks.
inline QDateTime Local(int y, int m, int d, int h, int min, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

struct Rig {
  test::TempInstall install;
  DeliveryLog log;
  DeliveryCheck check{install.paths(), log};

  std::shared_ptr<storage::Database> AddUser(const QString& name) {
    auto db = storage::Database::Open(install.AddUser(name));
    EXPECT_TRUE(db.ok());
    return db ? *db : nullptr;
  }
  std::shared_ptr<storage::Database> Db(const QString& name) {
    auto db = storage::Database::Open(install.paths().UserDatabase(name));
    EXPECT_TRUE(db.ok());
    return db ? *db : nullptr;
  }
  int AddAlarm(const QString& user, const QDateTime& when, const QString& subject) {
    alarms::AlarmRow row;
    row.user = user;
    row.subject = subject;
    row.deliverTime = when;
    auto id = alarms::AddAlarm(*Db(user), row);
    EXPECT_TRUE(id.ok());
    return id ? *id : 0;
  }
  bool Delivered(const QString& user, int alarmID) { return alarms::ReadAlarm(*Db(user), alarmID)->delivered; }
};

// The subjects of the alarms a check handed out, as "user: subject".
inline QStringList Shown(const CheckOutcome& outcome) {
  QStringList shown;
  for (const DueAlarm& alarm : outcome.alarms) shown << alarm.user + QStringLiteral(": ") + alarm.row.subject;
  return shown;
}

struct Delivery {
  QDateTime at;  // the moment of the check
  QString alarm;
};

// Ticks every 30 seconds from `from` to `to` (moments), checking on the
// first tick of each minute as the alarm clock's timer does.
inline std::vector<Delivery> RunTicks(DeliveryCheck& check, const QDateTime& from, const QDateTime& to) {
  std::vector<Delivery> deliveries;
  for (QDateTime now = from; now <= to; now = now.addSecs(30)) {
    if (!check.NewMinute(now)) continue;
    for (const QString& shown : Shown(check.Check(now))) deliveries.push_back({now, shown});
  }
  return deliveries;
}

}  // namespace brindale::tocsin::test_rig
