#pragma once
// The servers a fresh install asks. They are placeholders on purpose: which
// public server a user may ask is theirs to choose, so the program settings
// name the real hosts ("TimeServer", "BackupTimeServer" in section General)
// and these only fill an empty setting. Keep them the one place they exist.
#include <QString>
#include <QtGlobal>

#include "core/settings/program_settings.h"

namespace brindale::timesync {

inline constexpr char kDefaultTimeServer[] = "time-server.invalid";
inline constexpr char kDefaultBackupServer[] = "backup-time-server.invalid";
inline constexpr quint16 kTimeProtocolPort = 37;

inline constexpr char kTimeServerSetting[] = "TimeServer";
inline constexpr char kBackupTimeServerSetting[] = "BackupTimeServer";

// The host a setting names, or the placeholder when it is missing or empty.
inline QString ConfiguredServer(const ProgramSettings& settings, const char* key, const char* fallback) {
  const QString host = settings.Text(QLatin1String(key)).trimmed();
  return host.isEmpty() ? QString::fromLatin1(fallback) : host;
}

}  // namespace brindale::timesync
