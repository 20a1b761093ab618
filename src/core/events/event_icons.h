#pragma once
// The icons a special event can take: the pictures of the install's icons
// folder, and any picture file the user browses to, which the event then
// names by its full path (the file is not copied).
#include <QString>
#include <QStringList>

#include "core/paths/install_paths.h"

namespace brindale::events {

// The file dialog's filter as the editor writes it: "title|patterns".
inline const QString kBrowseIconFilter =
    QStringLiteral("Image Files|*.jpg;*.bmp;*.gif;*.png;*.tiff;*.wmf;*.ico;*.jpeg;*.emf");

// The picture files of the icons folder (*.bmp, *.gif, *.ico, *.png,
// *.jpg, *.wmf) by name, as the icon list offers them.
QStringList IconFiles(const InstallPaths& paths);

// The icon list's entries for an event whose icon is `current`: the icons
// folder's files, and `current` added at the end when it is none of them (a
// browsed file, or a file since removed from the folder).
QStringList IconChoices(const InstallPaths& paths, const QString& current);

// The file at `path` is a regular file that begins as a picture of one of
// the formats the browse filter offers (PNG, JPEG, GIF, BMP, ICO, TIFF, WMF,
// EMF). The command line checks a named icon with it: it draws nothing, so
// it has no picture decoder to ask.
bool IsPictureFile(const QString& path);

}  // namespace brindale::events
