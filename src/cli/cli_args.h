#pragma once
// Small option parser shared by the subcommands: "--name value" and flags.
#include <QString>
#include <QStringList>
#include <optional>

namespace brindale::cli {

class CliArgs {
 public:
  explicit CliArgs(QStringList args) : args_(std::move(args)) {}
  // The value after --name (removed from the list), or nothing.
  std::optional<QString> Take(const QString& name);
  // True when the flag --name is given (removed from the list).
  bool TakeFlag(const QString& name);
  // What is left once options are taken: positional arguments.
  const QStringList& Rest() const { return args_; }
  // An option left over that nobody asked for, or empty.
  QString Unknown() const;

 private:
  QStringList args_;
};

}  // namespace brindale::cli
