#pragma once
// The product's web site: its address is the setting "ProductSite", a
// placeholder host until a real one is set, so nothing reaches a site the
// user did not choose and tests can point it at a loopback server.
#include <QString>

#include "core/settings/program_settings.h"

namespace brindale {

inline constexpr char kProductSiteSetting[] = "ProductSite";
inline constexpr char kDefaultProductSite[] = "https://brindale.invalid";

// The site's address without a trailing "/", or with `page` ("/lounge/login.asp").
inline QString ProductSitePage(const ProgramSettings& settings, const QString& page = {}) {
  QString site = settings.Text(QLatin1String(kProductSiteSetting)).trimmed();
  if (site.isEmpty()) site = QString::fromLatin1(kDefaultProductSite);
  while (site.endsWith(u'/')) site.chop(1);
  return site + page;
}

}  // namespace brindale
