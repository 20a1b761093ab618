// The commands brindale-cli lists but leaves to a companion program, which
// links the libraries they need.
#include "cli_command.h"

namespace brindale::cli {
namespace {

CliCommand RunsIn(CliProgram program, const char* name, const char* usage) {
  return {QString::fromLatin1(name), QString::fromLatin1(usage),
          [program](CliContext& context) { return context.runElsewhere(program); }};
}

const CliCommandRegistration kRender{RunsIn(CliProgram::Drawing, "render", usage::kRender)};
const CliCommandRegistration kPrint{RunsIn(CliProgram::Drawing, "print", usage::kPrint)};
const CliCommandRegistration kSendMail{RunsIn(CliProgram::Network, "send-mail", usage::kSendMail)};
const CliCommandRegistration kTimeSync{RunsIn(CliProgram::Network, "timesync", usage::kTimeSync)};
const CliCommandRegistration kSync{RunsIn(CliProgram::Network, "sync", usage::kSync)};

}  // namespace
}  // namespace brindale::cli
