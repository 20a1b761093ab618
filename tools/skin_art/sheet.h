#pragma once
// A contact sheet of the shipped look for people to judge by eye: every
// icon at its size and enlarged, every button style in each state on a few
// window colours, and the parts of the built-in skin.
#include <QString>

namespace skin_art {

bool DrawContactSheet(const QString& stageDir, const QString& path);

}  // namespace skin_art
