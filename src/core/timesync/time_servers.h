#pragma once
// The servers a fresh install asks. They are placeholders on purpose: which
// public server a user may ask is theirs to choose, so the program settings
// name the real hosts ("TimeServer", "BackupTimeServer" in section General)
// and these only fill an empty setting. Keep them the one place they exist.
#include <QtGlobal>

namespace brindale::timesync {

inline constexpr char kDefaultTimeServer[] = "time-server.invalid";
inline constexpr char kDefaultBackupServer[] = "backup-time-server.invalid";
inline constexpr quint16 kTimeProtocolPort = 37;

}  // namespace brindale::timesync
