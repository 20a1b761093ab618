#pragma once
// The event manager: export events to an exchange file, an HTML page or
// iCalendar, import an exchange file or iCalendar, close. What each button
// does is ExchangePresenter's; the window answers its questions with the
// selection window, the file dialogs, message boxes and the import list.
#include "app/base/skinned_window.h"
#include "core/exchange/exchange_presenter.h"

namespace brindale::platform {
class MailHandOver;
}

namespace brindale::storage {
class Database;
}

namespace brindale::app {

inline const QString kExchangeTitle = QStringLiteral("Import/Export Events");

class ExchangeWindow final : public SkinnedWindow, private exchange::ExchangeHost {
  Q_OBJECT

 public:
  // `mail` starts the mail program's message for "Send Export via Email".
  ExchangeWindow(const WindowContext& context, storage::Database& db, const QString& siteHome,
                 platform::MailHandOver& mail);

 signals:
  // An import added events.
  void EventsChanged();

 private:
  exchange::ExportSelection ChooseEvents(exchange::ExportKind kind) override;
  QString SaveFileName(const QString& filter, const QString& folder) override;
  QString OpenFileName(const QString& filter, const QString& folder) override;
  bool Ask(const UserMessage& message) override;
  void ChooseImports(const exchange::ExchangeFile& file, bool icons) override;
  bool HandToMail(const QString& path) override;

  storage::Database& db_;
  platform::MailHandOver& mail_;
  exchange::ExchangePresenter presenter_;
};

}  // namespace brindale::app
