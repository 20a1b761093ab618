#pragma once
// Fields and lists are named by the label beside them, so a screen reader
// says what a field is for: the label just left of a field on its line,
// or else just above it, becomes its buddy and the field's accessible name.
// A field that has a name of its own keeps it; a label names one field.
// The one field of a titled group box without a label takes the box's
// title, a tab page that is one field its tab's text; the fields of a tab
// page are named when the page is first shown.
class QWidget;

namespace brindale::app {

void NameFieldsByLabels(QWidget& container);

}  // namespace brindale::app
