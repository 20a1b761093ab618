/*
 * Pulls named options out of a stored argument list, so what remains is positional or unknown.
 */
#include "cli_args.h"

namespace brindale::cli {

std::optional<QString> CliArgs::Take(const QString& name) {
  const QString flag = "--" + name;
  for (int i = 0; i < args_.size(); ++i) {
    // A trailing --name with nothing after it is not taken and stays in the list, where Unknown
    // reports it.
    if (args_[i] == flag && i + 1 < args_.size()) {
      QString value = args_[i + 1];
      args_.remove(i, 2);
      return value;
    }
    // Only the first match is taken; a repeated option stays for a later Take.
    if (args_[i].startsWith(flag + "=")) {
      QString value = args_[i].mid(flag.size() + 1);
      args_.remove(i);
      return value;
    }
  }
  return std::nullopt;
}

// Every copy of the flag is removed.
bool CliArgs::TakeFlag(const QString& name) { return args_.removeAll("--" + name) > 0; }

QString CliArgs::Unknown() const {
  for (const QString& a : args_)
    if (a.startsWith("--")) return a;
  return {};
}

}  // namespace brindale::cli
