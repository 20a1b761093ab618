#pragma once
// UndeliverableWindow: the reminder mails that could not go, one line
// each, gathered while the window is open.
#include "app/tocsin/notice_list_window.h"

namespace brindale::app {

class UndeliverableWindow : public NoticeListWindow {
  Q_OBJECT

 public:
  explicit UndeliverableWindow(const WindowContext& context, QWidget* parent = nullptr);

  void AddLine(const QString& line);
};

}  // namespace brindale::app
