#pragma once
// The download pages the start-up checks point to, on the product's site
// (core/settings/product_site.h).
#include "core/settings/product_site.h"

namespace brindale::app {

// The database-driver installer and the page that reinstalls the program's
// parts (what the movie-player check asks for).
inline constexpr char kDatabaseDriversPath[] = "/dl/brindale98patch.exe";
inline constexpr char kInstallerPagePath[] = "/download";

}  // namespace brindale::app
