#include "core/startup/run_entries.h"

namespace brindale {

void AddTocsinRunEntry(platform::Autostart& a, const InstallPaths& p) { a.Add(kTocsinRunEntry, p.Tocsin()); }
void RemoveTocsinRunEntry(platform::Autostart& a) { a.Remove(kTocsinRunEntry); }
void AddWindbreakRunEntry(platform::Autostart& a, const InstallPaths& p) { a.Add(kWindbreakRunEntry, p.Windbreak()); }
void RemoveWindbreakRunEntry(platform::Autostart& a) { a.Remove(kWindbreakRunEntry); }
void AddRunEntry(platform::Autostart& a, const InstallPaths& p) { a.Add(kMainRunEntry, p.MainProgram()); }
void RemoveRunEntry(platform::Autostart& a) { a.Remove(kMainRunEntry); }

}  // namespace brindale
