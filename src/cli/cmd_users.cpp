// brindale-cli users, add-user, delete-user: the login window's user
// management for whoever sets up a shared computer from a shell. The
// accounts core decides, so a refusal here reads exactly as the window's.
#include "cli_args.h"
#include "cli_command.h"
#include "cli_install.h"
#include "cli_report.h"
#include "cli_secret.h"
#include "core/calendar/calendar_text.h"

namespace brindale::cli {
namespace {

constexpr int kFailure = kCliFailure;

constexpr char kUsersSynopsis[] = "users [--install DIR]";
constexpr char kAddSynopsis[] =
    "add-user NAME (--password-file FILE | --password P) --question Q (--answer-file FILE | --answer A) "
    "[--require-password] [--install DIR]";
constexpr char kDeleteSynopsis[] = "delete-user NAME (--password-file FILE | --password P) [--install DIR]";
// Said in the help of both commands that take secrets.
constexpr char kSecretsNote[] =
    "; FILE's first line is the secret (/dev/stdin: standard input, asked without echo on a terminal); "
    "--password P and --answer A are visible to every local account in the process list";

// What the three subcommands share: --install, the shape of the line,
// the usage line and how a refusal is printed.
class UsersCommand {
 public:
  UsersCommand(CliContext& context, const char* name, const char* synopsis)
      : context_(context),
        args_(context.args),
        report_(context, QString::fromLatin1(name), QString::fromLatin1(synopsis)),
        install_(args_.Take(QStringLiteral("install"))) {}

  CliArgs& args() { return args_; }
  QString Positional(int index) const { return args_.Rest().value(index); }

  int UsageError(const QString& why) { return report_.UsageError(why); }
  // Once every option is taken: a usage error for anything left over or a
  // missing name, nothing when the line is well formed.
  std::optional<int> CheckShape(int positional) {
    if (auto bad = report_.RejectLeftovers(args_, positional)) return bad;
    if (args_.Rest().size() < positional) return UsageError(QStringLiteral("a user NAME is required"));
    return std::nullopt;
  }
  int Refused(const Error& error) {
    context_.err << error.message << "\n";
    return kFailure;
  }
  // The install's accounts, or nothing once the reason is printed.
  std::optional<UserAccounts> Accounts() {
    Result<UserAccounts> accounts = CliUserAccounts(install_);
    if (!accounts) {
      Refused(accounts.error());
      return std::nullopt;
    }
    return std::move(*accounts);
  }
  QTextStream& out() { return context_.out; }
  // The secret an option gives, or nothing once the usage error is printed.
  std::optional<QString> Secret(const SecretOption& option, const QString& prompt) {
    Result<QString> secret = ReadSecret(option, prompt, context_.err);
    if (!secret) {
      UsageError(secret.error().message);
      return std::nullopt;
    }
    return *secret;
  }

 private:
  CliContext& context_;
  CliArgs args_;
  CliReport report_;
  std::optional<QString> install_;
};

int RunUsers(CliContext& context) {
  UsersCommand command(context, "users", kUsersSynopsis);
  if (auto bad = command.CheckShape(0)) return *bad;
  std::optional<UserAccounts> accounts = command.Accounts();
  if (!accounts) return kFailure;
  for (const QString& name : accounts->ListUsers()) command.out() << calendar::TerminalLine(name) << "\n";
  return 0;
}

int RunAddUser(CliContext& context) {
  UsersCommand command(context, "add-user", kAddSynopsis);
  const SecretOption passwordOption = TakeSecretOption(command.args(), QStringLiteral("password"));
  const std::optional<QString> question = command.args().Take(QStringLiteral("question"));
  const SecretOption answerOption = TakeSecretOption(command.args(), QStringLiteral("answer"));
  const bool requirePassword = command.args().TakeFlag(QStringLiteral("require-password"));
  if (auto bad = command.CheckShape(1)) return *bad;
  // Empty values are the accounts core's to refuse, with the window's words.
  if (!passwordOption.given() || !question || !answerOption.given())
    return command.UsageError(QStringLiteral("--password, --question and --answer are required"));
  const std::optional<QString> password = command.Secret(passwordOption, QStringLiteral("Password"));
  if (!password) return kCliUsageError;
  const std::optional<QString> answer = command.Secret(answerOption, QStringLiteral("Secret answer"));
  if (!answer) return kCliUsageError;
  std::optional<UserAccounts> accounts = command.Accounts();
  if (!accounts) return kFailure;
  const NewUser user{command.Positional(0), *password, *question, *answer, requirePassword};
  if (Status made = accounts->CreateUser(user); !made) return command.Refused(made.error());
  command.out() << "Added user " << user.name.trimmed() << "\n";
  return 0;
}

int RunDeleteUser(CliContext& context) {
  UsersCommand command(context, "delete-user", kDeleteSynopsis);
  const SecretOption passwordOption = TakeSecretOption(command.args(), QStringLiteral("password"));
  if (auto bad = command.CheckShape(1)) return *bad;
  if (!passwordOption.given()) return command.UsageError(QStringLiteral("--password is required"));
  const std::optional<QString> password = command.Secret(passwordOption, QStringLiteral("Password"));
  if (!password) return kCliUsageError;
  std::optional<UserAccounts> accounts = command.Accounts();
  if (!accounts) return kFailure;
  const QString name = command.Positional(0);
  // The list's spelling, for the confirmation; DeleteUser finds it the same way.
  const QString listed = accounts->FindUser(name);
  if (Status deleted = accounts->DeleteUser(name, *password); !deleted) return command.Refused(deleted.error());
  command.out() << "Deleted user " << listed << "\n";
  return 0;
}

const CliCommandRegistration kUsers{
    {"users", QStringLiteral("%1   the users, one per line, as the login window lists them").arg(kUsersSynopsis),
     RunUsers}};
const CliCommandRegistration kAddUser{{"add-user",
                                       QStringLiteral("%1   creates a user as the new-user window does%2")
                                           .arg(QLatin1String(kAddSynopsis), QLatin1String(kSecretsNote)),
                                       RunAddUser}};
const CliCommandRegistration kDeleteUser{
    {"delete-user",
     QStringLiteral("%1   deletes the user's database and folder once the password matches%2")
         .arg(QLatin1String(kDeleteSynopsis), QLatin1String(kSecretsNote)),
     RunDeleteUser}};

}  // namespace
}  // namespace brindale::cli
