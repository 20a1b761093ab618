#pragma once
// How a subcommand tells what went wrong: "name: why" on the error output,
// a usage error followed by the command's usage line, and the exit statuses
// that go with them.
#include <QString>
#include <optional>

#include "cli_args.h"
#include "cli_command.h"

namespace brindale::cli {

inline constexpr int kCliFailure = 1;
inline constexpr int kCliUsageError = 2;

class CliReport {
 public:
  CliReport(CliContext& context, QString name, QString synopsis)
      : context_(context), name_(std::move(name)), synopsis_(std::move(synopsis)) {}

  // Prints the reason and the usage line; kCliUsageError.
  int UsageError(const QString& why) const;
  // Prints the reason; kCliFailure.
  int Fail(const QString& why) const;
  // Prints what the user should know about work that went through.
  void Warn(const QString& what) const;
  // Once every option is taken: a usage error for an option nobody asked
  // for or a positional argument past the `positional` expected.
  std::optional<int> RejectLeftovers(const CliArgs& args, int positional = 0) const;

 private:
  CliContext& context_;
  QString name_;
  QString synopsis_;
};

}  // namespace brindale::cli
