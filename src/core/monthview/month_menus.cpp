/*
 * Builds the month view's menu entries and the keyboard and mouse lookups on them. MenuBarMenus
 * lists the four bar menus and gives each one an access key. ListEntries and ContextMenuEntries
 * turn items into "|"-prefixed entries. NextEntry, EntryForLetter, EntryAt and MenuAt find which
 * entry or menu a key or click lands on, and the key lookups pass over separator entries.
 */
#include "core/monthview/month_menus.h"

#include <algorithm>

namespace brindale::monthview {
namespace {

namespace region = calendar::region_kind;

const QString kSeparatorItem = QStringLiteral("-");
const QChar kBullet(0x2022);
const QChar kGuillemet(0x00BB);  // the week and day views' separators

QStringList HelpItems(bool doneSurvey) {
  QStringList items{"Help Menu",
                    "User's Manual (F1)",
                    "-",
                    "Visit Lounge",
                    "Visit Website",
                    "-",
                    QStringLiteral("About Brindale\u2122")};
  if (!doneSurvey) items << QStringLiteral("Customer Survey");
  return items;
}

QStringList HitEntries(const calendar::Clickable& hit) {
  if (hit.kind == region::kJournal) return {"|Journal Manager"};
  if (hit.kind == region::kAlarm) return {"|Alarm Manager"};
  if (hit.kind == region::kReminder) return {"|Reminder Manager"};
  if (hit.kind == region::kHoliday) return {"|Hide Holiday", "|Holiday Details"};
  // An event whose key is "0" gets the birthday actions, and any other event gets the event
  // actions. This test must come before the general event test below it.
  if (hit.kind == region::kEvent && hit.key == QStringLiteral("0"))
    return {"|Open Contact", "|Email Contact", "|Hide Birthday"};
  if (hit.kind == region::kEvent) return {"|Edit Event", "|Delete Event", "|Delete All Repeats"};
  if (hit.kind == region::kDayView) return {"|Open Day View", "|Schedule Event", "|Journal Entry"};
  if (IsWeekRowKind(hit.kind)) return {"|Open Week View"};
  return {};
}

}  // namespace

std::vector<MenuBarMenu> MenuBarMenus(bool doneSurvey) {
  std::vector<MenuBarMenu> menus{
      {"User",
       QRect(3, 0, 50, kMenuBarHeight),
       {"Options", "Edit Skin", "Personal Folders", "-", "Print Month View", "-", "Log Out", "Exit"}},
      {"Events",
       QRect(58, 0, 60, kMenuBarHeight),
       {"Schedule Event", "Import/Export", "-", "Alarm Manager", "Email Reminders", "-", "Holiday Manager"}},
      {"Utilities",
       QRect(123, 0, 70, kMenuBarHeight),
       {"Journal Manager", QStringLiteral("Vaultrix\u2122"), "Address Book", QStringLiteral("Windbreaker\u2122"), "-",
        "Expense Tracker", "Mileage Calculator", "Area Code Finder", "-", "Save as Wallpaper", "Synchronize Time", "-",
        QStringLiteral("Update Brindale\u2122")}},
      {"Help!", QRect(198, 0, 44, kMenuBarHeight), HelpItems(doneSurvey)},
  };
  AssignAccessKeys(menus);
  return menus;
}

// Access keys are handed out in menu order, matched without case. "User" takes u, "Events" e,
// "Utilities" t because u is taken, and "Help!" h. A caption with no free letter keeps -1.
void AssignAccessKeys(std::vector<MenuBarMenu>& menus) {
  QString taken;
  for (MenuBarMenu& menu : menus) {
    menu.accessKey = -1;
    for (int i = 0; i < menu.caption.size(); ++i) {
      const QChar letter = menu.caption.at(i).toLower();
      if (!letter.isLetter() || taken.contains(letter)) continue;
      menu.accessKey = i;
      taken += letter;
      break;
    }
  }
}

int MenuForAccessKey(const std::vector<MenuBarMenu>& menus, QChar letter) {
  for (size_t i = 0; i < menus.size(); ++i) {
    const MenuBarMenu& menu = menus[i];
    if (menu.accessKey >= 0 && menu.caption.at(menu.accessKey).toLower() == letter.toLower()) return int(i);
  }
  return -1;
}

QStringList ListEntries(const QStringList& items, int separatorBullets) {
  QStringList entries;
  // Each "-" item becomes a run of separatorBullets bullets, which IsSeparatorEntry then
  // recognises by the entry's second character.
  for (const QString& item : items)
    entries << u'|' + (item == kSeparatorItem ? QString(separatorBullets, kBullet) : item);
  return entries;
}

bool IsSeparatorEntry(const QString& entry) {
  // Only the character after "|" is tested, so an item whose own text starts with a bullet or a
  // guillemet also counts as a separator.
  return entry.size() > 1 && (entry.at(1) == kBullet || entry.at(1) == kGuillemet);
}

QString CommandOf(const QString& entry) { return entry.mid(1).toLower(); }

QStringList ContextMenuEntries(const calendar::Clickable* hit, QDate day) {
  QStringList entries = hit ? HitEntries(*hit) : QStringList();
  // No hit, or a hit with no entries of its own, offers the skin editor. Schedule Event is then
  // added once, after the hit's entries, when day is valid.
  if (entries.isEmpty()) entries << QStringLiteral("|Edit Skin...");
  // Scheduling is offered wherever the day is clicked, not on its number alone.
  const QString schedule = QStringLiteral("|Schedule Event");
  if (day.isValid() && !entries.contains(schedule)) entries << schedule;
  entries << u'|' + QString(kContextSeparatorBullets, kBullet) << QStringLiteral("|Cancel");
  return entries;
}

int NextEntry(const QStringList& entries, int from, int step) {
  const int count = int(entries.size());
  if (count == 0 || step == 0) return -1;
  // From -1, the position starts just before the first entry going forward or just past the last
  // going back. The double modulo keeps negative steps in range: from 0 with step -1 in 5 entries
  // gives 4.
  int at = from < 0 ? (step > 0 ? -1 : count) : from;
  for (int tried = 0; tried < count; ++tried) {
    at = ((at + step) % count + count) % count;
    if (!IsSeparatorEntry(entries[at])) return at;
  }
  return -1;
}

int EntryForLetter(const QStringList& entries, int from, QChar letter) {
  const int count = int(entries.size());
  for (int tried = 1; tried <= count; ++tried) {
    // Each entry is tried once, starting after from and wrapping round. An empty list returns -1
    // before any modulo, because the loop never runs.
    const int at = (std::max(from, -1) + tried) % count;
    const QString& entry = entries[at];
    if (!IsSeparatorEntry(entry) && entry.size() > 1 && entry.at(1).toLower() == letter.toLower()) return at;
  }
  return -1;
}

int CountEntriesForLetter(const QStringList& entries, QChar letter) {
  int found = 0;
  for (const QString& entry : entries)
    if (!IsSeparatorEntry(entry) && entry.size() > 1 && entry.at(1).toLower() == letter.toLower()) ++found;
  return found;
}

int MenuAt(const std::vector<MenuBarMenu>& menus, QPoint onBar) {
  for (size_t i = 0; i < menus.size(); ++i)
    if (menus[i].box.contains(onBar)) return int(i);
  return -1;
}

int EntryAt(int y, int entryHeight, int entryCount) {
  if (y < 0 || entryHeight <= 0) return -1;
  // With entries 20 pixels high, y of 45 gives index 2, and an index at or past entryCount gives
  // -1.
  const int index = y / entryHeight;
  return index < entryCount ? index : -1;
}

bool IsWeekRowKind(const QString& kind) { return kind.startsWith(region::kWeekViewPrefix); }

}  // namespace brindale::monthview
