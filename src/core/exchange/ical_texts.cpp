/*
 * Sets the properties of a VEVENT that carry a row's texts, type, colours and icon. Each setter
 * first removes what the component held under that property kind or X- name and then adds fresh
 * ones, so setting a part twice leaves one copy. A subject or details whose outer blanks a reader
 * would drop also gets a Base64 copy of its UTF-8.
 */
#include "core/exchange/ical_texts.h"

#include "core/exchange/ical_support.h"

namespace brindale::exchange {
namespace {

// The text whole, when a reader would lose its outer blanks.
void SetExact(icalcomponent* event, const char* name, const QString& text, bool wanted) {
  // The old copy goes even when no new one is wanted. A new one is added only when trimming
  // changes the text: " Meeting" differs from "Meeting", so its Base64 is added.
  RemoveProperties(event, ICAL_X_PROPERTY, name);
  if (wanted && text != text.trimmed()) AddXProperty(event, name, QString::fromLatin1(text.toUtf8().toBase64()));
}

void SetX(icalcomponent* event, const char* name, const QString& value) {
  RemoveProperties(event, ICAL_X_PROPERTY, name);
  AddXProperty(event, name, value);
}

}  // namespace

void AddXProperty(icalcomponent* event, const char* name, const QString& value) {
  icalproperty* p = icalproperty_new_x(value.toUtf8().constData());
  icalproperty_set_x_name(p, name);
  icalcomponent_add_property(event, p);
}

void RemoveProperties(icalcomponent* event, icalproperty_kind kind, const char* xName) {
  for (icalproperty* p = icalcomponent_get_first_property(event, kind); p;) {
    // The next property is fetched before `p` is removed and freed, so the walk never steps on
    // from a freed property.
    icalproperty* next = icalcomponent_get_next_property(event, kind);
    // With no `xName` every property of `kind` goes. With one, only X- properties whose name
    // matches it, ignoring case, go.
    const char* name = xName ? icalproperty_get_x_name(p) : nullptr;
    if (!xName || (name && qstricmp(name, xName) == 0)) {
      icalcomponent_remove_property(event, p);
      icalproperty_free(p);
    }
    p = next;
  }
}

void SetSubject(icalcomponent* event, const QString& subject) {
  RemoveProperties(event, ICAL_SUMMARY_PROPERTY);
  icalcomponent_add_property(event, icalproperty_new_summary(subject.toUtf8().constData()));
  SetExact(event, kXExactSummary, subject, true);
}

void SetDetails(icalcomponent* event, const QString& details) {
  RemoveProperties(event, ICAL_DESCRIPTION_PROPERTY);
  // The CRLF mark is cleared on every call, so details rewritten with LF alone lose it.
  RemoveProperties(event, ICAL_X_PROPERTY, kXLineEnds);
  if (!details.trimmed().isEmpty()) {
    icalcomponent_add_property(event, icalproperty_new_description(details.toUtf8().constData()));
    // The mark is written only when every LF belongs to a CR LF: "a\r\nb\nc" has two LFs and one
    // CR LF, so it gets none.
    if (details.contains(QStringLiteral("\r\n")) && details.count(u'\n') == details.count(QStringLiteral("\r\n")))
      AddXProperty(event, kXLineEnds, QStringLiteral("CRLF"));
  }
  // Exactly " " gets no Base64 copy. Other blank-only details such as "  " still get one.
  SetExact(event, kXExactDetails, details, details != QStringLiteral(" "));
}

void SetType(icalcomponent* event, const QString& type) { SetX(event, kXType, type); }

void SetColours(icalcomponent* event, const QVariant& fore, const QVariant& back) {
  RemoveProperties(event, ICAL_X_PROPERTY, kXForeColor);
  RemoveProperties(event, ICAL_X_PROPERTY, kXBackColor);
  // A null variant writes nothing; any other is written as decimal text.
  if (!fore.isNull()) AddXProperty(event, kXForeColor, QString::number(fore.toLongLong()));
  if (!back.isNull()) AddXProperty(event, kXBackColor, QString::number(back.toLongLong()));
}

void SetIcon(icalcomponent* event, const QString& icon) { SetX(event, kXIcon, EscapeIcsText(icon)); }

}  // namespace brindale::exchange
