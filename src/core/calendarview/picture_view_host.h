#pragma once
// What the week and day views' presenters ask of their windows beside
// showing their period: the hover box, the context menu, questions, other
// windows (as the month view's ViewRequests), the picture selector, and
// closing. The window draws and owns the widgets; the presenter decides.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/calendar/day_items.h"
#include "core/calendarview/background_picture.h"
#include "core/monthview/month_view_host.h"
#include "core/util/user_message.h"

namespace brindale::calendarview {

class PictureViewHost {
 public:
  virtual ~PictureViewHost() = default;

  virtual QString NotesText() const = 0;

  // The selection box around the region under the mouse (null: none).
  virtual void ShowHover(const calendar::Clickable* region) = 0;
  // The selection box turns red for a moment: the region was clicked.
  virtual void FlashSelection() = 0;
  virtual void ShowContextMenu(const QStringList& entries) = 0;
  virtual void CloseMenus() = 0;
  virtual void PlayTick() = 0;

  // True for Ok or Yes.
  virtual bool Ask(const UserMessage& message) = 0;
  // A mailto: address, in its default handler.
  virtual void OpenAddress(const QString& target) = 0;
  virtual void Perform(const monthview::ViewRequest& request) = 0;
  // Something the month shows was changed here (an item deleted or hidden).
  virtual void MonthChanged() = 0;
  // The picture selector, opened on `current`: the choice, or none when the
  // user cancelled.
  virtual std::optional<BackgroundPicture> ChoosePicture(const BackgroundPicture& current) = 0;
  virtual void CloseView() = 0;
};

}  // namespace brindale::calendarview
