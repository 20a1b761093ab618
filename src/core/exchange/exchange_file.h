#pragma once
// The event exchange file (".cxm"): an XML document holding chosen daily and
// special events, each element named after its EventID ("Event:_12", the
// blank written as "_") with the event's columns as attributes and its icon
// file embedded in Base64. The colon in the names is taken as part of the
// name: namespaces are not processed.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "core/exchange/import_limits.h"
#include "core/util/result.h"

namespace brindale::exchange {

inline const QString kExchangeRoot = QStringLiteral("Brindale_Export");
inline const QString kExchangeVersion = QStringLiteral("1.2");
inline const QString kEventElementPrefix = QStringLiteral("Event:_");
inline const QString kIconElement = QStringLiteral("Icon_File");

// A file larger than this is refused before it is read: the whole document
// is held in memory while it is checked.
inline constexpr qint64 kMaxExchangeFileBytes = qint64(256) << 20;

struct ExchangeIcon {
  QString name;  // the "IconName" attribute, as the file holds it
  QByteArray bytes;
  bool operator==(const ExchangeIcon&) const = default;
};

// One event element: the attributes' texts as they stand in the file.
struct ExchangeEvent {
  QString eventID;
  QString type;
  QString description;
  QString details;
  QString time;
  QString foreColor;
  QString backColor;
  QString baseID;
  std::optional<ExchangeIcon> icon;
  bool operator==(const ExchangeEvent&) const = default;
};

// The whole document, UTF-8, with the declaration (encoding "utf-8",
// standalone). Characters XML 1.0 cannot carry (control characters other
// than tab and line ends, lone surrogates) are written as U+FFFD, so every
// file written here reads back.
QByteArray WriteExchangeDocument(const std::vector<ExchangeEvent>& events);

// The events of a document, in file order. Anything but the layout above is
// refused with the reason (to follow "cannot be imported: "): bad XML, a
// document type declaration (entity definitions), other elements or deeper
// nesting, a missing attribute, an icon that is no Base64 or too large,
// more events than one import adds.
Result<std::vector<ExchangeEvent>> ReadExchangeDocument(const QByteArray& xml);

}  // namespace brindale::exchange
