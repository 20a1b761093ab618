#pragma once
// "Restore From Backup…": the copies kept of the user's database, with when
// each was taken and how many events it holds. A chosen copy, once the
// user's password is given, takes the database's place at the next login.
#include <vector>

#include "app/base/skinned_window.h"
#include "core/upgrade/automatic_backups.h"
#include "core/util/list_rows_model.h"

class QLabel;
class QLineEdit;
class QTreeView;

namespace brindale {
class UserAccounts;
}

namespace brindale::app {

class RestoreBackupWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  RestoreBackupWindow(const WindowContext& context, const UserAccounts& accounts, QString user,
                      QWidget* parent = nullptr);

  const ListRowsModel& Copies() const { return rows_; }
  void Pick(int row);

 private:
  void BuildBody();
  void ShowWaiting();
  void RestoreClicked();
  void KeepClicked();

  const UserAccounts& accounts_;
  const QString user_;
  std::vector<KeptCopy> copies_;
  ListRowsModel rows_;
  QTreeView* list_ = nullptr;
  QLabel* waiting_ = nullptr;
  QWidget* keep_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace brindale::app
