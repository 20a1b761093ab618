/*
 * Writes and reads the XML exchange file of events. WriteExchangeDocument lays out a root element
 * with one element per event, whose eight attributes follow AttributeNames, with an optional
 * Base64 icon child. DocumentReader walks the tokens with a depth counter: the root at depth 1,
 * events at 2 and the icon at 3. It refuses the first unexpected thing with a message giving its
 * line, and caps the number of events and the icon size while reading.
 */
#include "core/exchange/exchange_file.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace brindale::exchange {
namespace {

const QStringList& AttributeNames() {
  // The order matches AttributeValues and the field order that OpenEvent fills, so the indexes
  // pair up.
  static const QStringList names{"EventID", "Type",      "Description", "Details",
                                 "Time",    "ForeColor", "BackColor",   "BaseID"};
  return names;
}

bool IsXmlChar(char32_t c) {
  // The XML 1.0 Char ranges. Controls other than tab, line feed and carriage return, surrogates,
  // U+FFFE and U+FFFF fall outside.
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Qt 6.4 writes such characters as they are, which no XML reader takes back.
QString XmlSafe(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out += c;
      out += text[++i];
    } else if (c.isSurrogate() || !IsXmlChar(c.unicode())) {
      out += QChar(0xFFFD);
    } else {
      out += c;
    }
  }
  return out;
}

QStringList AttributeValues(const ExchangeEvent& e) {
  return {e.eventID, e.type, e.description, e.details, e.time, e.foreColor, e.backColor, e.baseID};
}

Error Refused(const QString& why) { return MakeError(1, why); }

// Where in the file a fault lies, for the message.
QString At(const QXmlStreamReader& xml) { return QStringLiteral(" (line %1)").arg(xml.lineNumber()); }

class DocumentReader {
 public:
  explicit DocumentReader(const QByteArray& bytes) : xml_(bytes) { xml_.setNamespaceProcessing(false); }

  Result<std::vector<ExchangeEvent>> Read() {
    // The first refused token ends the read with its error.
    while (!xml_.atEnd()) {
      const auto token = xml_.readNext();
      if (Status s = Take(token); !s) return s.error();
    }
    if (xml_.hasError())
      return Refused(QStringLiteral("it is not a readable XML document: %1%2").arg(xml_.errorString(), At(xml_)));
    // An empty or unreadable-but-error-free input with no root element is refused here.
    if (!sawRoot_) return Refused(QStringLiteral("it holds no exported events"));
    return std::move(events_);
  }

 private:
  Status Take(QXmlStreamReader::TokenType token) {
    switch (token) {
      case QXmlStreamReader::DTD:
        // Entity definitions can make a small file expand without end; the
        // exchange file has none.
        return Refused(QStringLiteral("it declares a document type%1").arg(At(xml_)));
      case QXmlStreamReader::EntityReference:
        return Refused(QStringLiteral("it refers to an undeclared entity%1").arg(At(xml_)));
      case QXmlStreamReader::StartElement:
        return Open();
      case QXmlStreamReader::EndElement:
        return Close();
      case QXmlStreamReader::Characters:
        return Text();
      // Comments, processing instructions, the document start and whitespace pass without effect.
      default:
        return Status::Ok();
    }
  }

  Status Open() {
    ++depth_;
    // Namespaces are not processed: the name is all of it, colon included.
    const QString name = xml_.qualifiedName().toString();
    // depth_ has already been raised, so 1 is the outermost element.
    if (depth_ == 1) {
      if (name != kExchangeRoot) return Refused(QStringLiteral("it is not a Brindale export file"));
      sawRoot_ = true;
      return Status::Ok();
    }
    if (depth_ == 2) return OpenEvent(name);
    // events_ is not empty here, because depth 2 was reached only through a successful OpenEvent.
    // A second icon in the same event, or any other element, falls through to the refusal.
    if (depth_ == 3 && name == kIconElement && !events_.back().icon) {
      const auto attributes = xml_.attributes();
      if (!attributes.hasAttribute(QStringLiteral("IconName")))
        return Refused(QStringLiteral("an icon has no name%1").arg(At(xml_)));
      // The bytes are filled in when the element closes.
      events_.back().icon = ExchangeIcon{attributes.value(QStringLiteral("IconName")).toString(), {}};
      base64_.clear();
      return Status::Ok();
    }
    return Refused(QStringLiteral("it holds the unexpected element \"%1\"%2").arg(name, At(xml_)));
  }

  Status OpenEvent(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^Event:_(\\d{1,10})$"));
    // For example, "Event:_42" captures 42.
    const auto match = pattern.match(name);
    if (!match.hasMatch())
      return Refused(QStringLiteral("it holds the unexpected element \"%1\"%2").arg(name, At(xml_)));
    // Refused before the rest is read: every event read is held in memory.
    if (events_.size() >= size_t(kMaxImportedEvents))
      return Refused(QStringLiteral("it holds more than %1 events").arg(kMaxImportedEvents));
    const auto attributes = xml_.attributes();
    QStringList values;
    for (const QString& attribute : AttributeNames()) {
      if (!attributes.hasAttribute(attribute))
        return Refused(QStringLiteral("the event \"%1\" has no %2%3").arg(name, attribute, At(xml_)));
      values << attributes.value(attribute).toString();
    }
    // The comparison is of text, so "Event:_42" with EventID="042" is refused.
    if (values[0] != match.captured(1))
      return Refused(QStringLiteral("the event \"%1\" carries the number %2%3").arg(name, values[0], At(xml_)));
    // Values are placed in AttributeNames order, which is ExchangeEvent's field order.
    events_.push_back({values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], {}});
    return Status::Ok();
  }

  Status Close() {
    // Only an icon element can be open at depth 3, so this is its close.
    if (depth_ == 3) {
      // Base64 may be broken into lines.
      base64_.replace(' ', QByteArray())
          .replace('\n', QByteArray())
          .replace('\r', QByteArray())
          .replace('\t', QByteArray());
      // Strict decoding refuses any stray character. Characters that toLatin1 turned into '?' end
      // up here.
      auto decoded = QByteArray::fromBase64Encoding(base64_, QByteArray::AbortOnBase64DecodingErrors);
      if (!decoded) return Refused(QStringLiteral("an icon is not Base64%1").arg(At(xml_)));
      // The decoded size is checked against kMaxIconBytes, as the export reads icons.
      if (decoded.decoded.size() > kMaxIconBytes) return IconTooLarge();
      events_.back().icon->bytes = std::move(*decoded);
      base64_.clear();
    }
    --depth_;
    return Status::Ok();
  }

  Status Text() {
    // Text of the root and event elements, such as the version and "Event: 42", is ignored.
    if (depth_ != 3) return Status::Ok();
    base64_ += xml_.text().toLatin1();
    // Base64 that decodes to more than the largest icon, line breaks allowed for.
    if (base64_.size() > (kMaxIconBytes + 2) / 3 * 4 * 2) return IconTooLarge();
    return Status::Ok();
  }

  Error IconTooLarge() const {
    // The shift gives whole MiB, rounding down.
    return Refused(QStringLiteral("an icon is larger than %1 MiB%2").arg(kMaxIconBytes >> 20).arg(At(xml_)));
  }

  QXmlStreamReader xml_;
  // The number of elements currently open.
  int depth_ = 0;
  bool sawRoot_ = false;
  std::vector<ExchangeEvent> events_;
  // The text collected so far for the icon being read.
  QByteArray base64_;
};

}  // namespace

QByteArray WriteExchangeDocument(const std::vector<ExchangeEvent>& events) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  // The declaration as the format spells it ("utf-8"); laid out, it would
  // follow a line break, and a declaration must come first.
  xml.writeProcessingInstruction(QStringLiteral("xml"),
                                 QStringLiteral("version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\""));
  // Formatting is turned on only after the declaration is written.
  xml.setAutoFormatting(true);
  xml.writeStartElement(kExchangeRoot);
  xml.writeCharacters(kExchangeVersion);
  for (const ExchangeEvent& event : events) {
    // The element name is built from the event id.
    xml.writeStartElement(kEventElementPrefix + XmlSafe(event.eventID));
    const QStringList values = AttributeValues(event);
    // Every attribute value passes through XmlSafe, so the reader can take it back.
    for (int i = 0; i < values.size(); ++i) xml.writeAttribute(AttributeNames()[i], XmlSafe(values[i]));
    xml.writeCharacters(QStringLiteral("Event: ") + XmlSafe(event.eventID));
    if (event.icon) {
      xml.writeStartElement(kIconElement);
      xml.writeAttribute(QStringLiteral("IconName"), XmlSafe(event.icon->name));
      // Base64 written as CDATA is read back as Characters text by the reader.
      xml.writeCDATA(QString::fromLatin1(event.icon->bytes.toBase64()));
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  // Closes anything still open and ends the document.
  xml.writeEndDocument();
  return out;
}

// Each call gets a fresh reader, so no state carries over between files.
Result<std::vector<ExchangeEvent>> ReadExchangeDocument(const QByteArray& xml) { return DocumentReader(xml).Read(); }

}  // namespace brindale::exchange
