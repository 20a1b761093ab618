#pragma once
// The selection window of an export: the daily and special events with a
// tick each, "Send Export via Email", and "Export Now", which hands back
// the ticked events in list order; Cancel and the frame's close button
// hand back none.
#include <memory>

#include "app/base/skinned_window.h"
#include "core/exchange/exchange_presenter.h"

namespace brindale::storage {
class Database;
}

namespace brindale::app {

class EventTickList;

inline const QString kExportEventsTitle = QStringLiteral("Export Events");

class ExportEventsWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // `kind` chooses the explanation: the HTML page has its own.
  ExportEventsWindow(const WindowContext& context, storage::Database& db, exchange::ExportKind kind);
  ~ExportEventsWindow() override;

  // Shows the window modally; the selection once it has closed.
  exchange::ExportSelection Choose();

 private:
  void ExportNow();

  std::unique_ptr<exchange::EventTicks> ticks_;
  std::unique_ptr<EventTickList> list_;
  exchange::ExportSelection result_;
};

}  // namespace brindale::app
