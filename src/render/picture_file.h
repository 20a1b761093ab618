#pragma once
// Every picture the views draw from a path is read here: only regular files
// are read, so a path naming a FIFO or a device draws nothing instead of
// hanging or reading without end.
#include <QImage>
#include <QString>

namespace brindale::render {

// Null when the path is no regular file or holds no picture. `format`
// ("png") skips guessing the format from the content.
QImage LoadPicture(const QString& path, const char* format = nullptr);

}  // namespace brindale::render
