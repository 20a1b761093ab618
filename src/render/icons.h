#pragma once
// Icons for lists: skin icons flattened onto a colour, and the desktop's
// icons of file types (the journal's attachments).
#include <QImage>
#include <QString>

namespace brindale::render {

// -1 as the colour of LoadIcon: the key green 130816 (hex 1FF00).
inline constexpr int kIconKeyColor = 130816;

// A 16 x 16 picture cleared to the colour with the image drawn over it,
// scaled to fit. A file that cannot be loaded leaves the plain colour.
QImage LoadIcon(const QString& path, int colour = -1);

// The desktop's icon of a file type, by extension ("pdf", "txt"), at 32
// pixels for size 2 and 16 for any other size. Where the desktop's icon
// theme has none, a drawn page (with the extension on the large one).
QImage GetFileTypeIcon(const QString& extension, int size);

}  // namespace brindale::render
