#pragma once
// The WebDAV XML the sync sends and reads: request bodies, and the
// multistatus answers of PROPFIND and REPORT. A server's answer is outside
// input: anything that is not a well-formed multistatus is refused.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <functional>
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

// Reads a multistatus answer as it arrives, in pieces of any size: each
// response goes to `take` once it is whole, so an answer holding every
// item of a collection is never held at once. What `take` refuses ends the
// reading with its error.
class MultistatusReader {
 public:
  using Take = std::function<Status(DavEntry&& entry)>;
  explicit MultistatusReader(Take take);

  // Refused once the text so far is no multistatus, or is broken.
  Status Add(const QByteArray& piece);
  // Refused when the answer ended before its document did.
  Status Finish();
  const QString& syncToken() const { return syncToken_; }

 private:
  Status Start();
  Status End();
  void Characters();
  bool In(qsizetype depth, const QString& name) const;
  bool InProp() const;

  Take take_;
  QXmlStreamReader xml_;
  QStringList open_;  // the Clark names of the elements open, the root first
  bool rootClosed_ = false;
  DavEntry entry_;                  // the response being read
  QHash<QString, DavProperty> found_;  // its propstat's properties
  int propstatStatus_ = 200;
  QString property_;  // the property being read, and what it holds
  DavProperty value_;
  qsizetype hrefDepth_ = 0;  // of a DAV:href inside the property, while it is read
  QString text_;            // of the href, status or token being read
  QString syncToken_;
};

// Request bodies.
QByteArray PropfindBody(const QStringList& clarkNames);
QByteArray SyncCollectionBody(const QString& token);
// A calendar-multiget or addressbook-multiget asking for the ETag and `data`.
QByteArray MultigetBody(const QString& report, const QString& data, const QStringList& hrefs);

}  // namespace brindale::sync
