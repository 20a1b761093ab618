#include "core/sync/dav_xml.h"

#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace brindale::sync {
namespace {

QString Clark(const QXmlStreamReader& xml) {
  return u'{' + xml.namespaceUri().toString() + u'}' + xml.name().toString();
}

// "HTTP/1.1 404 Not Found" -> 404.
int StatusOf(const QString& line) { return line.section(u' ', 1, 1).toInt(); }

QString HrefPath(const QString& text) {
  const QUrl url(text.trimmed());
  return url.path(QUrl::FullyDecoded);
}

DavProperty ReadProperty(QXmlStreamReader& xml) {
  DavProperty p;
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement: {
        ++depth;
        const QString name = Clark(xml);
        p.elements << name;
        if (const auto n = xml.attributes().value(QStringLiteral("name")); !n.isEmpty()) p.names << n.toString();
        if (name == kDav + QStringLiteral("href")) {
          p.hrefs << HrefPath(xml.readElementText(QXmlStreamReader::IncludeChildElements));
          --depth;
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        --depth;
        break;
      case QXmlStreamReader::Characters:
        if (depth == 1) p.text += xml.text();
        break;
      default:
        break;
    }
  }
  p.text = p.text.trimmed();
  return p;
}

// One DAV:propstat: its properties, kept when its status is a success.
void ReadPropstat(QXmlStreamReader& xml, DavEntry& entry) {
  QHash<QString, DavProperty> found;
  int status = 200;
  while (xml.readNextStartElement()) {
    const QString name = Clark(xml);
    if (name == kDav + QStringLiteral("prop")) {
      while (xml.readNextStartElement()) found.insert(Clark(xml), ReadProperty(xml));
    } else if (name == kDav + QStringLiteral("status")) {
      status = StatusOf(xml.readElementText());
    } else {
      xml.skipCurrentElement();
    }
  }
  if (status >= 200 && status < 300) entry.properties.insert(found);
}

DavEntry ReadResponse(QXmlStreamReader& xml) {
  DavEntry entry;
  while (xml.readNextStartElement()) {
    const QString name = Clark(xml);
    if (name == kDav + QStringLiteral("href"))
      entry.href = HrefPath(xml.readElementText());
    else if (name == kDav + QStringLiteral("status"))
      entry.status = StatusOf(xml.readElementText());
    else if (name == kDav + QStringLiteral("propstat"))
      ReadPropstat(xml, entry);
    else
      xml.skipCurrentElement();
  }
  return entry;
}

Error NotMultistatus(const QString& why) {
  return MakeError(1, QStringLiteral("The server's answer is no WebDAV answer Brindale can read (%1).").arg(why));
}

void StartDocument(QXmlStreamWriter& xml, const QString& root) {
  xml.writeStartDocument();
  xml.writeNamespace(QStringLiteral("DAV:"), QStringLiteral("d"));
  xml.writeNamespace(QStringLiteral("urn:ietf:params:xml:ns:caldav"), QStringLiteral("c"));
  const int close = root.indexOf(u'}');
  xml.writeStartElement(root.mid(1, close - 1), root.mid(close + 1));
}

void WriteClark(QXmlStreamWriter& xml, const QString& name) {
  const int close = name.indexOf(u'}');
  xml.writeEmptyElement(name.mid(1, close - 1), name.mid(close + 1));
}

using Part = std::function<void(QXmlStreamWriter&)>;

// A request element holding what comes before its DAV:prop, the prop
// naming `props`, and what comes after.
QByteArray RequestBody(const QString& root, const QStringList& props, const Part& before = {}, const Part& after = {}) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  StartDocument(xml, root);
  if (before) before(xml);
  xml.writeStartElement(QStringLiteral("DAV:"), QStringLiteral("prop"));
  for (const QString& n : props) WriteClark(xml, n);
  xml.writeEndElement();
  if (after) after(xml);
  xml.writeEndDocument();
  return out;
}

}  // namespace

Result<Multistatus> ParseMultistatus(const QByteArray& bytes) {
  QXmlStreamReader xml(bytes);
  xml.setNamespaceProcessing(true);
  if (!xml.readNextStartElement())
    return NotMultistatus(xml.errorString().isEmpty() ? QStringLiteral("empty") : xml.errorString());
  if (Clark(xml) != kDav + QStringLiteral("multistatus")) return NotMultistatus(QStringLiteral("no multistatus"));
  Multistatus out;
  while (xml.readNextStartElement()) {
    const QString name = Clark(xml);
    if (name == kDav + QStringLiteral("response"))
      out.entries.push_back(ReadResponse(xml));
    else if (name == kDav + QStringLiteral("sync-token"))
      out.syncToken = xml.readElementText().trimmed();
    else
      xml.skipCurrentElement();
  }
  // Reads to the end so a document cut short or broken after the last
  // response is refused too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) return NotMultistatus(xml.errorString());
  return out;
}

QByteArray PropfindBody(const QStringList& clarkNames) {
  return RequestBody(kDav + QStringLiteral("propfind"), clarkNames);
}

QByteArray SyncCollectionBody(const QString& token) {
  return RequestBody(kDav + QStringLiteral("sync-collection"), {kDav + QStringLiteral("getetag")},
                     [&](QXmlStreamWriter& xml) {
                       xml.writeTextElement(QStringLiteral("DAV:"), QStringLiteral("sync-token"), token);
                       xml.writeTextElement(QStringLiteral("DAV:"), QStringLiteral("sync-level"), QStringLiteral("1"));
                     });
}

QByteArray MultigetBody(const QString& report, const QString& data, const QStringList& hrefs) {
  return RequestBody(report, {kDav + QStringLiteral("getetag"), data}, {}, [&](QXmlStreamWriter& xml) {
    for (const QString& h : hrefs)
      xml.writeTextElement(QStringLiteral("DAV:"), QStringLiteral("href"),
                           QString::fromLatin1(QUrl::toPercentEncoding(h, "/")));
  });
}

}  // namespace brindale::sync
