/*
 * Turns an event, whether a stored row or an imported one, into one normalised set of texts so
 * that the two can be compared. Both LookOf overloads funnel into Normalised, which keeps colours
 * only for non-special events and icons only for special ones.
 */
#include "core/exchange/event_look.h"

#include <QStringList>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/event_records.h"
#include "core/storage/db_datetime.h"

namespace brindale::exchange {
namespace {

// A missing colour becomes a null QVariant, which Normalised then turns into "1".
QVariant Colour(const std::optional<qint32>& c) { return c ? QVariant(*c) : QVariant(); }

EventLook Normalised(const QString& type, const QString& description, const QString& details, const QDateTime& when,
                     const QVariant& fore, const QVariant& back, const QString& icon) {
  EventLook look{type,
                 description.left(calendar::kMaxStoredKeywords),
                 details.isEmpty() ? QStringLiteral(" ") : details,
                 storage::ToDbText(when),
                 {},
                 {},
                 {}};
  if (type == calendar::kSpecialType) {
    // An icon name that SafeIconName refuses becomes empty.
    look.icon = SafeIconName(icon).value_or(QString());
  } else {
    // For example, a null fore colour and a back colour of 255 give "1" and "255".
    look.foreColor = QString::number(fore.isNull() ? 1 : fore.toLongLong());
    look.backColor = QString::number(back.isNull() ? 1 : back.toLongLong());
  }
  return look;
}

}  // namespace

bool EventLook::SameTexts(const EventLook& o) const {
  return type == o.type && description == o.description && details == o.details && foreColor == o.foreColor &&
         backColor == o.backColor && icon == o.icon;
}

QString EventLook::Line() const {
  // The fields are joined by the 0x1f unit separator in declaration order, so two lines match only
  // when every field matches.
  return QStringList{type, description, details, time, foreColor, backColor, icon}.join(QChar(0x1f));
}

EventLook LookOf(const StoredEvent& e) {
  return Normalised(e.type, e.description, e.details, storage::FromDbText(e.time), e.foreColor, e.backColor, e.icon);
}

EventLook LookOf(const ImportRow& r) {
  return Normalised(r.type, r.description, r.details, r.when, Colour(r.foreColor), Colour(r.backColor),
                    r.icon ? r.icon->name : QString());
}

}  // namespace brindale::exchange
