#pragma once
// What the expense entry window and the trip editor share: the date label
// with "Select Date" and its pop-up calendar, the description box, "Cancel"
// and "Save & Close", and the question before unsaved changes are left
// (typing in any box counts as a change).
#include <QDate>
#include <QString>
#include <functional>

#include "app/base/skinned_window.h"

class QComboBox;
class QFormLayout;
class QTextEdit;

namespace brindale::app {

class WhenPart;

class LedgerEntryWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  explicit LedgerEntryWindow(const WindowContext& context);

  bool HasChanged() const { return changed_; }
  QString DateText() const;
  QString DescriptionText() const;

 signals:
  void Saved();

 protected:
  // The rows between the date and the description, for the window to fill.
  QFormLayout* Fields() const { return fields_; }
  // Lays the window out once the fields are in.
  void Finish(const QString& descriptionLabel, const QString& dateLabel);
  void ShowDate(const QString& dateText, const QString& description);
  // Typing in the box counts as a change from now on.
  void WatchForChanges(QWidget* box);
  void ClearChanged() { changed_ = false; }
  // An editable drop-down list of `items`.
  QComboBox* MakeChoiceBox(const QString& name, const QStringList& items);
  // Runs `leave` when the box loses the focus.
  void OnLeaving(QComboBox* box, std::function<void()> leave);
  virtual void SaveClicked() = 0;
  void FrameCloseRequested() override;

 private:
  WhenPart* when_ = nullptr;
  QFormLayout* fields_ = nullptr;
  QTextEdit* description_ = nullptr;
  bool changed_ = false;
};

}  // namespace brindale::app
