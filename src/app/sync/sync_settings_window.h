#pragma once
// The calendar server sync settings: the server, the user name and
// password on it, the calendar's address, and whether (and with which
// address book) the address book is synced too. Save keeps them (the password in
// the desktop's keyring); "Sync Now" keeps them and syncs at once on a
// thread of its own, the window usable meanwhile, and tells the outcome.
#include "app/base/skinned_window.h"
#include "core/sync/background_sync.h"
#include "core/sync/sync_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace brindale::storage {
class Database;
}

namespace brindale::app {

class SyncSettingsWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  SyncSettingsWindow(const WindowContext& context, storage::Database& db, const QString& user,
                     QWidget* parent = nullptr);

  sync::SyncSettingsForm Form() const;
  bool Syncing() const { return running_->running(); }

 signals:
  // A sync ended: the user's events may have changed.
  void Synced();

 private:
  void BuildBody();
  void ShowForm(const sync::SyncSettingsForm& form);
  void ShowPasswordKept();
  void ShowAddressBookUsed(bool used);
  void SaveClicked();
  void SyncNowClicked();
  void SyncFinished(const sync::SyncRunResult& result);
  QMap<QString, QWidget*> Boxes() const;

  storage::Database& db_;
  sync::SyncSettings settings_;
  sync::BackgroundSync* running_ = nullptr;
  QLineEdit* server_ = nullptr;
  QLineEdit* userName_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* calendar_ = nullptr;
  QCheckBox* contacts_ = nullptr;
  QLineEdit* addressBook_ = nullptr;
  QLabel* status_ = nullptr;
  QWidget* syncNow_ = nullptr;
};

}  // namespace brindale::app
