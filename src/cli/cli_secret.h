#pragma once
// A password or secret answer for a command. --password-file FILE (or
// --answer-file) reads the first line of FILE, which may be /dev/stdin; on a
// terminal it asks without echoing what is typed. --password P still works
// for scripts, but every local account can read P in the process list.
#include <QString>
#include <QTextStream>
#include <optional>

#include "cli_args.h"
#include "core/util/result.h"

namespace brindale::cli {

struct SecretOption {
  QString name;
  std::optional<QString> value;  // --NAME VALUE
  std::optional<QString> file;   // --NAME-file FILE
  bool given() const { return value || file; }
};

// Takes --NAME and --NAME-file from `args`; read later, once the command
// line is known to be well formed.
SecretOption TakeSecretOption(CliArgs& args, const QString& name);

// The secret; an error (for a usage message) when both forms are given or
// the file cannot be read. `prompt` is asked on a terminal.
Result<QString> ReadSecret(const SecretOption& option, const QString& prompt, QTextStream& err);

}  // namespace brindale::cli
