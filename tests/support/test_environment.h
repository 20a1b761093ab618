#pragma once
// Pins what a test may see of the machine: a private home, config folder,
// runtime folder, time zone and locale. Called by both test mains before Qt
// starts, so nothing reads or writes the real home or autostart folder.
namespace brindale::test {
void PinTestEnvironment();
}
