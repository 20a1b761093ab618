#pragma once
// Writing a file the user named (an export): the path is opened as it is
// given, so a link there is followed by the kernel and stays a link. Only a
// regular file is written: a folder, a device or a pipe is refused without
// waiting on it.
#include <QByteArray>
#include <QString>

#include "core/util/result.h"

namespace brindale::exchange {

Status WriteOutputFile(const QString& path, const QByteArray& bytes);

}  // namespace brindale::exchange
