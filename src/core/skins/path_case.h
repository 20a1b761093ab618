#pragma once
// Skin and theme files name pictures without regard to case (theme files
// even store the background picture in lower case), while Linux file names
// are case-sensitive.
#include <QString>

namespace brindale::skins {

// The existing file or folder whose path equals `path` without regard to
// case; `path` itself when it exists as spelled or nothing matches.
QString ResolvePathIgnoringCase(const QString& path);

}  // namespace brindale::skins
