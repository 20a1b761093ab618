#pragma once
// The file dialogs of the event manager. Tests and the gallery hand in
// their own answers.
#include <QString>
#include <functional>

class QWidget;

namespace brindale::app {

struct ExchangeDialogs {
  // The chosen path; empty when cancelled. `filter` is "title|*.a;*.b",
  // `folder` where the dialog starts. The save dialog does not ask about
  // an existing file: the manager asks its own question.
  std::function<QString(QWidget* parent, const QString& filter, const QString& folder)> saveFile;
  std::function<QString(QWidget* parent, const QString& filter, const QString& folder)> openFile;
};

// QFileDialog.
ExchangeDialogs DesktopExchangeDialogs();

}  // namespace brindale::app
