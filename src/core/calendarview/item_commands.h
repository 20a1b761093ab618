#pragma once
// What a left click or a context command on an item of the week or the day
// view does: the managers and the event editor open for it (as requests),
// holidays and birthdays tell about themselves, and deleting or hiding
// changes the database and has the view drawn again.
#include <QString>
#include <functional>

#include "core/calendarview/picture_view_host.h"
#include "core/calendarview/view_item.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendarview {

UserMessage DeleteEventQuestion();
UserMessage DeleteAllRepeatsQuestion();

class ItemCommands {
 public:
  // `redraw` shows the view again after a change to the database.
  ItemCommands(PictureViewHost& host, storage::Database& db, std::function<void()> redraw)
      : host_(host), db_(db), redraw_(std::move(redraw)) {}

  // A left click. False for a kind the view itself handles (None, OverloadIcons).
  bool Click(const ViewItem& item);
  // A context menu command ("delete event"); false for a command that is
  // not about the item.
  bool Run(const QString& command, const ViewItem& item);

  void Tell(const QString& text, UserMessage::Icon icon, const QString& title = {});
  void TellError(const Error& error);

 private:
  void RequestFor(monthview::Request what, const ViewItem& item);
  void ShowHolidayMessage(const ViewItem& item);
  void OpenContact(const ViewItem& item);
  void EmailContact(const ViewItem& item);
  void HideBirthday(const ViewItem& item);
  void HideHoliday(const ViewItem& item);
  void DeleteEvent(const ViewItem& item);
  void DeleteAllRepeats(const ViewItem& item);
  void ChangeAndRedraw(const Status& changed);

  PictureViewHost& host_;
  storage::Database& db_;
  std::function<void()> redraw_;
};

}  // namespace brindale::calendarview
