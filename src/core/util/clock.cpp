/*
 * Keeps the program's clock as a pointer that starts at, and falls back to, one static SystemNow.
 */
#include "core/util/clock.h"

namespace brindale {
namespace {
const SystemNow kSystemNow;
const Clock* g_clock = &kSystemNow;
}  // namespace

const Clock& ProgramClock() { return *g_clock; }
void SetProgramClock(const Clock* clock) { g_clock = clock ? clock : &kSystemNow; }

}  // namespace brindale
