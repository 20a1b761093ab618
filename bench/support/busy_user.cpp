/*
 * Builds the benchmarks' busy user. NewEmptyUser makes a throw-away install holding an empty
 * "busy" database. Fill writes rows from a fixed-seed generator inside one transaction.
 * BusyUserWith keeps one filled user per event count in a static map, so every later call with
 * that count returns the same object without filling again. LinkStagedSkin links the staged skin,
 * icons and frame skin into an install.
 */
#include "support/busy_user.h"

#include <QFile>
#include <QRandomGenerator>
#include <map>

#include "core/storage/db_datetime.h"
#include "build_paths.h"
#include "support/bench_main.h"

namespace brindale::bench {
namespace {

constexpr int kSeriesLength = 10;

QDateTime RandomTime(QRandomGenerator& random) {
  return QDateTime(kFirstDay.addDays(random.bounded(kDays)), QTime(random.bounded(24), 15 * random.bounded(4)));
}

void Fill(storage::Database& db, int events) {
  // The fixed seed makes every run write the same times and dates.
  QRandomGenerator random(20040315);
  const auto execute = [&](const QString& sql, const QVariantList& values) { MustSucceed(db.Execute(sql, values)); };
  storage::Transaction tx(db);
  const QString insertEvent = QStringLiteral(
      "INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, BackColor, Icon, "
      "showoncalendar) VALUES (?, ?, ?, ' ', ?, ?, ?, ?, 1)");
  int written = 0;
  // Each pass writes a single row or a series, and the type is taken from the count at the start
  // of the pass, so a series shares one type.
  while (written < events) {
    const bool daily = written % 2 == 0;
    const QString type = daily ? QStringLiteral("daily") : QStringLiteral("special");
    const QDateTime first = RandomTime(random);
    // Every third block of rows is a weekly series.
    const bool series = (written / kSeriesLength) % 3 == 0;
    // The last series is cut short at the requested total: with 5 events left, rows is min(10, 5)
    // = 5.
    const int rows = series ? std::min(kSeriesLength, events - written) : 1;
    qint64 base = 0;
    // The series' first row is inserted with BaseID 0, then its own id becomes the base, and each
    // later row of the series carries that id.
    for (int i = 0; i < rows; ++i) {
      const QVariantList values = {base,
                                   type,
                                   QStringLiteral("Event number %1 with some words").arg(written),
                                   storage::ToDbText(first.addDays(7 * i)),
                                   daily ? 255 : 1,
                                   daily && written % 4 == 0 ? 65535 : 1,
                                   daily ? QVariant() : QVariant(QStringLiteral("star.png"))};
      execute(insertEvent, values);
      if (series && i == 0) {
        base = db.LastInsertId();
        execute(QStringLiteral("UPDATE tblEvents SET BaseID = ? WHERE EventID = ?"), {base, base});
      }
      ++written;
    }
  }
  // Each of the three tables gets 10,000 rows, on random days inside the same twenty years as the
  // events.
  for (int i = 0; i < 10000; ++i) {
    execute(QStringLiteral("INSERT INTO tblJournal (\"Date\", description) VALUES (?, 'entry')"),
            {storage::ToDbText(kFirstDay.addDays(random.bounded(kDays)))});
    execute(QStringLiteral("INSERT INTO tblAlarms (delivertime, subject) VALUES (?, 'alarm')"),
            {storage::ToDbText(RandomTime(random))});
    execute(QStringLiteral("INSERT INTO tblReminders (delivertime, subject) VALUES (?, 'mail')"),
            {storage::ToDbText(RandomTime(random))});
  }
  for (int i = 0; i < 500; ++i)
    execute(
        QStringLiteral("INSERT INTO tblAddresses (display, birthdate, showbirthday) VALUES (?, ?, 1)"),
        {QStringLiteral("Contact %1").arg(i), storage::ToDbText(QDate(1940, 1, 1).addDays(random.bounded(60 * 365)))});
  MustSucceed(tx.Commit());
}

}  // namespace

BusyUser NewEmptyUser() {
  BusyUser user;
  user.install = std::make_unique<test::TempInstall>();
  auto opened = storage::Database::Open(user.install->AddUser(QStringLiteral("busy")));
  MustSucceed(opened ? Status::Ok() : Status(opened.error()));
  user.db = *opened;
  return user;
}

BusyUser& BusyUserWith(int events) {
  // std::map keeps references to its elements valid across inserts, so the returned reference
  // outlives later calls.
  static std::map<int, BusyUser> users;
  auto found = users.find(events);
  if (found != users.end()) return found->second;
  BusyUser user = NewEmptyUser();
  Fill(*user.db, events);
  return users.emplace(events, std::move(user)).first->second;
}

void LinkStagedSkin(const InstallPaths& paths) {
  const QString stage = QStringLiteral(BRINDALE_STAGE_DIR "/");
  QFile::link(stage + "skin", paths.SkinFolder().chopped(1));
  // QFile::link fails when the link name already exists, so any frame skin already there is
  // removed first.
  QFile::remove(paths.FrameSkin());
  QFile::link(stage + "data/brindale.csd", paths.FrameSkin());
  QFile::link(stage + "data/icons", paths.IconsFolder().chopped(1));
}

}  // namespace brindale::bench
