#pragma once
// A new alarm: its day, time, repeats, subject, text and sound. Saving
// writes the alarm through alarms::SaveNewAlarm and makes sure the alarm
// clock runs; the window only shows the boxes and turns clicks into calls.
#include "app/base/skinned_window.h"
#include "core/alarms/new_alarm.h"
#include "core/alarms/sound_library.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace brindale {
class ProgramSettings;
}
namespace brindale::storage {
class Database;
}

namespace brindale::app {

class WhenPart;

inline const QString kNewAlarmTitle = QStringLiteral("Create New Alarm");

class NewAlarmWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  NewAlarmWindow(const WindowContext& context, storage::Database& db, const QString& user, ProgramSettings& settings);

  // What the boxes hold now.
  alarms::NewAlarm Alarm() const;

 signals:
  // Save was clicked, saved or refused: the month view is to be drawn again.
  void SaveTried();
  // An alarm was written.
  void AlarmsChanged();

 private:
  void BuildBody();
  QWidget* BuildWhenPart();
  QWidget* BuildSoundPart();
  void FillSounds();
  void SelectSound(const alarms::SoundChoice& choice);
  void PreviewClicked();
  void BrowseClicked();
  void GetMoreClicked();
  void SaveClicked();

  storage::Database& db_;
  QString user_;
  ProgramSettings& settings_;

  WhenPart* when_ = nullptr;
  QComboBox* repeat_ = nullptr;
  QLineEdit* count_ = nullptr;
  QLineEdit* subject_ = nullptr;
  QPlainTextEdit* details_ = nullptr;
  QComboBox* sounds_ = nullptr;
};

}  // namespace brindale::app
