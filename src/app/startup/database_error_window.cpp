/*
 * Builds the start-up notice for a missing database driver: the shared download notice, given this
 * case's caption, text and the driver download path.
 */
#include "app/startup/database_error_window.h"

#include "app/startup/check_window_texts.h"
#include "app/startup/product_site.h"

namespace brindale::app {

DatabaseErrorWindow::DatabaseErrorWindow(const WindowContext& context, const ProgramSettings& settings, QWidget* parent)
    : DownloadNoticeWindow(context, settings, DatabaseErrorCaption(), DatabaseErrorText(),
                           QString::fromLatin1(kDatabaseDriversPath), parent) {}

}  // namespace brindale::app
