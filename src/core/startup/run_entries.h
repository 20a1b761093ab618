#pragma once
// The desktop autostart entries of the suite's programs.
#include "core/paths/install_paths.h"
#include "platform/autostart.h"

namespace brindale {

inline constexpr char kTocsinRunEntry[] = "Brindale Tocsin";
inline constexpr char kWindbreakRunEntry[] = "Brindale Windbreak";
inline constexpr char kMainRunEntry[] = "Brindale";

void AddTocsinRunEntry(platform::Autostart& autostart, const InstallPaths& paths);
void RemoveTocsinRunEntry(platform::Autostart& autostart);
void AddWindbreakRunEntry(platform::Autostart& autostart, const InstallPaths& paths);
void RemoveWindbreakRunEntry(platform::Autostart& autostart);
// The main program's own entry (start with the desktop).
void AddRunEntry(platform::Autostart& autostart, const InstallPaths& paths);
void RemoveRunEntry(platform::Autostart& autostart);

}  // namespace brindale
