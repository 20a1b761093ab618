#pragma once
// AlarmWindow: one alarm as it falls due. It names the user whose alarm it
// is, its time, subject and details, plays its sound in a loop and then
// nags (tocsin/alarm_sounder.h) until acknowledged; a click on
// "Acknowledge" silences it and leaves the window open for reading with a
// "Close" button. Choosing a snooze time writes the snoozed alarm and
// closes the window. It stays above other windows.
#include <QTimer>
#include <memory>

#include "app/base/skinned_window.h"
#include "core/alarms/alarm_rows.h"
#include "core/tocsin/alarm_sounder.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace brindale::platform {
class Sound;
}

namespace brindale::app {

class AlarmWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  // `user` owns the database the alarm is in; `sound` plays this window's
  // sound alone, so acknowledging one alarm leaves the others ringing.
  AlarmWindow(const WindowContext& context, const QString& user, const alarms::AlarmRow& alarm,
              std::unique_ptr<platform::Sound> sound, QWidget* parent = nullptr);
  ~AlarmWindow() override;

  const QString& User() const { return user_; }
  int AlarmID() const { return alarm_.alarmID; }
  // The sound file played, or "No Sound".
  QString SoundText() const;
  const tocsin::AlarmSounder& Sounder() const { return *sounder_; }

  // The window's minute timer, for tests that cannot wait a minute.
  void MinutePassed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void ButtonClicked();
  void SnoozeChosen(const QString& choice);

  QString user_;
  alarms::AlarmRow alarm_;
  QString soundPath_;
  std::unique_ptr<platform::Sound> sound_;
  std::unique_ptr<tocsin::AlarmSounder> sounder_;
  QTimer minutes_;
  moviebutton::MovieButton* acknowledge_ = nullptr;
  QComboBox* snooze_ = nullptr;
  bool snoozed_ = false;
};

}  // namespace brindale::app
