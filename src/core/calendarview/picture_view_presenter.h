#pragma once
// What the week and the day views share, without widgets: the period shown
// (a week or a day) with its notes and background picture, the region
// under the mouse, the context menu and its commands, navigation, keys and
// activation. WeekViewPresenter and DayViewPresenter add their models.
#include <QDate>
#include <QPoint>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/calendar/calendar_notes.h"
#include "core/calendar/day_items.h"
#include "core/calendar/text_measure.h"
#include "core/calendarview/item_commands.h"
#include "core/calendarview/picture_view_host.h"
#include "core/calendarview/view_item.h"
#include "core/paths/install_paths.h"
#include "core/util/clock.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendarview {

struct ViewSetup {
  std::shared_ptr<storage::Database> db;
  InstallPaths paths;
  const calendar::TextMeasure& measure;
  const Clock& clock;
};

// Where a view keeps its notes and picture: the week's table or the day's.
struct NotesStore {
  Result<calendar::PictureNotes> (*load)(storage::Database&, QDate);
  Status (*save)(storage::Database&, QDate, const calendar::PictureNotes&);
};

class PictureViewPresenter {
 public:
  virtual ~PictureViewPresenter() = default;
  PictureViewPresenter(const PictureViewPresenter&) = delete;
  PictureViewPresenter& operator=(const PictureViewPresenter&) = delete;

  // Shows the period holding `day`: keeps the notes and picture of the
  // period shown so far, builds the new one and hands it to the window with
  // its own notes and picture. False when it could not be built (the user
  // was told why); what was shown stays.
  bool Show(QDate day);
  // Keeps the notes box's text and the picture for the period shown.
  void SaveNotes();

  // A period back or on; the period holding today.
  void Previous() { Step(-1); }
  void Next() { Step(1); }
  void ShowToday() { Show(setup_.clock.Today()); }
  // Page Up / Page Down, Home, Escape (closes the open menu, else the
  // window). True when the key was used.
  bool KeyPressed(int key);

  // The mouse over the drawing and a button released on it.
  void Moved(QPoint at);
  void Released(QPoint at, Qt::MouseButton button);
  // An entry of the context menu was clicked (-1: below the last).
  void ContextMenuClicked(int entry);
  void MenuClosed() { menuOpen_ = false; }

  // "Choose Picture": the picture selector, then the period again with the
  // choice. "Remove Picture...": back to no picture.
  void ChoosePicture();
  void RemovePicture();

  // The window came to the front again: the period is built anew, as other
  // windows may have changed it (not when showing it last told the user of
  // a failure, which would only be told again).
  void Activated();
  // The window closes: the notes are kept, and no period is shown any more.
  void Closing();

  // The date that keys the shown period's notes (its Sunday, or the day);
  // null before the first period and after closing.
  QDate ShownKey() const { return shown_; }
  const BackgroundPicture& Picture() const { return picture_; }
  // The region under the mouse or last clicked (-1: none).
  int CurrentRegion() const { return current_; }
  bool ContextMenuOpen() const { return menuOpen_; }
  const QStringList& ContextEntries() const { return entries_; }

 protected:
  PictureViewPresenter(PictureViewHost& host, ViewSetup setup, NotesStore notes, int stepDays);

  // Builds the period holding `day` and keeps it; gives the date that keys
  // its notes.
  virtual Result<QDate> Build(QDate day) = 0;
  // Hands the period just built to the window with its notes.
  virtual void Present(const QString& notes, bool periodChanged) = 0;
  // The shown period's regions in hit-test order (none before the first).
  virtual const std::vector<calendar::Clickable>& Regions() const = 0;
  virtual ViewItem ItemOf(const calendar::Clickable& region) const = 0;
  // A left click, or a command acting as one. The day view adds its list.
  virtual void Act(const ViewItem& item);

  ItemCommands& Commands() { return commands_; }
  storage::Database& Db() const { return *setup_.db; }
  const ViewSetup& Setup() const { return setup_; }

 private:
  void Step(int periods);
  void RunContextCommand(const QString& command);
  void Tell(const Error& error, UserMessage::Icon icon);

  PictureViewHost& host_;
  ViewSetup setup_;
  NotesStore notes_;
  int stepDays_;
  ItemCommands commands_;
  QDate shown_;
  BackgroundPicture picture_;
  int current_ = -1;
  bool menuOpen_ = false;
  QStringList entries_;
  ViewItem contextItem_;  // what the open context menu was opened on
  // Whether showing the period last told the user something: activation
  // then leaves it, so a lasting failure is not told over and over.
  bool lastShowTold_ = false;
  int told_ = 0;
};

}  // namespace brindale::calendarview
