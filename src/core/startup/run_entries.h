#pragma once
// The desktop autostart entries of the suite's programs.
#include "core/paths/install_paths.h"
#include "platform/autostart.h"

namespace brindale {

inline constexpr char kTocsinRunEntry[] = "Brindale Tocsin";
inline constexpr char kWindbreakRunEntry[] = "Brindale Windbreak";
inline constexpr char kMainRunEntry[] = "Brindale";

bool AddTocsinRunEntry(platform::Autostart& autostart, const InstallPaths& paths);
bool RemoveTocsinRunEntry(platform::Autostart& autostart);
bool AddWindbreakRunEntry(platform::Autostart& autostart, const InstallPaths& paths);
bool RemoveWindbreakRunEntry(platform::Autostart& autostart);
// The main program's own entry (start with the desktop).
bool AddRunEntry(platform::Autostart& autostart, const InstallPaths& paths);
bool RemoveRunEntry(platform::Autostart& autostart);

}  // namespace brindale
