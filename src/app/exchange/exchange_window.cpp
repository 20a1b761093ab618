/*
 * The event manager window is both the button column and the ExchangeHost of its
 * ExchangePresenter. Each button calls a presenter method, and the presenter calls back through
 * the private overrides here to choose events, pick file names, ask yes or no, show the import
 * list and hand a file to the mail program. The overrides open ExportEventsWindow and
 * ImportEventsWindow modally on the same database, and an import's EventsImported is passed on as
 * EventsChanged.
 */
#include "app/exchange/exchange_window.h"

#include <QVBoxLayout>

#include "app/exchange/export_events_window.h"
#include "app/exchange/import_events_window.h"
#include "app/base/dialogs.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/exchange/exchange_messages.h"
#include "core/util/file_helpers.h"
#include "platform/mail_hand_over.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 12;
constexpr int kWidth = 300;

}  // namespace

ExchangeWindow::ExchangeWindow(const WindowContext& context, storage::Database& db, const QString& siteHome,
                               platform::MailHandOver& mail)
    : SkinnedWindow(context), db_(db), mail_(mail), presenter_(*this, {db, context.paths, siteHome}) {
  SetCaption(SuiteCaption(kExchangeTitle));
  KeepSize();
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  // Each button is appended to one column, so the order of the calls below is the top-to-bottom
  // order on screen.
  const auto add = [&](const QString& caption, const QString& name, std::function<void()> action) {
    column->addWidget(MakeButton(caption, name, this, std::move(action)));
  };
  add(QStringLiteral("Export Events"), QStringLiteral("cmdExport"),
      [this] { presenter_.Export(exchange::ExportKind::Exchange); });
  add(QStringLiteral("Import Events"), QStringLiteral("cmdImport"), [this] { presenter_.ImportExchangeFile(); });
  add(QStringLiteral("Export to HTML"), QStringLiteral("cmdHTML"),
      [this] { presenter_.Export(exchange::ExportKind::Html); });
  add(QStringLiteral("Export to iCalendar"), QStringLiteral("cmdExportICal"),
      [this] { presenter_.Export(exchange::ExportKind::ICalendar); });
  add(QStringLiteral("Import iCalendar"), QStringLiteral("cmdImportICal"), [this] { presenter_.ImportICalendar(); });
  add(QStringLiteral("Close"), QStringLiteral("cmdClose"), [this] { CloseSoon(); });
  SizeToBody(kWidth);
}

exchange::ExportSelection ExchangeWindow::ChooseEvents(exchange::ExportKind kind) {
  ExportEventsWindow chooser(context(), db_, kind);
  return chooser.Choose();
}

QString ExchangeWindow::SaveFileName(const QString& filter, const QString& folder) {
  // The folder is created before the dialog opens, so the dialog can start inside it even the
  // first time.
  MakeFolder(folder);
  // The manager asks its own question about a file that is there.
  return context().dialogs.SaveFile({{}, folder, filter, false}, this);
}

QString ExchangeWindow::OpenFileName(const QString& filter, const QString& folder) {
  return context().dialogs.OpenFile({{}, folder, filter}, this);
}

bool ExchangeWindow::Ask(const UserMessage& message) { return AskYes(*this, message); }

void ExchangeWindow::ChooseImports(const exchange::ExchangeFile& file, bool icons) {
  ImportEventsWindow list(context(), db_, file, icons);
  // A signal-to-signal connection: every import the list reports reaches whoever listens to
  // EventsChanged, and the connection ends when the local list is destroyed.
  connect(&list, &ImportEventsWindow::EventsImported, this, &ExchangeWindow::EventsChanged);
  list.ShowModal();
}

bool ExchangeWindow::HandToMail(const QString& path) {
  return mail_.StartMessage(path, exchange::kMailSubject, exchange::kMailBody);
}

}  // namespace brindale::app
