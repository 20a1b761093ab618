#pragma once
// A window stand-in for the week and day presenters: it keeps what it was
// asked to show and do, and answers questions and the picture selector
// from a script.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

#include "core/calendarview/picture_view_host.h"
#include "support/calendar_test_db.h"

namespace brindale::test {

template <typename HostInterface>
class RecordingViewHost : public HostInterface {
 public:
  QString NotesText() const override { return notesText; }
  void ShowHover(const calendar::Clickable* region) override { hovers.push_back(region ? region->kind : QString()); }
  void FlashSelection() override { ++flashes; }
  void ShowContextMenu(const QStringList& entries) override { menu = entries; }
  void CloseMenus() override { ++menuCloses; }
  void PlayTick() override { ++ticks; }
  bool Ask(const UserMessage& message) override {
    messages.push_back(message);
    if (answers.empty()) return message.buttons == UserMessage::Buttons::Ok;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void OpenAddress(const QString& target) override { addresses.push_back(target); }
  void Perform(const monthview::ViewRequest& request) override { requests.push_back(request); }
  void MonthChanged() override { ++monthChanges; }
  std::optional<calendarview::BackgroundPicture> ChoosePicture(
      const calendarview::BackgroundPicture& current) override {
    offeredPicture = current;
    return pictureChoice;
  }
  void CloseView() override { ++viewCloses; }

  // What the notes box holds: set by each period shown, then "typed".
  QString notesText;
  calendarview::BackgroundPicture shownPicture;
  std::vector<QString> hovers;
  int flashes = 0, menuCloses = 0, ticks = 0, monthChanges = 0, viewCloses = 0;
  QStringList menu;
  std::deque<bool> answers;
  std::vector<UserMessage> messages;
  std::vector<QString> addresses;
  std::vector<monthview::ViewRequest> requests;
  std::optional<calendarview::BackgroundPicture> offeredPicture, pictureChoice;
};

// Ann's database and a presenter of type P on a recording host of type H,
// on Monday 15 March 2004.
template <typename H, typename P>
class ViewPresenterTest : public ::testing::Test {
 protected:
  std::shared_ptr<storage::Database> SharedDb() {
    return std::shared_ptr<storage::Database>(&cal.db(), [](storage::Database*) {});
  }
  QPoint On(const QString& kind, const QString& key = {}) { return PointOn(presenter.Model()->regions, kind, key); }
  QStringList RightClick(QPoint at) {
    presenter.Released(at, Qt::RightButton);
    return host.menu;
  }
  void ContextCommand(QPoint at, const QString& entry) {
    const int index = int(RightClick(at).indexOf(entry));
    ASSERT_GE(index, 0) << entry.toStdString();
    presenter.ContextMenuClicked(index);
  }

  CalendarDb cal;
  FixedWidthMeasure measure;
  FixedClock clock{At(2004, 3, 15, 10)};
  H host;
  P presenter{host, {SharedDb(), cal.paths(), measure, clock}};
};

inline const QString kViewMenuSeparator = "|" + QString(14, QChar(0x00BB));

}  // namespace brindale::test
