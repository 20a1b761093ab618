#pragma once
// The user database template data/busr.dat: every table, no settings
// record, and the holiday rows shipped with the install.
#include <QList>
#include <QString>

#include "core/util/result.h"

namespace brindale::storage {

struct HolidayRow {
  QString description;
  QString rule;  // "Date~12/25", "Day~3~Sun~Jun", "Easter", ...
  QString icon;
  bool shown = true;
  QString details;
};

// Reads the tab-separated holiday list (description, rule, icon, shown,
// details; "#" starts a comment line).
Result<QList<HolidayRow>> ReadHolidayList(const QString& path);
// Writes a fresh template at `path`, replacing what is there.
Status BuildTemplateDatabase(const QString& path, const QList<HolidayRow>& holidays);

}  // namespace brindale::storage
