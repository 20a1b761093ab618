/*
 * Shows the events of a file being imported, each with a tick, and imports the ticked ones through
 * an ImportPresenter that owns the ticks the shared list displays. presenter_ is declared before
 * list_, so those ticks exist when the list is built and outlive it. The icons check box starts
 * ticked and is shown only when the presenter offers icons.
 */
#include "app/exchange/import_events_window.h"

#include <QCheckBox>

#include "app/exchange/event_tick_list.h"
#include "app/base/user_messages.h"
#include "core/exchange/exchange_messages.h"

namespace brindale::app {
namespace {

constexpr int kWidth = 600;

}  // namespace

ImportEventsWindow::ImportEventsWindow(const WindowContext& context, storage::Database& db, exchange::ExchangeFile file,
                                       bool icons)
    : SkinnedWindow(context), presenter_(db, context.paths, std::move(file), icons) {
  SetCaption(SuiteCaption(kImportEventsTitle));
  KeepSize();
  list_ = std::make_unique<EventTickList>(
      *this, presenter_.Ticks(),
      TickListSetup{exchange::kImportExplanation, QStringLiteral("Import Icons With Events"),
                    QStringLiteral("chkImport"), QStringLiteral("Import Now"), QStringLiteral("cmdImport"),
                    [this] { ImportNow(); }});
  list_->checkBox()->setChecked(true);
  list_->checkBox()->setVisible(presenter_.OffersIcons());
  SizeToBody(kWidth);
  // The list is shown even when its icons could not be kept for it.
  if (const auto failed = presenter_.IconError())
    Tell(*this, MessageOfError(*failed, UserMessage::Icon::Warning, QStringLiteral("Import Events")));
}

ImportEventsWindow::~ImportEventsWindow() = default;

// The presenter gets the icon choice and a callback for its yes-or-no questions. Its message is
// shown whatever the outcome.
void ImportEventsWindow::ImportNow() {
  const auto outcome = presenter_.ImportNow(list_->checkBox()->isChecked(),
                                            [this](const UserMessage& question) { return AskYes(*this, question); });
  Tell(*this, outcome.message);
  // When nothing was imported, the window stays open so the ticks can be changed.
  if (!outcome.imported) return;
  emit EventsImported();
  CloseSoon();
}

}  // namespace brindale::app
