#pragma once
// Icons for lists: skin icons flattened onto a colour, and the desktop's
// icons of files and file types.
#include <QImage>
#include <QString>

namespace brindale::render {

// -1 as the colour of LoadIcon: the key green 130816 (hex 1FF00).
inline constexpr int kIconKeyColor = 130816;

// A 16 x 16 picture cleared to the colour with the image drawn over it,
// scaled to fit. A file that cannot be loaded leaves the plain colour.
QImage LoadIcon(const QString& path, int colour = -1);

// The desktop's icon of the file (size 2: large, 32 px; else small, 16 px);
// a null image when the desktop has none.
QImage GetFileIcon(const QString& path, int size);
// The same for a file type, by extension ("pdf", "txt"); needs no file.
QImage GetFileTypeIcon(const QString& extension, int size);

}  // namespace brindale::render
