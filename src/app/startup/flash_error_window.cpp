/*
 * Builds the notice for an unusable button movie: the shared download notice with this case's
 * texts.
 */
#include "app/startup/flash_error_window.h"

#include "app/startup/check_window_texts.h"
#include "app/startup/product_site.h"

namespace brindale::app {

// OK leads to the site's download page, not to a part of its own.
FlashErrorWindow::FlashErrorWindow(const WindowContext& context, const ProgramSettings& settings, QWidget* parent)
    : DownloadNoticeWindow(context, settings, FlashErrorCaption(), FlashErrorText(),
                           QString::fromLatin1(kInstallerPagePath), parent) {}

}  // namespace brindale::app
