#pragma once
// The general date-and-time text the suite writes into account files, cache
// markers and logs ("3/1/2004 9:30:00 AM"), the same on every locale.
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace brindale {

inline QString GeneralDateTimeText(const QDateTime& when) {
  return QLocale::c().toString(when, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

}  // namespace brindale
