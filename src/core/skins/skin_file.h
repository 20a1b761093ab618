#pragma once
// Skin files (.csk, per user) and theme files (.thm, shared): 37 lines of
// text, CR LF, one field a line in the order of SkinSettings. Paths inside
// the install folder are stored with the "~~~cd~~~" marker in place of the
// leading install folder, so the files survive a move of the install
// folder; every other path is stored as it is.
#include <QByteArray>
#include <QString>

#include "core/skins/skin_settings.h"
#include "core/util/result.h"

namespace brindale::skins {

inline const QString kInstallFolderMarker = QStringLiteral("~~~cd~~~");

enum class SkinFileKind { UserSkin, Theme };

// installFolder carries its trailing '/'.
QByteArray FormatSkinFile(const SkinSettings& skin, const QString& installFolder, SkinFileKind kind);

// Lines that are missing or cannot be read keep the value they have in
// `base`; the reader never fails on content.
SkinSettings ParseSkinFile(const QByteArray& content, const QString& installFolder, const SkinSettings& base);

// Reads a file into `skin`. What the file lacks comes from the defaults
// (BackgroundVisibility keeps its value when the file lacks it). Picture paths
// that do not exist as spelled are looked up without regard to case, since
// theme files store the background picture in lower case.
Status ReadSkinFile(const QString& path, const QString& installFolder, SkinSettings& skin);
Status WriteSkinFile(const QString& path, const QString& installFolder, const SkinSettings& skin, SkinFileKind kind);

}  // namespace brindale::skins
