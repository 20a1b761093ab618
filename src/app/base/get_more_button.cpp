/*
 * A click opens the downloads page only when the window's context has a shell service; without
 * one, it does nothing.
 */
#include "app/base/get_more_button.h"

#include "app/base/skinned_window.h"
#include "core/settings/product_site.h"
#include "platform/shell.h"

namespace brindale::app {

moviebutton::MovieButton* MakeGetMoreButton(SkinnedWindow& window, const ProgramSettings& settings) {
  // The lambda holds the window and the settings by reference, so both must outlive the button.
  return window.MakeButton(QStringLiteral("Get More!"), QStringLiteral("cmdGetMore"), &window, [&window, &settings] {
    if (platform::Shell* shell = window.context().services.shell)
      shell->Open(ProductSitePage(settings, QStringLiteral("/downloads/downloads.php")));
  });
}

}  // namespace brindale::app
