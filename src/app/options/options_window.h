#pragma once
// The options window: what happens at login and log out, which companion
// programs run, the graphics cache, and the doors to the skin editor,
// the mail set-up and the calendar server sync. What the boxes mean and store lives in core/options.
#include "app/base/skinned_window.h"
#include "core/monthview/month_view_host.h"
#include "core/options/user_options.h"

class QCheckBox;
class QComboBox;

namespace brindale::app {

class OptionsWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  OptionsWindow(const WindowContext& context, options::OptionsSetup setup, QWidget* parent = nullptr);

  options::OptionsForm Form() const;

 signals:
  // "Mail/SMTP Setup" and "Skin/Theme Manager": the route opens them modally.
  void MailSetupRequested();
  // "Calendar Server Sync": the route opens the sync settings modally.
  void SyncSetupRequested();
  void Requested(const brindale::monthview::ViewRequest& request);
  // The graphics cache was emptied: the month view draws its month anew.
  void CacheCleared();
  // "Restore From Backup…": the route opens the list of kept copies.
  void RestoreRequested();

 private:
  void BuildBody();
  void Show(const options::OptionsForm& form);
  void LogMeInToggled(bool on);
  void AlarmClockToggled(bool on);
  void CacheChosen(int index);
  void ClearCacheClicked();
  void SaveClicked();
  bool Confirmed(const UserMessage& question);

  options::OptionsSetup setup_;
  QCheckBox* show_ = nullptr;
  QCheckBox* autoSync_ = nullptr;
  QCheckBox* wallpaper_ = nullptr;
  QCheckBox* startup_ = nullptr;
  QCheckBox* autoUpdate_ = nullptr;
  QCheckBox* logMeIn_ = nullptr;
  QCheckBox* tocsin_ = nullptr;
  QCheckBox* windbreak_ = nullptr;
  QComboBox* cache_ = nullptr;
  QCheckBox* autoBackup_ = nullptr;
  bool filling_ = false;
};

}  // namespace brindale::app
