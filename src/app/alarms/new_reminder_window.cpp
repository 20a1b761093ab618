/*
 * Builds the window for a new e-mail reminder and saves it. The left column holds the event's day
 * and time (through WhenPart), its name, the mail's subject and the details. The right column
 * holds the recipient list and the tickable send-time list. Reminder() gathers whatever the boxes
 * hold at that moment. SaveClicked emits SaveTried, hands that snapshot to alarms::SaveNewReminder
 * and, on success, emits RemindersChanged, starts the alarm clock where it can and warns about a
 * missing mail server. It then passes the outcome, good or bad, to ApplySaveOutcome.
 */
#include "app/alarms/new_reminder_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>

#include "app/base/dialog_parts.h"
#include "app/base/dialogs.h"
#include "app/base/save_outcome_view.h"
#include "app/base/when_part.h"
#include "core/alarms/shown_time.h"
#include "core/util/clock.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/alarms/tocsin_start.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kDetailsHeight = 100;
constexpr int kListHeight = 120;
constexpr int kWindowWidth = 700;

}  // namespace

NewReminderWindow::NewReminderWindow(const WindowContext& context, storage::Database& db, const QString& user,
                                     ProgramSettings& settings, const alarms::MailSettings& mail,
                                     AddressPicker pickAddresses, MailSetUp setUpMail)
    : SkinnedWindow(context),
      db_(db),
      user_(user),
      settings_(settings),
      pickAddresses_(std::move(pickAddresses)),
      setUpMail_(std::move(setUpMail)),
      hasMailServer_(mail.HasServer()) {
  // With no picker passed in, the Address Book button falls back to ChooseAddresses over this
  // window's context and database. The lambda captures `this`, so it is only valid while the
  // window lives.
  if (!pickAddresses_) pickAddresses_ = [this] { return ChooseAddresses(this->context(), db_); };
  SetCaption(SuiteCaption(kNewReminderTitle));
  KeepSize();
  BuildBody();
  // The mail set-up's own address, when it has one, goes into the recipient list before the first
  // sizing.
  if (mail.email) AddRecipient(*mail.email);
  // Sized only after every part exists, so the measured body includes them all, at the fixed width
  // of 700.
  SizeToBody(kWindowWidth);
}

void NewReminderWindow::BuildBody() {
  QFrame* outline = MakeOutline(*this);
  auto* parts = new QHBoxLayout(outline);
  parts->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  parts->setSpacing(14);
  // Both parts get stretch factor 1, so they split the outline's width evenly.
  parts->addWidget(BuildEventPart(), 1);
  parts->addWidget(BuildListsPart(), 1);

  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("Save"), QStringLiteral("cmdSave"), this, &NewReminderWindow::SaveClicked);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(outline);
  column->addLayout(buttons.row);
}

QWidget* NewReminderWindow::BuildEventPart() {
  auto* part = new QWidget(Body());
  auto* grid = new QGridLayout(part);
  grid->setContentsMargins(0, 0, 0, 0);
  // The day check refuses a picked day through alarms::RefusePickedDay, with "reminders" as the
  // noun and the program clock as "now". Dates are shown through alarms::ShownDate.
  when_ = new WhenPart(*this, {QStringLiteral("Event Date"), alarms::ShownDate, [](QDate day) {
                                 return alarms::RefusePickedDay(day, QStringLiteral("reminders"), ProgramClock());
                               }});
  grid->addWidget(MakeLabel(*this, QStringLiteral("Event Date:")), 0, 0);
  grid->addLayout(when_->DateRow(), 0, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Event Time:")), 1, 0);
  grid->addLayout(when_->TimeRow(), 1, 1);
  auto box = [part](const QString& name) {
    auto* made = new QLineEdit(part);
    made->setObjectName(name);
    return made;
  };
  eventName_ = box(QStringLiteral("txtDesc"));
  subject_ = box(QStringLiteral("txtSubject"));
  grid->addWidget(MakeLabel(*this, QStringLiteral("Event Name:")), 2, 0);
  grid->addWidget(eventName_, 2, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Reminder Subject:")), 3, 0);
  grid->addWidget(subject_, 3, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Details:")), 4, 0, 1, 2);
  details_ = new QPlainTextEdit(part);
  details_->setObjectName(QStringLiteral("rtbDetails"));
  details_->setMinimumHeight(kDetailsHeight);
  grid->addWidget(details_, 5, 0, 1, 2);
  grid->setRowStretch(5, 1);
  grid->setColumnStretch(1, 1);
  return part;
}

QWidget* NewReminderWindow::BuildListsPart() {
  auto* part = new QWidget(Body());
  auto* column = new QVBoxLayout(part);
  column->setContentsMargins(0, 0, 0, 0);
  recipientList_ = new QListView(part);
  recipientList_->setObjectName(QStringLiteral("lstRecips"));
  recipientList_->setModel(&recipients_.rows());
  recipientList_->setFixedHeight(kListHeight);
  times_ = new QListView(part);
  times_->setObjectName(QStringLiteral("lstTimes"));
  sendTimes_.SetRows(alarms::SendTimeRows());
  times_->setModel(&sendTimes_);
  // Every send time in view at once.
  times_->setFixedHeight(times_->sizeHintForRow(0) * sendTimes_.rowCount() + 2 * times_->frameWidth() + 2);
  // The height fits every row, so the scroll bar is switched off. For example, 5 rows of 18 px
  // with a 1 px frame give 18*5 + 2 + 2 = 94 px.
  times_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* custom =
      MakeButton(QStringLiteral("Add Custom"), QStringLiteral("cmdCustom"), this, &NewReminderWindow::AddCustomClicked);
  auto* book = MakeButton(QStringLiteral("Address Book"), QStringLiteral("cmdAddressBook"), this,
                          &NewReminderWindow::AddressBookClicked);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(custom);
  buttons->addWidget(book);
  buttons->addStretch(1);

  column->addWidget(MakeLabel(*this, QStringLiteral("Reminder Recipients:")));
  column->addWidget(recipientList_);
  column->addLayout(buttons);
  column->addWidget(MakeLabel(*this, QStringLiteral("Reminder Times:")));
  column->addWidget(times_);
  column->addStretch(1);
  return part;
}

void NewReminderWindow::AddRecipient(const QString& address) { recipients_.Add(address); }

// Only ticked recipients and ticked send times are taken. Send times keep the list's order.
alarms::NewReminder NewReminderWindow::Reminder() const {
  alarms::NewReminder reminder;
  reminder.eventTime = when_->Time();
  reminder.eventName = eventName_->text();
  reminder.subject = subject_->text();
  reminder.details = details_->toPlainText();
  reminder.recipients = recipients_.Ticked();
  // Each ticked value is read with QVariant::toInt, so a value that is not a number becomes 0.
  for (const QVariant& choice : sendTimes_.TickedValues()) reminder.sendTimes.push_back(choice.toInt());
  return reminder;
}

// A blank answer, as on cancel, adds nothing and shows nothing. Text that fails
// alarms::LooksLikeAddress shows a message and is not added.
void NewReminderWindow::AddCustomClicked() {
  const QString typed = context().dialogs.AskText(alarms::kCustomAddressPrompt, alarms::kCustomAddressTitle, context());
  if (typed.isEmpty()) return;
  if (!alarms::LooksLikeAddress(typed)) {
    Tell(*this, alarms::NotAnAddressMessage());
    return;
  }
  AddRecipient(typed);
}

void NewReminderWindow::AddressBookClicked() {
  // The picker's answer is split on commas, and each piece is added in order as it stands, with no
  // trimming here.
  for (const QString& address : pickAddresses_().split(u',')) AddRecipient(address);
}

void NewReminderWindow::SaveClicked() {
  // Emitted before saving, so the month view is redrawn even when the save is refused.
  emit SaveTried();
  const SaveOutcome out = alarms::SaveNewReminder(db_, Reminder(), user_);
  if (out.saved()) {
    emit RemindersChanged();
    const platform::Services& services = context().services;
    // The alarm clock is only started when both the autostart and shell services exist; otherwise
    // this step is skipped.
    if (services.autostart && services.shell)
      alarms::EnsureTocsinRuns(context().paths, *services.autostart, *services.shell, settings_);
    // Saved all the same: the server may be set up any time before it is
    // due. Asked before the window starts closing, which it is over.
    if (!hasMailServer_) {
      const bool offer = static_cast<bool>(setUpMail_);
      // The message's wording depends on whether a set-up can be offered. A "yes" only opens the
      // set-up when one was given.
      if (AskYes(*this, alarms::NoMailServerMessage(offer)) && offer) setUpMail_();
    }
  }
  // Runs for both saved and refused outcomes, and tells ApplySaveOutcome which boxes stand for the
  // Subject and Details fields.
  ApplySaveOutcome(*this, out, {{FormField::Subject, subject_}, {FormField::Details, details_}});
}

}  // namespace brindale::app
