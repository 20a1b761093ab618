/*
 * Joins the product site read from the settings with a page path.
 */
#include "app/startup/product_site.h"

#include "core/settings/program_settings.h"

namespace brindale::app {

QString ProductPage(const ProgramSettings& settings, const QString& path) {
  QString site = settings.Text(QString::fromLatin1(kProductSiteKey), QString::fromLatin1(kDefaultProductSite));
  while (site.endsWith(u'/')) site.chop(1);
  return site + path;
}

}  // namespace brindale::app
