#pragma once
// The small picture of an attached file: the program's own icon for a
// program, else the icon of the file type its last three characters name.
#include <QIcon>
#include <QString>

namespace brindale::app {

QIcon AttachmentIcon(const QString& path);

}  // namespace brindale::app
