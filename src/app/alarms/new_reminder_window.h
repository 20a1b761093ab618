#pragma once
// A new e-mail reminder: the event's day, time, name and details, the
// mail's subject, its recipients (the user's own address ticked at the
// start, typed ones, the address book's) and its send times. Saving writes
// one row per send time through alarms::SaveNewReminder and makes sure the
// alarm clock, which mails them, runs.
#include "app/alarms/address_chooser_window.h"
#include "app/base/skinned_window.h"
#include "core/alarms/mail_settings.h"
#include "core/alarms/new_reminder.h"

class QLineEdit;
class QListView;
class QPlainTextEdit;

namespace brindale {
class ProgramSettings;
}
namespace brindale::storage {
class Database;
}

namespace brindale::app {

class WhenPart;

inline const QString kNewReminderTitle = QStringLiteral("Create New Reminder");

// Shows the mail set-up modally; empty where there is none to show.
using MailSetUp = std::function<void()>;

class NewReminderWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  NewReminderWindow(const WindowContext& context, storage::Database& db, const QString& user, ProgramSettings& settings,
                    const alarms::MailSettings& mail, AddressPicker pickAddresses = {}, MailSetUp setUpMail = {});

  // What the boxes and lists hold now.
  alarms::NewReminder Reminder() const;

 signals:
  // Save was clicked, saved or refused: the month view is to be drawn again.
  void SaveTried();
  // Reminder rows were written.
  void RemindersChanged();

 private:
  void BuildBody();
  QWidget* BuildEventPart();
  QWidget* BuildListsPart();
  void AddRecipient(const QString& address);
  void AddCustomClicked();
  void AddressBookClicked();
  void SaveClicked();

  storage::Database& db_;
  QString user_;
  ProgramSettings& settings_;
  AddressPicker pickAddresses_;
  MailSetUp setUpMail_;
  bool hasMailServer_ = false;
  alarms::RecipientList recipients_;
  TickListModel sendTimes_{{QStringLiteral("Time")}};

  WhenPart* when_ = nullptr;
  QLineEdit* eventName_ = nullptr;
  QLineEdit* subject_ = nullptr;
  QPlainTextEdit* details_ = nullptr;
  QListView* recipientList_ = nullptr;
  QListView* times_ = nullptr;
};

}  // namespace brindale::app
