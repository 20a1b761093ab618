#pragma once
// The list of a file being imported: every event with a tick, its icon,
// date and keywords, "Import Icons With Events" (exchange files only), and
// "Import Now", which adds the ticked events and closes the window.
#include <memory>

#include "app/base/skinned_window.h"
#include "core/exchange/exchange_presenter.h"

namespace brindale::storage {
class Database;
}

namespace brindale::app {

class EventTickList;

inline const QString kImportEventsTitle = QStringLiteral("Import Events");

class ImportEventsWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // `icons`: the file carries icons (an exchange file, not iCalendar).
  ImportEventsWindow(const WindowContext& context, storage::Database& db, exchange::ExchangeFile file, bool icons);
  ~ImportEventsWindow() override;

 signals:
  // Events were added to the calendar.
  void EventsImported();

 private:
  void ImportNow();

  exchange::ImportPresenter presenter_;
  std::unique_ptr<EventTickList> list_;
};

}  // namespace brindale::app
