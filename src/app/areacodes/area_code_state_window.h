#pragma once
// One state's area codes: its name, postal code, area codes and time zone
// from the reference database, read each time the window comes to the front.
#include "app/base/skinned_window.h"

class QLineEdit;
class QPlainTextEdit;

namespace brindale::storage {
class Database;
}

namespace brindale::app {

class AreaCodeStateWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // `reference` may be null (an install without the reference database).
  AreaCodeStateWindow(const WindowContext& context, storage::Database* reference, QWidget* parent = nullptr);
  void SetDisplayState(const QString& stateCode) { displayState_ = stateCode; }
  // Reads the state into the boxes (as on activation).
  void ShowState();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  storage::Database* reference_;
  QString displayState_;
  QLineEdit* name_ = nullptr;
  QLineEdit* code_ = nullptr;
  QPlainTextEdit* areaCodes_ = nullptr;
  QLineEdit* timeZone_ = nullptr;
};

}  // namespace brindale::app
