#pragma once
// The properties of a VEVENT that carry what a row of Brindale's shows: its
// subject and details, its type, colours and icon. Each setter replaces
// what the component held for that part, so the writer of new events and
// the edit of a server's copy set them one way.
#include <libical/ical.h>

#include <QString>
#include <QVariant>

namespace brindale::exchange {

// A Brindale X- property, its value as it stands (TEXT escaped by the caller).
void AddXProperty(icalcomponent* event, const char* name, const QString& value);
void RemoveProperties(icalcomponent* event, icalproperty_kind kind, const char* xName = nullptr);

void SetSubject(icalcomponent* event, const QString& subject);
// Details of blanks alone are the editor's "no details" (" "): no DESCRIPTION.
void SetDetails(icalcomponent* event, const QString& details);
void SetType(icalcomponent* event, const QString& type);
// A daily event's colours (null: none written), a special event's icon.
void SetColours(icalcomponent* event, const QVariant& fore, const QVariant& back);
void SetIcon(icalcomponent* event, const QString& icon);

}  // namespace brindale::exchange
