/*
 * Prints a subcommand's problems on the error stream as "name: text" and turns them into exit
 * statuses. A usage error adds the usage line and returns 2, and a failure returns 1.
 */
#include "cli_report.h"

namespace brindale::cli {

int CliReport::UsageError(const QString& why) const {
  context_.err << name_ << ": " << why << "\n";
  context_.err << "usage: brindale-cli " << synopsis_ << "\n";
  return kCliUsageError;
}

int CliReport::Fail(const QString& why) const {
  Warn(why);
  return kCliFailure;
}

void CliReport::Warn(const QString& what) const { context_.err << name_ << ": " << what << "\n"; }

std::optional<int> CliReport::RejectLeftovers(const CliArgs& args, int positional) const {
  // Unknown options are reported before surplus positionals, so only the first problem is printed.
  if (const QString unknown = args.Unknown(); !unknown.isEmpty())
    return UsageError(QStringLiteral("unexpected argument %1").arg(unknown));
  if (args.Rest().size() > positional)
    return UsageError(QStringLiteral("unexpected argument %1").arg(args.Rest().value(positional)));
  return std::nullopt;
}

}  // namespace brindale::cli
