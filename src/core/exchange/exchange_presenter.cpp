/*
 * Carries out the event manager's export and import commands through ExchangeHost. Export gets the
 * events from the selection window, loops over the save dialog until it has a target, writes the
 * chosen format and then reports, handing the file to mail if that was asked. Import loads an
 * exchange or iCalendar file and passes it to the import list. ImportPresenter keeps the loaded
 * file, the ticks and the icon files. Its ImportNow asks about each differing icon before it calls
 * ImportEvents.
 */
#include "core/exchange/exchange_presenter.h"

#include <QFileInfo>

#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_messages.h"
#include "core/exchange/html_export.h"
#include "core/exchange/ical_file.h"
#include "core/util/clock.h"
#include "core/util/file_helpers.h"

namespace brindale::exchange {
namespace {

const QString& FilterOf(ExportKind kind) {
  switch (kind) {
    case ExportKind::Html:
      return kHtmlFilter;
    case ExportKind::ICalendar:
      return kIcsFilter;
    // Exchange, and any other kind, uses the exchange filter.
    default:
      return kExchangeFilter;
  }
}

// A failure told in a plain box with its own words.
UserMessage FailureMessage(const Error& error) {
  return {error.message, UserMessage::Icon::None, error.title, UserMessage::Buttons::Ok, {}};
}

// A name typed without an extension gets the filter's first one: the
// import dialog lists only files that carry it.
QString WithFilterExtension(const QString& path, const QString& filter) {
  // A dot anywhere in the name counts as an extension. "events" becomes "events.cxm", and
  // "*.html;*.htm" gives ".html".
  if (FileNameOfPath(path).contains(u'.')) return path;
  const QString pattern = filter.section(u'|', 1).section(u';', 0, 0);  // "*.cxm"
  return path + pattern.mid(1);
}

UserMessage MailNotStarted() {
  return {QStringLiteral("No mail program could be started to send the export; the file is saved."),
          UserMessage::Icon::Warning,
          QStringLiteral("Send Export via Email"),
          UserMessage::Buttons::Ok,
          {}};
}

}  // namespace

void ExchangePresenter::Export(ExportKind kind) {
  const ExportSelection chosen = host_.ChooseEvents(kind);
  // An empty list means the selection window was cancelled.
  if (chosen.eventIDs.empty()) return;
  const QString path = ChooseTarget(FilterOf(kind));
  if (path.isEmpty()) return;
  const Result<int> written = Write(kind, chosen.eventIDs, path);
  if (!written) {
    host_.Ask(FailureMessage(written.error()));
    return;
  }
  // A mail failure is reported, but the success message still follows, since the file is already
  // saved.
  if (chosen.sendByMail && !host_.HandToMail(path)) host_.Ask(MailNotStarted());
  host_.Ask(ExportedMessage(*written));
}

QString ExchangePresenter::ChooseTarget(const QString& filter) {
  for (;;) {
    const QString typed = host_.SaveFileName(filter, setup_.paths.ExportedFolder());
    if (typed.isEmpty()) return {};
    const QString path = WithFilterExtension(typed, filter);
    // The extension is added before the check, so the file checked is the file written. A No to
    // overwriting opens the dialog again.
    if (!QFileInfo::exists(path) || host_.Ask(OverwriteQuestion())) return path;
  }
}

Result<int> ExchangePresenter::Write(ExportKind kind, const std::vector<int>& ids, const QString& path) {
  const OutputFile target{path, setup_.paths.UsersFolder()};
  switch (kind) {
    case ExportKind::Html:
      return ExportHtmlFile(setup_.db, ids, setup_.siteHome, ProgramClock().Now(), target);
    case ExportKind::ICalendar:
      return ExportIcsFile(setup_.db, ids, ProgramClock().Now(), target);
    default:
      return ExportExchangeFile(setup_.db, setup_.paths, ids, target);
  }
}

void ExchangePresenter::ImportExchangeFile() { Import(kExchangeFilter, true); }

void ExchangePresenter::ImportICalendar() { Import(kIcsFilter, false); }

void ExchangePresenter::Import(const QString& filter, bool icons) {
  // The folder is created first so the open dialog can start in it.
  MakeFolder(setup_.paths.ImportedFolder());
  const QString path = host_.OpenFileName(filter, setup_.paths.ImportedFolder());
  if (path.isEmpty()) return;
  // The same flag that offers icons also chooses the loader: true for an exchange file, false for
  // iCalendar.
  const Result<ExchangeFile> file = icons ? LoadExchangeFile(path) : LoadIcsFile(path);
  if (!file) {
    host_.Ask(MessageOfError(file.error(), UserMessage::Icon::Critical, QStringLiteral("Import Failed")));
    return;
  }
  host_.ChooseImports(*file, icons);
}

ImportPresenter::ImportPresenter(storage::Database& db, InstallPaths paths, ExchangeFile file, bool icons)
    : db_(db),
      paths_(std::move(paths)),
      file_(std::move(file)),
      ticks_(ImportChoices(file_), TickPurpose::Import),
      offersIcons_(icons),
      iconFiles_(file_.events.size()) {
  if (!icons) return;
  auto written = SaveImportedIcons(file_, paths_);
  if (written)
    iconFiles_ = std::move(*written);
  else
    iconError_ = written.error();
  ticks_.ShowIcons(iconFiles_);
}

ImportPresenter::Outcome ImportPresenter::ImportNow(bool withIcons,
                                                    const std::function<bool(const UserMessage&)>& ask) {
  // Refused before anything is asked or written.
  if (auto refusal = ticks_.Refusal()) return {*refusal, false};
  const std::vector<int> chosen = ticks_.TickedIDs();
  // A ticked "Import Icons With Events" counts only when the file type offers icons.
  ImportOptions options{withIcons && offersIcons_, {}};
  if (options.withIcons)
    for (const QString& name : DifferingIcons(file_, chosen, paths_))
      if (ask(ReplaceIconQuestion(name))) options.replaceIcons.insert(name);
  const Result<ImportOutcome> outcome = ImportEvents(db_, paths_, file_, chosen, options);
  if (!outcome)
    return {MessageOfError(outcome.error(), UserMessage::Icon::Critical, QStringLiteral("Import Failed")), false};
  UserMessage done = ImportedMessage(outcome->added);
  // Each note is added after a blank line below the success text.
  for (const QString& note : outcome->notes) done.text += QStringLiteral("\n\n") + note;
  return {done, true};
}

}  // namespace brindale::exchange
