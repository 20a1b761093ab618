/*
 * Holds the texts the event manager shows and builders for its message boxes. The file dialog
 * filters use the form "title|*.a;*.b", and the presenter takes the first pattern of a filter as
 * the default extension. The explanations, and the mail subject and body, are fixed strings. Each
 * builder fills a UserMessage with its text, icon, title and buttons. The host's Ask returns true
 * for Yes or Ok, so only the overwrite and replace-icon questions lead to a real choice.
 */
#pragma once
// What the event manager and its selection windows tell the user.
#include <QString>

#include "core/util/user_message.h"

namespace brindale::exchange {

// The pattern after "|" is what a name typed without an extension gets: ".cxm" here.
inline const QString kExchangeFilter = QStringLiteral("Brindale Export Files|*.cxm");
inline const QString kHtmlFilter = QStringLiteral("HTML Files|*.html;*.htm");
inline const QString kIcsFilter = QStringLiteral("iCalendar Files|*.ics");

inline const QString kExportExplanation = QStringLiteral(
    "This feature will allow you to export daily events or special events so other people can import them into "
    "their version of Brindale!  Select the events you'd like to export from the box below by placing  a check mark "
    "in the left column and press Export Now to continue.");
inline const QString kHtmlExplanation = QStringLiteral(
    "This feature will allow you to export daily events or special events to an HTML page you can display on your "
    "website, or email to people!  Select the events you'd like to export from the box below by placing  a check "
    "mark in the left column and press Export Now to continue.");
inline const QString kImportExplanation = QStringLiteral(
    "The following events are contained in the file you chose to import, select the events you'd like to import "
    "into your calendar and click \"Import Now\" to continue.  You may also choose whether or not you'd like to "
    "import the icon files from the selected events.");

// The hand-over of an exported file to the mail program.
inline const QString kMailSubject = QStringLiteral("Exported Brindale Events");
// The body starts with a space and two CRLF line breaks ahead of the line naming the program.
inline const QString kMailBody = QStringLiteral(" \r\n\r\n Exported from Brindale Custom Calendar 2.5");

// YesNo, so Ask's true means the user chose to overwrite.
inline UserMessage OverwriteQuestion() {
  return {QStringLiteral("The file selected already exists, do you wish to overwrite?"),
          UserMessage::Icon::Question,
          QStringLiteral("File Exists"),
          UserMessage::Buttons::YesNo,
          {}};
}

// The count fills the text as a plain number, and the box uses the Warning icon.
inline UserMessage ExportedMessage(int count) {
  return {QStringLiteral("Export Successful, %1 events exported!").arg(count),
          UserMessage::Icon::Warning,
          QStringLiteral("Export Complete"),
          UserMessage::Buttons::Ok,
          {}};
}

inline UserMessage ImportedMessage(int count) {
  return {QStringLiteral("Import Successful, %1 events imported!").arg(count),
          UserMessage::Icon::Warning,
          QStringLiteral("Import Complete"),
          UserMessage::Buttons::Ok,
          {}};
}

// The flag chooses only the verb; the title and the icon are the same for both.
inline UserMessage NothingTickedMessage(bool exporting) {
  return {exporting ? QStringLiteral("Please select at least one event to export, or click cancel.")
                    : QStringLiteral("Please select at least one event to import, or click cancel."),
          UserMessage::Icon::Warning,
          QStringLiteral("No Events Selected"),
          UserMessage::Buttons::Ok,
          {}};
}

// "3 events selected for export"
inline QString SelectedText(int count, bool exporting) {
  // The count fills %1 first, then the chained arg puts the word into %2.
  return QStringLiteral("%1 events selected for %2").arg(count).arg(exporting ? "export" : "import");
}

// Replacing an icon of the icons folder whose bytes differ from the file's.
inline UserMessage ReplaceIconQuestion(const QString& name) {
  // Built by YesNoQuestion, with the icon name shown in quotes; a Yes adds the name to
  // replaceIcons.
  return YesNoQuestion(QStringLiteral("The icon \"%1\" already exists with a different picture. Do you wish to "
                                      "replace it with the one from the file?")
                           .arg(name),
                       QStringLiteral("Replace Icon?"), UserMessage::Icon::Question);
}

}  // namespace brindale::exchange
