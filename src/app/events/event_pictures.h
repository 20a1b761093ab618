#pragma once
// The event windows' pictures of icon files: the small icon of a list entry
// and the editor's preview.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace brindale::app {

// The file as a list's 16 x 16 icon, drawn by the shared icon loader on its
// key colour, which stays see-through.
QIcon ListIcon(const QString& path);

// The picture fitted into a square of `size` pixels on the background
// colour (24-bit, red low), centred, never enlarged past twice its size.
QPixmap PreviewPicture(const QString& path, int size, int backColour);

}  // namespace brindale::app
