/*
 * Each pair adds or removes one autostart entry under a fixed name, and an added entry points at
 * that program's path from InstallPaths. The results are Autostart's own success flags, returned
 * unchanged.
 */
#include "core/startup/run_entries.h"

namespace brindale {

bool AddTocsinRunEntry(platform::Autostart& a, const InstallPaths& p) { return a.Add(kTocsinRunEntry, p.Tocsin()); }
bool RemoveTocsinRunEntry(platform::Autostart& a) { return a.Remove(kTocsinRunEntry); }
bool AddWindbreakRunEntry(platform::Autostart& a, const InstallPaths& p) {
  return a.Add(kWindbreakRunEntry, p.Windbreak());
}
bool RemoveWindbreakRunEntry(platform::Autostart& a) { return a.Remove(kWindbreakRunEntry); }
bool AddRunEntry(platform::Autostart& a, const InstallPaths& p) { return a.Add(kMainRunEntry, p.MainProgram()); }
bool RemoveRunEntry(platform::Autostart& a) { return a.Remove(kMainRunEntry); }

}  // namespace brindale
