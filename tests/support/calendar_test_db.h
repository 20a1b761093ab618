#pragma once
// A user's database in a throw-away install, with quick ways to put events,
// journal entries, alarms, reminders and contacts in it, and a measurer
// whose text sizes are easy to reckon with: 6 pixels a character, 12 high.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "core/calendar/day_items.h"
#include "core/calendar/text_measure.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "support/temp_install.h"

// Readable QString and QDate values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }

namespace brindale::test {

class FixedWidthMeasure final : public calendar::TextMeasure {
 public:
  static constexpr int kCharWidth = 6;
  static constexpr int kHeight = 12;
  QSizeF TextSize(const calendar::TextFont&, const QString& text) const override {
    return {double(kCharWidth * text.size()), double(kHeight)};
  }
};

class CalendarDb {
 public:
  CalendarDb() {
    auto opened = storage::Database::Open(install_.AddUser(QStringLiteral("ann")));
    EXPECT_TRUE(opened.ok());
    db_ = *opened;
  }

  storage::Database& db() { return *db_; }
  const InstallPaths& paths() const { return install_.paths(); }

  int AddEvent(const QString& type, const QDateTime& when, const QString& description, qint32 fore = 1, qint32 back = 1,
               const QString& icon = {}, bool shown = true, int baseID = 0) {
    Run("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, BackColor, Icon, "
        "showoncalendar) VALUES (?, ?, ?, ' ', ?, ?, ?, ?, ?)",
        {baseID, type, description, storage::ToDbText(when), fore, back, icon, shown});
    return int(db_->LastInsertId());
  }
  int AddDaily(const QDateTime& when, const QString& text, qint32 fore = 1, qint32 back = 1) {
    return AddEvent(QStringLiteral("daily"), when, text, fore, back);
  }
  int AddSpecial(const QDateTime& when, const QString& text, const QString& icon = QStringLiteral("star.png")) {
    return AddEvent(QStringLiteral("special"), when, text, 1, 1, icon);
  }
  void AddJournal(const QDateTime& when) {
    Run("INSERT INTO tblJournal (\"Date\", description) VALUES (?, 'entry')", {storage::ToDbText(when)});
  }
  void AddAlarm(const QDateTime& when) {
    Run("INSERT INTO tblAlarms (delivertime, subject) VALUES (?, 'alarm')", {storage::ToDbText(when)});
  }
  void AddReminder(const QDateTime& when) {
    Run("INSERT INTO tblReminders (delivertime, subject) VALUES (?, 'mail')", {storage::ToDbText(when)});
  }
  void AddContact(const QString& display, QDate birthdate, bool show = true) {
    Run("INSERT INTO tblAddresses (display, birthdate, showbirthday) VALUES (?, ?, ?)",
        {display, birthdate.isValid() ? QVariant(storage::ToDbText(birthdate)) : QVariant(), show});
  }
  // Only the named holidays stay shown (none when the list is empty).
  void ShowOnlyHolidays(const QStringList& names) {
    Run("UPDATE tblEvents SET showoncalendar = 0 WHERE type = 'holiday'");
    for (const QString& name : names)
      Run("UPDATE tblEvents SET showoncalendar = 1 WHERE type = 'holiday' AND description = ?", {name});
  }
  void AddHoliday(const QString& name, const QString& rule, const QString& icon = QStringLiteral("flag.png")) {
    Run("INSERT INTO tblEvents (type, description, \"Time\", Icon, showoncalendar) VALUES ('holiday', ?, ?, ?, 1)",
        {name, rule, icon});
  }
  // Puts an (empty) icon file of that name in the install's icons folder.
  void AddIconFile(const QString& name) {
    QDir().mkpath(paths().IconsFolder());
    QFile f(paths().IconsFolder() + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  }
  void Run(const char* sql, const QVariantList& params = {}) {
    const Status s = db_->Execute(QString::fromUtf8(sql), params);
    ASSERT_TRUE(s.ok()) << s.error().message.toStdString();
  }

 private:
  TempInstall install_;
  std::shared_ptr<storage::Database> db_;
};

// A daily or special row as stored.
struct Stored {
  int eventID, baseID;
  QString type, description, details, time;
  QVariant foreColor, backColor, icon;
};

// The database's daily and special rows, in EventID order unless told.
inline std::vector<Stored> UserEvents(storage::Database& db, const char* orderBy = "EventID") {
  auto rows = db.Query(QStringLiteral("SELECT EventID, BaseID, type, description, details, \"Time\", ForeColor, "
                                      "BackColor, Icon FROM tblEvents WHERE type <> 'holiday' ORDER BY ") +
                       QLatin1String(orderBy));
  EXPECT_TRUE(rows.ok());
  std::vector<Stored> out;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext())
    out.push_back({rows->Field(0).toInt(), rows->Field(1).toInt(), rows->Field(2).toString(), rows->Field(3).toString(),
                   rows->Field(4).toString(), rows->Field(5).toString(), rows->Field(6), rows->Field(7),
                   rows->Field(8)});
  return out;
}

// A point inside the first region whose kind starts with `kind` (and whose
// key is `key`, when given) that no earlier region covers.
inline QPoint PointOn(const std::vector<calendar::Clickable>& regions, const QString& kind, const QString& key = {}) {
  for (size_t i = 0; i < regions.size(); ++i) {
    const calendar::Clickable& r = regions[i];
    if (!r.kind.startsWith(kind) || (!key.isEmpty() && r.key != key)) continue;
    for (int y = r.rect.top() + 1; y < r.rect.bottom(); ++y)
      for (int x = r.rect.left() + 1; x < r.rect.right(); ++x)
        if (calendar::FindRegion(regions, {x, y}) == int(i)) return {x, y};
  }
  ADD_FAILURE() << "no region " << kind.toStdString() << " " << key.toStdString();
  return {};
}

// A wall-clock time as the calendar keeps it (floating).
inline QDateTime At(int y, int m, int d, int h = 0, int min = 0) {
  return storage::FloatingDateTime(QDate(y, m, d), QTime(h, min));
}

}  // namespace brindale::test
