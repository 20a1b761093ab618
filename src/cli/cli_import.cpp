/*
 * Helpers shared by the import commands: collecting every event id of an exchange file, and
 * printing an import's result.
 */
#include "cli_import.h"

namespace brindale::cli {

std::vector<int> EveryEvent(const exchange::ExchangeFile& file) {
  std::vector<int> all;
  for (const exchange::EventChoice& c : exchange::ImportChoices(file)) all.push_back(c.eventID);
  return all;
}

int ReportImport(UserCommand& command, const Result<exchange::ImportOutcome>& outcome) {
  // A failure goes through command.Fail, whose return becomes the exit status. Success prints the
  // notes, then the count ("1 event", "2 events"), and returns 0.
  if (!outcome) return command.Fail(outcome.error().message);
  for (const QString& note : outcome->notes) command.out() << note << '\n';
  command.out() << "Imported " << outcome->added << (outcome->added == 1 ? " event" : " events") << '\n';
  return 0;
}

}  // namespace brindale::cli
