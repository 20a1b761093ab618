#pragma once
// NoticeListWindow: what the alarm clock's two list windows share, an
// explanation, a list of lines and an "Acknowledge" button that closes the
// window. Both go by the title "Undelivered Alarms!"; the frame caption
// tells which list it is.
#include "app/base/skinned_window.h"
#include "core/util/text_rows.h"

class QListView;

namespace brindale::app {

class NoticeListWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  QListView* List() const { return list_; }
  QStringList Lines() const { return lines_.texts(); }

 protected:
  NoticeListWindow(const WindowContext& context, const QString& frameCaption, const QString& ownerCaption,
                   const QString& text, const char* listName, QWidget* parent);
  // A line at the end of the list.
  void AddLine(const QString& line);

 private:
  TextRows lines_;
  QListView* list_ = nullptr;
};

}  // namespace brindale::app
