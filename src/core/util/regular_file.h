#pragma once
// Reading a file named by a skin, a theme or a cache: only a regular file is
// read. A path that names a FIFO would block the reader in open() until a
// writer appears, a device could be read without end; both are refused.
#include <QByteArray>
#include <QString>

#include "core/util/result.h"

namespace brindale {

inline constexpr qint64 kNoSizeLimit = -1;

// The whole content of the regular file at `path`. Fails, without waiting,
// for a missing file, a folder, a FIFO, a device or a socket, and for a
// file longer than maxBytes (when that is not kNoSizeLimit). The error's
// message says why, in words to follow "Cannot read FILE: ".
Result<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes = kNoSizeLimit);

// The first `bytes` bytes of the regular file at `path` (all of a shorter
// one), refused as ReadRegularFile refuses what is no regular file.
Result<QByteArray> ReadRegularFileStart(const QString& path, qint64 bytes);

}  // namespace brindale
