/*
 * Drives the period shown by a week or day view. Show first saves the notes and picture of the
 * period shown so far, then checks the year and asks the subclass's Build for the new period's
 * key. It then loads that key's notes through the NotesStore and hands them to Present. Mouse
 * moves and releases hit-test the subclass's Regions and turn a hit into a ViewItem: a left click
 * acts on it, and a right click opens a context menu whose entries and item stay in entries_ and
 * contextItem_ until an entry is clicked. Every message goes through Tell, whose counter lets Show
 * record whether it told the user anything.
 */
#include "core/calendarview/picture_view_presenter.h"

#include "core/calendar/view_years.h"
#include "core/monthview/month_menus.h"

namespace brindale::calendarview {

// The callback given to commands_ shows shown_ again, so the view is rebuilt after a command
// changes the data.
PictureViewPresenter::PictureViewPresenter(PictureViewHost& host, ViewSetup setup, NotesStore notes, int stepDays)
    : host_(host), setup_(std::move(setup)), notes_(notes), stepDays_(stepDays), commands_(host, *setup_.db, [this] {
        Show(shown_);
      }) {}

bool PictureViewPresenter::Show(QDate day) {
  // Counting first lets the end of Show tell whether anything in this call, the save included,
  // told the user something.
  const int toldBefore = told_;
  // Saving comes first, while shown_ and picture_ still belong to the old period, so a refused
  // year or failed build below leaves the old period shown with its notes kept.
  SaveNotes();
  if (Status years = calendar::CheckViewYears(day); !years) {
    Tell(years.error(), UserMessage::Icon::Information);
    return false;
  }
  auto key = Build(day);
  // A failed build sets lastShowTold_, so Activated does not build again and repeat the message.
  if (!key) {
    Tell(key.error(), UserMessage::Icon::Critical);
    lastShowTold_ = true;
    return false;
  }
  // Re-showing the same period, as commands, picture changes and Activated do, gives false unless
  // Build keys it differently.
  const bool changed = *key != shown_;
  shown_ = *key;
  // The old hover index means nothing among the new period's regions.
  current_ = -1;
  auto notes = notes_.load(Db(), shown_);
  // Notes that cannot be loaded still show the period, with the heading text, no picture and the
  // default opacity; the error is told only after Present.
  const calendar::PictureNotes kept =
      notes ? *notes
            : calendar::PictureNotes{calendar::kNoteletHeading, calendar::kNoPicture, calendar::kDefaultPictureOpacity};
  picture_ = {kept.pic, kept.pictrans};
  Present(kept.notes, changed);
  if (!notes) Tell(notes.error(), UserMessage::Icon::Critical);
  // A refused year returns earlier and leaves lastShowTold_ as it was.
  lastShowTold_ = told_ != toldBefore;
  return true;
}

void PictureViewPresenter::SaveNotes() {
  // With nothing shown yet, or after Closing, there is no key to save under.
  if (!shown_.isValid()) return;
  if (Status saved = notes_.save(Db(), shown_, {host_.NotesText(), picture_.pic, picture_.trans}); !saved)
    Tell(saved.error(), UserMessage::Icon::Critical);
}

void PictureViewPresenter::Step(int periods) {
  // The product is taken in qint64 so a large count cannot overflow int; with stepDays_ 7, Next
  // moves seven days on and Show finds the period holding that day.
  if (shown_.isValid()) Show(shown_.addDays(qint64(periods) * stepDays_));
}

bool PictureViewPresenter::KeyPressed(int key) {
  switch (key) {
    case Qt::Key_PageUp:
      Previous();
      return true;
    case Qt::Key_PageDown:
      Next();
      return true;
    case Qt::Key_Home:
      ShowToday();
      return true;
    case Qt::Key_Escape:
      // Escape closes an open context menu first and closes the view only when none is open.
      if (menuOpen_) {
        menuOpen_ = false;
        host_.CloseMenus();
      } else {
        host_.CloseView();
      }
      return true;
    default:
      return false;
  }
}

void PictureViewPresenter::Moved(QPoint at) {
  const auto& regions = Regions();
  const int index = calendar::FindRegion(regions, at);
  // Only a change of region reaches the host, so moving within one region does not redraw the
  // hover.
  if (index == current_) return;
  current_ = index;
  host_.ShowHover(index < 0 ? nullptr : &regions[size_t(index)]);
}

void PictureViewPresenter::Released(QPoint at, Qt::MouseButton button) {
  const auto& regions = Regions();
  const int index = calendar::FindRegion(regions, at);
  // Released over empty space, item stays of kind None, which the context menu turns into the
  // picture entries and a left click ignores.
  ViewItem item;
  if (index >= 0) {
    const calendar::Clickable& hit = regions[size_t(index)];
    // A release with no earlier move over the region still shows its hover before the flash.
    if (index != current_) host_.ShowHover(&hit);
    current_ = index;
    host_.FlashSelection();
    item = ItemOf(hit);
  }
  if (button == Qt::RightButton) {
    // The item and entries are kept, so ContextMenuClicked can map an entry index back to a
    // command and the item it acts on.
    contextItem_ = item;
    entries_ = ViewContextMenu(item);
    menuOpen_ = true;
    host_.ShowContextMenu(entries_);
    host_.PlayTick();
  } else if (button == Qt::LeftButton && item.kind != ItemKind::None) {
    Act(item);
  }
}

void PictureViewPresenter::Act(const ViewItem& item) { (void)commands_.Click(item); }

void PictureViewPresenter::ContextMenuClicked(int entry) {
  // Index -1, an index past the list, or a click after the menu closed does nothing.
  if (!menuOpen_ || entry < 0 || entry >= entries_.size()) return;
  host_.PlayTick();
  // A separator is no command: the menu stays open.
  if (monthview::IsSeparatorEntry(entries_[entry])) return;
  menuOpen_ = false;
  host_.CloseMenus();
  RunContextCommand(monthview::CommandOf(entries_[entry]));
}

// The picture commands and toggle list are handled here; cancel does nothing; any other command
// goes to commands_ with the item the menu was opened on.
void PictureViewPresenter::RunContextCommand(const QString& command) {
  if (command == QStringLiteral("set picture...")) {
    ChoosePicture();
  } else if (command == QStringLiteral("remove picture...")) {
    RemovePicture();
  } else if (command == QStringLiteral("toggle list")) {
    Act(contextItem_);
  } else if (command != QStringLiteral("cancel")) {
    (void)commands_.Run(command, contextItem_);
  }
}

void PictureViewPresenter::ChoosePicture() {
  const auto chosen = host_.ChoosePicture(picture_);
  // No choice, or no period shown, leaves everything as it was.
  if (!chosen || !shown_.isValid()) return;
  picture_ = *chosen;
  // Show saves the new picture_ with the notes before reloading the period, so the choice is
  // stored and then drawn.
  Show(shown_);
}

void PictureViewPresenter::RemovePicture() {
  if (!shown_.isValid()) return;
  // An empty picture is saved by Show's SaveNotes and then loaded back.
  picture_ = {};
  Show(shown_);
}

void PictureViewPresenter::Activated() {
  // Skipped when the last Show told the user something, so a lasting failure is not told each time
  // the window comes to the front.
  if (shown_.isValid() && !lastShowTold_) Show(shown_);
}

void PictureViewPresenter::Closing() {
  SaveNotes();
  // A null shown_ makes later SaveNotes, Step, ChoosePicture, RemovePicture and Activated calls do
  // nothing.
  shown_ = {};
}

void PictureViewPresenter::Tell(const Error& error, UserMessage::Icon icon) {
  ++told_;
  // Critical messages go through TellError; the others go through Tell with the error's message
  // and title.
  if (icon == UserMessage::Icon::Critical)
    commands_.TellError(error);
  else
    commands_.Tell(error.message, icon, error.title);
}

}  // namespace brindale::calendarview
