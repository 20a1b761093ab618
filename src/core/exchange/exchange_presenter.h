#pragma once
// The event manager without widgets: what "Export Events", "Export to
// HTML", "Export to iCalendar", "Import Events" and "Import iCalendar" do,
// step by step. The window answers the questions (ExchangeHost): the
// selection window, the file dialogs, the message boxes, the import list.
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/exchange/event_ticks.h"
#include "core/exchange/exchange_import.h"
#include "core/paths/install_paths.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::exchange {

enum class ExportKind { Exchange, Html, ICalendar };

// What the selection window returns.
struct ExportSelection {
  std::vector<int> eventIDs;  // in list order; empty when cancelled
  bool sendByMail = false;    // "Send Export via Email"
};

class ExchangeHost {
 public:
  virtual ~ExchangeHost() = default;
  virtual ExportSelection ChooseEvents(ExportKind kind) = 0;
  // A file dialog's path; empty when cancelled. `filter` is "title|*.a;*.b".
  virtual QString SaveFileName(const QString& filter, const QString& folder) = 0;
  virtual QString OpenFileName(const QString& filter, const QString& folder) = 0;
  // True for Yes or Ok.
  virtual bool Ask(const UserMessage& message) = 0;
  // The import list window on a loaded file; `icons`: whether it offers
  // "Import Icons With Events".
  virtual void ChooseImports(const ExchangeFile& file, bool icons) = 0;
  // The mail program's new message with the file attached; false when none started.
  virtual bool HandToMail(const QString& path) = 0;
};

struct ExchangeSetup {
  storage::Database& db;
  InstallPaths paths;
  QString siteHome;  // the product site's home page, linked from the HTML page
};

class ExchangePresenter {
 public:
  ExchangePresenter(ExchangeHost& host, ExchangeSetup setup) : host_(host), setup_(std::move(setup)) {}

  void Export(ExportKind kind);
  void ImportExchangeFile();
  void ImportICalendar();

 private:
  // The save dialog until a new file or "Yes" to overwriting; empty when cancelled.
  QString ChooseTarget(const QString& filter);
  Result<int> Write(ExportKind kind, const std::vector<int>& ids, const QString& path);
  void Import(const QString& filter, bool icons);

  ExchangeHost& host_;
  ExchangeSetup setup_;
};

// The import list window without widgets: the ticks, "Import Icons With
// Events", and "Import Now".
class ImportPresenter {
 public:
  ImportPresenter(storage::Database& db, InstallPaths paths, ExchangeFile file, bool icons);

  EventTicks& Ticks() { return ticks_; }
  bool OffersIcons() const { return offersIcons_; }
  // Each event's icon file in "Imported Files" (empty for none), by place
  // in the file; written when the list opens, as it shows them.
  const std::vector<QString>& IconFiles() const { return iconFiles_; }
  std::optional<Error> IconError() const { return iconError_; }

  // "Import Now": refused when nothing is ticked; asks before replacing a
  // different icon of the same name; adds the rows. Gives the message to
  // show and whether the window closes (something was imported).
  struct Outcome {
    UserMessage message;
    bool imported = false;
  };
  Outcome ImportNow(bool withIcons, const std::function<bool(const UserMessage&)>& ask);

  storage::Database& db_;
  InstallPaths paths_;
  ExchangeFile file_;
  EventTicks ticks_;
  bool offersIcons_;
  std::vector<QString> iconFiles_;
  std::optional<Error> iconError_;
};

}  // namespace brindale::exchange
