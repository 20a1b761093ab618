#pragma once
// What the import commands share: every event of the file is taken, and
// what the import did is told as the window tells it, its notes first.
#include <vector>

#include "cli_user_command.h"
#include "core/exchange/exchange_import.h"

namespace brindale::cli {

// Every event of the file, by time.
std::vector<int> EveryEvent(const exchange::ExchangeFile& file);

// Prints the notes and the count added, or the failure; the exit status.
int ReportImport(UserCommand& command, const Result<exchange::ImportOutcome>& outcome);

}  // namespace brindale::cli
