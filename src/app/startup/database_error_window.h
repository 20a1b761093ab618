#pragma once
// DatabaseErrorWindow: the template database cannot be opened, which here
// means the database driver (Qt's SQLite plug-in) is missing. "&OK" opens
// the driver download on the product web site.
#include "app/startup/download_notice_window.h"

namespace brindale::app {

class DatabaseErrorWindow : public DownloadNoticeWindow {
  Q_OBJECT

 public:
  DatabaseErrorWindow(const WindowContext& context, const ProgramSettings& settings, QWidget* parent = nullptr);
};

}  // namespace brindale::app
