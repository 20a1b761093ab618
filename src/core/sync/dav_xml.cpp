/*
 * Reads WebDAV multistatus answers as a stream and writes the request bodies that ask for them.
 * MultistatusReader keeps a stack of open element names in {namespace}name form and decides by
 * depth what each start, text and end means. It builds one DavEntry per response and hands it to
 * take_ when the response closes. Add may be called with any split of the bytes, and Finish then
 * confirms that the root closed. ParseMultistatus applies the reader to a whole body, and the body
 * builders share RequestBody, which places a DAV:prop list between optional parts.
 */
#include "core/sync/dav_xml.h"

#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace brindale::sync {
namespace {

// For example "{DAV:}href".
QString Clark(const QXmlStreamReader& xml) {
  return u'{' + xml.namespaceUri().toString() + u'}' + xml.name().toString();
}

// "HTTP/1.1 404 Not Found" -> 404.
int StatusOf(const QString& line) { return line.section(u' ', 1, 1).toInt(); }

QString HrefPath(const QString& text) {
  const QUrl url(text.trimmed());
  return url.path(QUrl::FullyDecoded);
}

Error NotMultistatus(const QString& why) {
  return MakeError(1, QStringLiteral("The server's answer is no WebDAV answer Brindale can read (%1).").arg(why));
}

void StartDocument(QXmlStreamWriter& xml, const QString& root) {
  xml.writeStartDocument();
  xml.writeNamespace(QStringLiteral("DAV:"), QStringLiteral("d"));
  xml.writeNamespace(QStringLiteral("urn:ietf:params:xml:ns:caldav"), QStringLiteral("c"));
  // Splits a "{namespace}name" root at the brace: "{DAV:}propfind" gives namespace "DAV:" and name
  // "propfind".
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

const QString kMultistatus = kDav + QStringLiteral("multistatus");
const QString kResponse = kDav + QStringLiteral("response");
const QString kHref = kDav + QStringLiteral("href");
const QString kStatus = kDav + QStringLiteral("status");
const QString kPropstat = kDav + QStringLiteral("propstat");
const QString kProp = kDav + QStringLiteral("prop");
const QString kSyncToken = kDav + QStringLiteral("sync-token");

}  // namespace

// Depths, the root 1: a response 2, its href, status and propstats 3, a
// propstat's prop and status 4, a property 5, what a property holds 6 on.
MultistatusReader::MultistatusReader(Take take) : take_(std::move(take)) { xml_.setNamespaceProcessing(true); }

// False when fewer than depth elements are open; depth counts from 1.
bool MultistatusReader::In(qsizetype depth, const QString& name) const {
  return open_.size() >= depth && open_[depth - 1] == name;
}

// True for the property element itself and for anything inside it.
bool MultistatusReader::InProp() const {
  return In(2, kResponse) && In(3, kPropstat) && In(4, kProp) && open_.size() >= 5;
}

Status MultistatusReader::Add(const QByteArray& piece) {
  xml_.addData(piece);
  // Handles every token the data so far holds; the first error from Start or End, a refusal by
  // take_ included, stops it at once.
  while (!xml_.atEnd()) {
    Status s;
    switch (xml_.readNext()) {
      case QXmlStreamReader::StartElement:
        s = Start();
        break;
      case QXmlStreamReader::EndElement:
        s = End();
        break;
      case QXmlStreamReader::Characters:
        Characters();
        break;
      default:
        break;
    }
    if (!s) return s;
  }
  // Running out of text is no fault until the answer has ended.
  if (xml_.hasError() && xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError)
    return NotMultistatus(xml_.errorString());
  return Status::Ok();
}

// Fails for an answer that ended before its root closed, giving "empty" when no element and no
// parse error was seen.
Status MultistatusReader::Finish() {
  if (rootClosed_) return Status::Ok();
  return NotMultistatus(open_.isEmpty() && !xml_.hasError() ? QStringLiteral("empty") : xml_.errorString());
}

Status MultistatusReader::Start() {
  const QString name = Clark(xml_);
  open_ << name;
  const qsizetype depth = open_.size();
  if (depth == 1 && name != kMultistatus) return NotMultistatus(QStringLiteral("no multistatus"));
  if (depth == 2 && name == kResponse) entry_ = DavEntry();
  if (depth == 3 && name == kPropstat && In(2, kResponse)) {
    found_.clear();
    // A propstat without a status counts as 200.
    propstatStatus_ = 200;
  }
  if (depth == 5 && InProp()) {
    property_ = name;
    value_ = DavProperty();
    hrefDepth_ = 0;
  }
  if (hrefDepth_ > 0) return Status::Ok();  // an href's text takes in that of what it holds
  if (depth > 5 && InProp()) {
    // Nested element names and their name attributes are recorded in document order.
    value_.elements << name;
    if (const auto n = xml_.attributes().value(QStringLiteral("name")); !n.isEmpty()) value_.names << n.toString();
    if (name == kHref) hrefDepth_ = depth;
  }
  text_.clear();
  return Status::Ok();
}

void MultistatusReader::Characters() {
  const qsizetype depth = open_.size();
  // Only text directly inside the property element goes to its value.
  if (depth == 5 && InProp())
    value_.text += xml_.text();
  else
    text_ += xml_.text();  // kept only where the element ending takes it
}

Status MultistatusReader::End() {
  const qsizetype depth = open_.size();
  const QString& name = open_.last();
  Status s;
  if (depth == 1) {
    rootClosed_ = true;
  } else if (depth == 2 && name == kResponse) {
    // take_'s status is returned, so a refusal ends Add.
    s = take_(std::move(entry_));
  } else if (depth == 2 && name == kSyncToken) {
    syncToken_ = text_.trimmed();
  } else if (depth == 3 && In(2, kResponse)) {
    if (name == kHref) entry_.href = HrefPath(text_);
    if (name == kStatus) entry_.status = StatusOf(text_.trimmed());
    // Properties from a non-2xx propstat, such as a 404 for a property the server lacks, are
    // dropped.
    if (name == kPropstat && propstatStatus_ >= 200 && propstatStatus_ < 300) entry_.properties.insert(found_);
  } else if (depth == 4 && name == kStatus && In(2, kResponse) && In(3, kPropstat)) {
    propstatStatus_ = StatusOf(text_.trimmed());
  } else if (depth == 5 && InProp()) {
    value_.text = value_.text.trimmed();
    found_.insert(property_, std::move(value_));
  } else if (depth == hrefDepth_ && InProp()) {
    value_.hrefs << HrefPath(text_);
    hrefDepth_ = 0;
  }
  open_.removeLast();
  return s;
}

Result<Multistatus> ParseMultistatus(const QByteArray& bytes) {
  Multistatus out;
  MultistatusReader reader([&](DavEntry&& e) {
    out.entries.push_back(std::move(e));
    return Status::Ok();
  });
  // The whole body is one piece; entries are gathered in document order.
  if (Status s = reader.Add(bytes); !s) return s.error();
  if (Status s = reader.Finish(); !s) return s.error();
  out.syncToken = reader.syncToken();
  return out;
}

QByteArray PropfindBody(const QStringList& clarkNames) {
  return RequestBody(kDav + QStringLiteral("propfind"), clarkNames);
}

// The token and sync-level 1 come before DAV:prop, which asks only for getetag.
QByteArray SyncCollectionBody(const QString& token) {
  return RequestBody(kDav + QStringLiteral("sync-collection"), {kDav + QStringLiteral("getetag")},
                     [&](QXmlStreamWriter& xml) {
                       xml.writeTextElement(QStringLiteral("DAV:"), QStringLiteral("sync-token"), token);
                       xml.writeTextElement(QStringLiteral("DAV:"), QStringLiteral("sync-level"), QStringLiteral("1"));
                     });
}

// Hrefs follow DAV:prop, percent-encoded with '/' kept: "/a b/c.vcf" becomes "/a%20b/c.vcf".
QByteArray MultigetBody(const QString& report, const QString& data, const QStringList& hrefs) {
  return RequestBody(report, {kDav + QStringLiteral("getetag"), data}, {}, [&](QXmlStreamWriter& xml) {
    for (const QString& h : hrefs)
      xml.writeTextElement(QStringLiteral("DAV:"), QStringLiteral("href"),
                           QString::fromLatin1(QUrl::toPercentEncoding(h, "/")));
  });
}

}  // namespace brindale::sync
