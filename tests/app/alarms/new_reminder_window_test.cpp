// The new-reminder window and the address chooser: the recipients and their
// rules, the send times, the refusals of a save and the rows it writes.
#include <QComboBox>
#include <QListView>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "app/alarms/address_chooser_window.h"
#include "app/alarms/new_reminder_window.h"
#include "controls/datewheel/quick_calendar.h"
#include "core/settings/program_settings.h"
#include "core/startup/run_entries.h"
#include "support/calendar_test_db.h"
#include "support/pinned_clock.h"
#include "support/row_texts.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::At;
using test::Child;
using test::ClickButton;

class NewReminderTest : public ::testing::Test {
 protected:
  // The address-book callback returns whatever chosen_ holds when it is called. The mail set-up
  // hook is left empty unless offerMailSetUp_ is true, so a test can open the window with nothing
  // to offer.
  std::unique_ptr<NewReminderWindow> MakeWindow(const alarms::MailSettings& mail = {}) {
    MailSetUp setUpMail;
    // Each call of the hook only counts in mailSetUps_.
    if (offerMailSetUp_) setUpMail = [this] { ++mailSetUps_; };
    auto w = std::make_unique<NewReminderWindow>(
        Context(), cal_.db(), "ann", settings_, mail, [this] { return chosen_; }, setUpMail);
    w->show();
    return w;
  }
  WindowContext Context() { return {cal_.paths(), skin_, messages_, fakes_.services(), dialogs_}; }
  // Reads the display text of each row of the named list's model; with tickedOnly, only rows whose
  // check state is Checked are kept.
  static QStringList Items(const QWidget& w, const char* name, bool tickedOnly = false) {
    QStringList items;
    const QAbstractItemModel* rows = Child<QListView>(w, name)->model();
    for (int i = 0; i < rows->rowCount(); ++i) {
      const QModelIndex row = rows->index(i, 0);
      if (!tickedOnly || row.data(Qt::CheckStateRole).toInt() == Qt::Checked) items << row.data().toString();
    }
    return items;
  }
  static void Tick(QWidget& w, const char* name, const QString& text, bool on = true) {
    QAbstractItemModel* rows = Child<QListView>(w, name)->model();
    // match with a hit count of -1 returns every row whose display text equals text exactly, so a
    // duplicate would be ticked too, and text that matches no row changes nothing.
    for (const QModelIndex& row : rows->match(rows->index(0, 0), Qt::DisplayRole, text, -1, Qt::MatchExactly))
      rows->setData(row, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }
  void Pick(QWidget& w, QDate day) {
    ClickButton(w, "cmdChoose");
    auto* picker = Child<datewheel::QuickCalendar>(w, "datePicker");
    picker->SetDate(day);
    emit picker->DayClicked();
  }
  // delivertime|eventtime|eventname|subject|Recipients|BaseID is the first.
  QStringList Rows() {
    // Appending '' turns both stored times into text, and the last column is 1 when the row's
    // BaseID equals the lowest reminder id.
    return test::RowTexts(cal_.db(),
                          "SELECT delivertime || '', eventtime || '', eventname, subject, Recipients, "
                          "BaseID = (SELECT min(reminderid) FROM tblReminders) FROM tblReminders ORDER BY reminderid");
  }

  test::PinnedClock pinned_{At(2026, 3, 15, 10)};
  test::CalendarDb cal_;
  skins::SkinSettings skin_ = skins::DefaultSkin(cal_.paths().Root());
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
  test::FakeServices fakes_;
  ProgramSettings settings_;
  QString chosen_;
  bool offerMailSetUp_ = true;
  int mailSetUps_ = 0;
};

TEST_F(NewReminderTest, RecipientsStartWithTheUsersAddressAndKeepOneOfEach) {
  // The first value is the user's address, which starts ticked as the only recipient; the last is
  // the subject the next check expects to stay out of the subject box.
  auto w = MakeWindow({"ann@home.example", std::nullopt, std::nullopt, "Don't forget"});
  EXPECT_EQ(w->windowTitle(), "Create New Reminder -- Brindale v 2.5");
  EXPECT_EQ(Items(*w, "lstRecips", true), QStringList{"ann@home.example"});
  // Only the recipient is filled in from the mail set-up, not the subject.
  EXPECT_EQ(Child<QLineEdit>(*w, "txtSubject")->text(), "");
  // Twelve send-time choices, none ticked at the start.
  EXPECT_EQ(Items(*w, "lstTimes").size(), 12);
  EXPECT_TRUE(Items(*w, "lstTimes", true).isEmpty());
  for (auto [name, caption] : {std::pair{"cmdChoose", "Event Date"},
                               {"cmdCustom", "Add Custom"},
                               {"cmdAddressBook", "Address Book"},
                               {"cmdSave", "Save"},
                               {"cmdCancel", "Cancel"}})
    EXPECT_EQ(test::Caption(*w, name), caption);

  // "bob@home" and "@home.example" are refused; an empty entry adds nothing and asks nothing. The
  // last two entries differ only in letter case from addresses already listed, and they are
  // neither refused nor added again, as the list checked further down shows.
  const struct {
    QString typed;
    QString refusal;  // empty: none
  } typedCases[] = {
      {"", ""},
      {"bob@home", "That is not a valid email address..."},
      {"@home.example", "That is not a valid email address..."},
      {"Bob@Home.example", ""},
      {"bob@home.example", ""},
      {"ANN@HOME.EXAMPLE", ""},
  };
  for (const auto& c : typedCases) {
    SCOPED_TRACE(c.typed.toStdString());
    messages_ = ScriptedMessageBoxes();
    // Each Add Custom click takes one scripted text as the typed address.
    dialogs_.ScriptTexts({c.typed});
    ClickButton(*w, "cmdCustom");
    EXPECT_EQ(messages_.asked().isEmpty() ? QString() : messages_.asked()[0].text, c.refusal);
  }
  EXPECT_EQ(messages_.asked().size(), 0);
  chosen_ = "carl@work.example,bob@HOME.example";
  ClickButton(*w, "cmdAddressBook");
  // carl is appended after the earlier entries, and Bob keeps the spelling it was first added
  // with.
  EXPECT_EQ(Items(*w, "lstRecips"), QStringList({"ann@home.example", "Bob@Home.example", "carl@work.example"}));
  Tick(*w, "lstRecips", "Bob@Home.example", false);
  // The recipients are the ticked entries, in list order, joined by commas.
  EXPECT_EQ(w->Reminder().recipients, "ann@home.example,carl@work.example");
}

TEST_F(NewReminderTest, SavingWritesARowPerSendTimeStillAhead) {
  // Against 10:00 on 15 March, for an event at 6 PM on the 17th: 90 days before has gone by, so
  // only 24 hours before (16th at 18:00) and the event time itself are written; 30 and 7 days
  // before have both gone by, which leaves nothing to send; "Now" is written as the pinned time
  // plus one minute, 10:01; unticking the only recipient is refused; 9 AM today is refused before
  // any send time is looked at.
  const struct {
    const char* name;
    QDate day;
    QString hour, ampm;
    QStringList times;
    bool recipient;
    QString refusedTitle;
    QStringList rows;
  } cases[] = {
      {"an event two days ahead",
       QDate(2026, 3, 17),
       "6",
       "PM",
       {"90 Days Before Event", "24 Hours before Event", "At Time of the Event"},
       true,
       {},
       {"2026-03-16 18:00:00|2026-03-17 18:00:00|Recital|Reminder|ann@home.example|1",
        "2026-03-17 18:00:00|2026-03-17 18:00:00|Recital|Reminder|ann@home.example|1"}},
      {"only times gone by",
       QDate(2026, 3, 17),
       "6",
       "PM",
       {"30 Days Before Event", "7 Days Before Event"},
       true,
       "Invalid Send Times",
       {}},
      {"now alone",
       QDate(2026, 6, 1),
       "1",
       "AM",
       {"Now"},
       true,
       {},
       {"2026-03-15 10:01:00|2026-06-01 01:00:00|Recital|Reminder|ann@home.example|1"}},
      {"no recipient", QDate(2026, 6, 1), "1", "AM", {"Now"}, false, "No Recipient Selected", {}},
      {"earlier today", {}, "9", "AM", {"Now"}, true, "Invalid Alarm Time", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(cal_.db().Execute("DELETE FROM tblReminders").ok());
    messages_ = ScriptedMessageBoxes();
    fakes_.autostart.entries.clear();
    // A mail server is given, so none of these saves warns about mail.
    auto w = MakeWindow({"ann@home.example", "mail.home.example", {}, {}});
    if (c.day.isValid()) Pick(*w, c.day);
    // Minutes are left at their default, which is why every expected time ends in :00.
    Child<QComboBox>(*w, "cmbHour")->setCurrentText(c.hour);
    Child<QComboBox>(*w, "cmbAMPM")->setCurrentText(c.ampm);
    test::Type(*w, "txtDesc", "Recital");
    test::Type(*w, "txtSubject", "Reminder");
    if (!c.recipient) Tick(*w, "lstRecips", "ann@home.example", false);
    for (const QString& time : c.times) Tick(*w, "lstTimes", time);
    int changed = 0;
    QObject::connect(w.get(), &NewReminderWindow::RemindersChanged, [&changed] { ++changed; });
    ClickButton(*w, "cmdSave");
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(messages_.asked().isEmpty() ? QString() : messages_.asked()[0].title, c.refusedTitle);
    EXPECT_EQ(changed, c.refusedTitle.isEmpty() ? 1 : 0);
    EXPECT_EQ(w->ClosingSoon(), c.refusedTitle.isEmpty());
    // The alarm clock is registered to run at start-up only when the save goes through.
    EXPECT_EQ(fakes_.autostart.Entry(kTocsinRunEntry).isEmpty(), !c.refusedTitle.isEmpty());
  }
}

// The alarm clock mails nothing for a user without a mail server: the save
// goes through, and says so.
TEST_F(NewReminderTest, SavingWithoutAMailServerWarnsAndOffersTheMailSetUp) {
  // No server, "none" and a blank server are all treated as missing: with the set-up hook offered,
  // a Yes/No question is asked and Yes runs the hook once; without the hook only an OK warning is
  // shown; a real server means no question at all.
  const struct {
    std::optional<QString> server;
    bool offer;
    QList<MessageAnswer> answers;
    std::optional<MessageButtons> asked;
    int setUps;
  } cases[] = {
      {std::nullopt, true, {MessageAnswer::Yes}, MessageButtons::YesNo, 1},
      {"none", true, {MessageAnswer::No}, MessageButtons::YesNo, 0},
      {" ", false, {}, MessageButtons::Ok, 0},
      {"mail.home.example", true, {}, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server.value_or("(null)").toStdString());
    // The scripted answers reply to the warning in order.
    messages_ = ScriptedMessageBoxes(c.answers);
    offerMailSetUp_ = c.offer;
    mailSetUps_ = 0;
    ASSERT_TRUE(cal_.db().Execute("DELETE FROM tblReminders").ok());
    auto w = MakeWindow({"ann@home.example", c.server, {}, {}});
    Pick(*w, QDate(2026, 6, 1));
    Tick(*w, "lstTimes", "Now");
    ClickButton(*w, "cmdSave");
    // The row is written in every case, so the warning never stops the save.
    EXPECT_EQ(Rows().size(), 1);
    EXPECT_TRUE(w->ClosingSoon());
    ASSERT_EQ(messages_.asked().size(), c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_EQ(messages_.asked()[0].title, "No SMTP Server");
      EXPECT_EQ(messages_.asked()[0].buttons, *c.asked);
    }
    EXPECT_EQ(mailSetUps_, c.setUps);
  }
}

TEST_F(NewReminderTest, APickedDayThatIsOverIsRefused) {
  auto w = MakeWindow();
  // 1 March is before the pinned day, so it is refused and the label keeps today.
  Pick(*w, QDate(2026, 3, 1));
  ASSERT_EQ(messages_.asked().size(), 1);
  EXPECT_EQ(messages_.asked()[0].text, "Unfortunately Brindale cannot send reminders back in time...");
  EXPECT_EQ(Child<QLabel>(*w, "lblDate")->text(), "03/15/2026");
}

TEST_F(NewReminderTest, TheChooserListsEachContactOnceWithItsFirstAddress) {
  {
    // An empty address book shows one placeholder row that cannot be ticked, and nothing is
    // chosen.
    AddressChooserWindow empty(Context(), cal_.db());
    const QAbstractItemModel* list = Child<QListView>(empty, "lstNames")->model();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->index(0, 0).data().toString(), "No addresses in address book yet!");
    EXPECT_FALSE(list->flags(list->index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(empty.Chosen().isEmpty());
  }
  // Zed has two addresses joined by "/", and amy has none.
  for (auto [display, email] : {std::pair{"Zed", "z@x.example/zz@x.example"},
                                {"amy", ""},
                                {"Bob (work)", "bob@x.example"},
                                {"al", "al@x.example"}})
    cal_.Run("INSERT INTO tblAddresses (display, email) VALUES (?, ?)", {display, email});
  AddressChooserWindow chooser(Context(), cal_.db());
  EXPECT_EQ(chooser.windowTitle(), "Address Selection -- Brindale v 2.5");
  // Each contact is shown with its first address only, amy is left out for having none, and the
  // names run al, Bob, Zed regardless of letter case.
  EXPECT_EQ(Items(chooser, "lstNames"),
            QStringList({"al (al@x.example)", "Bob (work) (bob@x.example)", "Zed (z@x.example)"}));
  EXPECT_EQ(test::Caption(chooser, "cmdDone"), "Done!");
  Tick(chooser, "lstNames", "Zed (z@x.example)");
  Tick(chooser, "lstNames", "Bob (work) (bob@x.example)");
  // Chosen gives the ticked addresses in list order, not in the order they were ticked.
  EXPECT_EQ(chooser.Chosen(), QStringList({"bob@x.example", "z@x.example"}));
}

}  // namespace
}  // namespace brindale::app
