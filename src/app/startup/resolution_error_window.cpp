/*
 * Adds a resolutions label between the two messages, fills all three labels with the start-up
 * texts, and lets callers replace each text afterwards.
 */
#include "app/startup/resolution_error_window.h"

#include <QLabel>

#include "app/startup/check_window_look.h"
#include "app/startup/check_window_texts.h"

namespace brindale::app {

ResolutionErrorWindow::ResolutionErrorWindow(const WindowContext& context, WindowPrinter& printer, QWidget* parent)
    : DisplayErrorWindow(context, printer, QStringLiteral("Change Resolution"), parent) {
  // Must come before the texts are set, since SetResolutions writes to this label.
  resolutions_ = AddMiddleLabel(QStringLiteral("lblRes"));
  // The indent sets the list of sizes in from the messages.
  resolutions_->setIndent(24);
  const ResolutionTexts texts = StartupResolutionTexts();
  SetMessage1(texts.message1);
  SetResolutions(texts.resolutions);
  SetMessage2(texts.message2);
  // Sized after all three texts are in place; texts changed later through the setters do not
  // resize the window.
  SizeToBody(kCheckWindowWidth);
}

void ResolutionErrorWindow::SetMessage1(const QString& text) { SetLabelLines(*Message1Label(), text); }
void ResolutionErrorWindow::SetResolutions(const QString& text) { SetLabelLines(*resolutions_, text); }
void ResolutionErrorWindow::SetMessage2(const QString& text) { SetLabelLines(*Message2Label(), text); }
// Returns the text as shown, with LF line breaks rather than CR LF.
QString ResolutionErrorWindow::Resolutions() const { return resolutions_->text(); }

}  // namespace brindale::app
