#pragma once
// The month view's menus as lists of entries: the four menus of the drawn
// menu bar and the context menu of the calendar. An entry is "|" and the
// item's text; a separator is "|" and a run of bullets (of "»" in the week
// and day views); a command is the entry without its "|", in lower case.
#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/calendar/day_items.h"

namespace brindale::monthview {

struct MenuBarMenu {
  QString caption;
  QRect box;           // on the menu bar
  QStringList items;   // "-" is a separator
  int accessKey = -1;  // the caption's underlined letter (Alt and it opens the menu), -1: none
};

inline constexpr int kMenuBarHeight = 20;
inline constexpr int kBarSeparatorBullets = 18;
inline constexpr int kContextSeparatorBullets = 16;

// "User", "Events", "Utilities" and "Help!"; the Help! menu offers
// "Customer Survey" only until the user has done it.
std::vector<MenuBarMenu> MenuBarMenus(bool doneSurvey);

// Underlines in each caption the first letter that no earlier caption took.
void AssignAccessKeys(std::vector<MenuBarMenu>& menus);
// The menu whose underlined letter is `letter` (any case), or -1.
int MenuForAccessKey(const std::vector<MenuBarMenu>& menus, QChar letter);

QStringList ListEntries(const QStringList& items, int separatorBullets);
bool IsSeparatorEntry(const QString& entry);
QString CommandOf(const QString& entry);

// The context menu for a right click on `hit` (null: empty calendar
// space), separator and "|Cancel" included. Anywhere on a day (`day`
// valid) it also offers "|Schedule Event" for that day.
QStringList ContextMenuEntries(const calendar::Clickable* hit, QDate day = {});

// The keys in an open list: the entry `step` entries on from `from` (-1:
// none yet), passing over separators and wrapping round; -1 when every
// entry is a separator.
int NextEntry(const QStringList& entries, int from, int step);
// The first entry after `from` (wrapping round) whose text starts with
// `letter` in any case, or -1.
int EntryForLetter(const QStringList& entries, int from, QChar letter);
int CountEntriesForLetter(const QStringList& entries, QChar letter);

// Index of the menu whose box holds the point, or -1.
int MenuAt(const std::vector<MenuBarMenu>& menus, QPoint onBar);

// The entry under a click `y` pixels down a list of entries `entryHeight`
// high, or -1 when the click falls past the last one.
int EntryAt(int y, int entryHeight, int entryCount);

// A week row's kind is its prefix and a date; the other kinds are whole.
bool IsWeekRowKind(const QString& kind);

}  // namespace brindale::monthview
