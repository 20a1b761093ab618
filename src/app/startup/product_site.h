#pragma once
// The product web site: where the download pages live. One program
// setting, "ProductSite", so a test or an installation can point it
// elsewhere; a placeholder host when it is not set.
#include <QString>

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

inline constexpr char kProductSiteKey[] = "ProductSite";
inline constexpr char kDefaultProductSite[] = "https://brindale.example";

// The site's address with `path` ("/dl/...") after it.
QString ProductPage(const ProgramSettings& settings, const QString& path);

// The database-driver installer and the page that reinstalls the program's
// parts (what the movie-player check asks for).
inline constexpr char kDatabaseDriversPath[] = "/dl/brindale98patch.exe";
inline constexpr char kInstallerPagePath[] = "/download";

}  // namespace brindale::app
