#pragma once
// The text of a vCard: content lines folded over physical lines, values
// escaped, properties with their parameters. The writer, the reader and
// the editor of cards share it, so a line reads the same in all three.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace brindale::contacts {

// A text value with the characters that have a meaning in a card escaped.
QString Escaped(QString text);
// An escaped value as text ("\n" a line break).
QString Unescaped(const QString& value);
// The parts of a structured value, split at unescaped `separator`, escapes kept.
QStringList SplitValue(const QString& value, QChar separator);

// One content line folded after 75 octets, never inside a UTF-8 sequence,
// and ended with `lineEnd`.
QByteArray Folded(const QString& line, const QByteArray& lineEnd = QByteArrayLiteral("\r\n"));

// A content line as it reads and where it stands in the card.
struct CardLine {
  QString text;            // unfolded, quoted-printable soft breaks joined
  qsizetype from = 0;      // its bytes in the data: folds and line ends included
  qsizetype to = 0;
};

// The first card of some data, split around the lines between its BEGIN and END.
struct CardText {
  QByteArray data;
  std::vector<CardLine> lines;  // every line inside, blank ones too
  qsizetype bodyFrom = 0;       // where the first of them starts
  qsizetype bodyTo = 0;         // where END:VCARD starts

  QByteArrayView Raw(const CardLine& line) const {
    return QByteArrayView(data).sliced(line.from, line.to - line.from);
  }
  QByteArray LineEnd() const;  // the one the card's BEGIN line ends with
};
std::optional<CardText> SplitCard(const QByteArray& data);

struct Property {
  QString head;                  // group, name and parameters as written
  QString group;                 // as written; empty without one
  QString name;                  // upper case, group dropped
  QStringList types;             // lower case, from TYPE= and bare parameters
  int pref = 100;                // PREF=n; 1 is most preferred
  int omitYear = 0;              // X-APPLE-OMIT-YEAR=n: a BDAY in year n has none
  bool quotedPrintable = false;  // the value was written so (vCard 2.1)
  QString value;                 // as written, escapes kept (quoted-printable decoded)
};
std::optional<Property> ReadProperty(const QString& line);

// `head` without the parameters `dropped` names (upper-case key, value as
// written without quotes). A bare parameter, as vCard 2.1 writes them, is
// a TYPE unless it is QUOTED-PRINTABLE, which is the ENCODING.
QString WithoutParameters(const QString& head,
                          const std::function<bool(const QString& key, const QString& value)>& dropped);

}  // namespace brindale::contacts
