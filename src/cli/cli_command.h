#pragma once
// brindale-cli subcommands register themselves: each lives in its own file
// with a static CliCommandRegistration, so adding one touches nothing else.
//
// The command line is three programs, so that a command loads only the
// libraries it uses. brindale-cli itself links Qt Core and SQLite and runs
// the text commands; what draws or measures text with the fonts (render,
// --json) runs in brindale-cli-draw (Qt Gui), what talks to the network
// (send-mail, timesync, sync) in brindale-cli-net (Qt Network). brindale-cli lists
// every command and starts the companion in its own place when a command
// needs it (docs/architecture.md).
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

namespace brindale::calendar {
class TextMeasure;
}

namespace brindale::cli {

enum class CliProgram { Text, Drawing, Network };

struct CliContext {
  QStringList args;  // arguments after the subcommand name
  QTextStream& out;
  QTextStream& err;
  // The real fonts' measure: set in brindale-cli-draw only. Text output
  // measures without fonts.
  const calendar::TextMeasure* fontMeasure = nullptr;
  // Runs the whole command line again in that program instead of this one
  // and gives its exit status (it returns only when the program cannot be
  // started). Set in brindale-cli only.
  std::function<int(CliProgram)> runElsewhere;
};

struct CliCommand {
  QString name;
  QString usage;                        // one line, shown by "brindale-cli help"
  std::function<int(CliContext&)> run;  // exit status
};

std::vector<CliCommand>& CliCommands();

struct CliCommandRegistration {
  explicit CliCommandRegistration(CliCommand command) { CliCommands().push_back(std::move(command)); }
};

// The usage lines of the commands that run in a companion: brindale-cli
// lists them, the companion registers them with their code.
namespace usage {
inline constexpr char kRender[] =
    "render YYYY-MM --user NAME [--layout 800|1024|1280|1600] --out FILE.png   the month view as a picture";
inline constexpr char kPrint[] =
    "print month YYYY-MM|week YYYY-MM-DD|day YYYY-MM-DD --user NAME [--layout 800|1024|1280|1600] --pdf FILE.pdf   "
    "the view printed to a PDF file (--layout for the month)";
inline constexpr char kSendMail[] =
    "send-mail --server HOST [--port N] [--tls none|starttls|implicit] [--user NAME --password-file FILE] "
    "[--timeout S] --from ADDR --to ADDRS [--cc ADDRS] [--subject TEXT] [--body-file FILE]   sends one message (the mail set-up's test message "
    "unless told otherwise) and prints the mail log; the body file may hold at most 10 MiB; "
    "each server reply must come within the time-out and the whole session within ten of them; with --tls the "
    "session is encrypted (STARTTLS, or TLS from the first byte) and a server certificate the system does not "
    "trust ends it before anything is sent; with --user it logs in (AUTH PLAIN or LOGIN) once encrypted, never "
    "without --tls";
inline constexpr char kTimeSync[] =
    "timesync [--server HOST] [--port N] [--print-only]   how far off the clock is; sets it unless --print-only";
inline constexpr char kSync[] =
    "sync --user NAME [--server URL --account NAME] [--collection URL] [--password-file FILE [--store-password]] "
    "[--contacts [--address-book URL] | --no-contacts] [--timeout S] [--dry-run]   two-way sync of the user's events "
    "with a CalDAV server, and of the address book (once chosen with --contacts) with a CardDAV address book on it; "
    "the password comes from the file or the desktop's keyring; the server must answer each request within the "
    "time-out (30 s) and wholly within ten of them";
}  // namespace usage

// Keeps Qt's own debug, info and warning messages off the error output: they
// speak of the desktop session (no XDG_RUNTIME_DIR, no display) that the
// command line does not use, and scripts read that output. What a command
// has to say it prints itself. Call before the application object is made.
void SilenceQtNotices();

// What every program of the command line does with its arguments (those
// after the program's name): prints the help, refuses an unknown command or
// runs the command, and gives the exit status. `fontMeasure` and
// `runElsewhere` go into the command's context.
int RunCommandLine(QStringList args, const calendar::TextMeasure* fontMeasure,
                   const std::function<int(CliProgram)>& runElsewhere);

}  // namespace brindale::cli
