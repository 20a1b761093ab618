#pragma once
// The WebDAV XML the sync sends and reads: request bodies, and the
// multistatus answers of PROPFIND and REPORT. A server's answer is outside
// input: anything that is not a well-formed multistatus is refused.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/util/result.h"

namespace brindale::sync {

// Element names in Clark notation: "{DAV:}getetag".
inline const QString kDav = QStringLiteral("{DAV:}");
inline const QString kCalDav = QStringLiteral("{urn:ietf:params:xml:ns:caldav}");
inline const QString kCardDav = QStringLiteral("{urn:ietf:params:xml:ns:carddav}");

struct DavProperty {
  QString text;          // its own text, trimmed
  QStringList hrefs;     // the texts of DAV:href elements inside it
  QStringList elements;  // the names of every element inside it
  QStringList names;     // the "name" attributes inside it (calendar components)
};

struct DavEntry {
  QString href;    // decoded path
  int status = 0;  // the response's own status (sync-collection: 404 for gone); 0 when given per property
  QHash<QString, DavProperty> properties;  // those found (2xx), by Clark name
  bool Has(const QString& name) const { return properties.contains(name); }
  QString Text(const QString& name) const { return properties.value(name).text; }
};

struct Multistatus {
  std::vector<DavEntry> entries;
  QString syncToken;
};

Result<Multistatus> ParseMultistatus(const QByteArray& xml);

// Request bodies.
QByteArray PropfindBody(const QStringList& clarkNames);
QByteArray SyncCollectionBody(const QString& token);
// A calendar-multiget or addressbook-multiget asking for the ETag and `data`.
QByteArray MultigetBody(const QString& report, const QString& data, const QStringList& hrefs);

}  // namespace brindale::sync
