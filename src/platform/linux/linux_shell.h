/*
 * Shell for the Linux desktop through Qt's desktop services and QProcess.
 */
#pragma once
#include "platform/shell.h"

namespace brindale::platform {

class LinuxShell final : public Shell {
 public:
  bool Open(const QString& target) override;
  bool Start(const QString& program, const QStringList& args) override;
  bool RunAndWait(const QString& program, const QStringList& args) override;
};

}  // namespace brindale::platform
