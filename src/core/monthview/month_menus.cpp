#include "core/monthview/month_menus.h"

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
  if (hit.kind == region::kEvent && hit.key == QStringLiteral("0"))
    return {"|Open Contact", "|Email Contact", "|Hide Birthday"};
  if (hit.kind == region::kEvent) return {"|Edit Event", "|Delete Event", "|Delete All Repeats"};
  if (hit.kind == region::kDayView) return {"|Open Day View", "|Schedule Event", "|Journal Entry"};
  if (IsWeekRowKind(hit.kind)) return {"|Open Week View"};
  return {};
}

}  // namespace

std::vector<MenuBarMenu> MenuBarMenus(bool doneSurvey) {
  return {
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
}

QStringList ListEntries(const QStringList& items, int separatorBullets) {
  QStringList entries;
  for (const QString& item : items)
    entries << u'|' + (item == kSeparatorItem ? QString(separatorBullets, kBullet) : item);
  return entries;
}

bool IsSeparatorEntry(const QString& entry) {
  return entry.size() > 1 && (entry.at(1) == kBullet || entry.at(1) == kGuillemet);
}

QString CommandOf(const QString& entry) { return entry.mid(1).toLower(); }

QStringList ContextMenuEntries(const calendar::Clickable* hit) {
  QStringList entries = hit ? HitEntries(*hit) : QStringList();
  if (entries.isEmpty()) entries << QStringLiteral("|Edit Skin...");
  entries << u'|' + QString(kContextSeparatorBullets, kBullet) << QStringLiteral("|Cancel");
  return entries;
}

int MenuAt(const std::vector<MenuBarMenu>& menus, QPoint onBar) {
  for (size_t i = 0; i < menus.size(); ++i)
    if (menus[i].box.contains(onBar)) return int(i);
  return -1;
}

int EntryAt(int y, int entryHeight, int entryCount) {
  if (y < 0 || entryHeight <= 0) return -1;
  const int index = y / entryHeight;
  return index < entryCount ? index : -1;
}

bool IsWeekRowKind(const QString& kind) { return kind.startsWith(region::kWeekViewPrefix); }

}  // namespace brindale::monthview
