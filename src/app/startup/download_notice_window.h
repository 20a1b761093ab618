#pragma once
// What the database-driver and movie-player windows share: a notice that a
// part is missing and one plain "&OK" button, which opens the product web
// site's page for that part and closes the window. Start-up ends after
// either window, however it was closed.
#include "app/base/skinned_window.h"

class QLabel;
class QPushButton;

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

class DownloadNoticeWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  QString Text() const;
  QPushButton* OkButton() const { return ok_; }

 protected:
  // `pagePath` is the page's path on the product web site.
  DownloadNoticeWindow(const WindowContext& context, const ProgramSettings& settings, const QString& caption,
                       const QString& text, const QString& pagePath, QWidget* parent);

 private:
  void OpenPage();

  QString page_;
  QLabel* text_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace brindale::app
