/*
 * Shows the tickable list of daily and special events for an export and keeps the user's choice in
 * result_, which Choose hands back once the modal window closes. The ticks object is built before
 * the EventTickList that refers to it and, by member order, outlives it. The shared list's check
 * box carries the mail choice.
 */
#include "app/exchange/export_events_window.h"

#include <QCheckBox>

#include "app/exchange/event_tick_list.h"
#include "app/base/user_messages.h"
#include "core/exchange/exchange_messages.h"

namespace brindale::app {
namespace {

constexpr int kWidth = 560;

}  // namespace

ExportEventsWindow::ExportEventsWindow(const WindowContext& context, storage::Database& db, exchange::ExportKind kind)
    : SkinnedWindow(context) {
  SetCaption(SuiteCaption(kExportEventsTitle));
  KeepSize();
  auto choices = exchange::ReadEventChoices(db);
  // A failed read is reported, but the window still opens, with an empty list.
  if (!choices) TellError(*this, choices.error());
  ticks_ = std::make_unique<exchange::EventTicks>(choices ? std::move(*choices) : std::vector<exchange::EventChoice>(),
                                                  exchange::TickPurpose::Export);
  list_ = std::make_unique<EventTickList>(
      *this, *ticks_,
      TickListSetup{kind == exchange::ExportKind::Html ? exchange::kHtmlExplanation : exchange::kExportExplanation,
                    QStringLiteral("Send Export via Email"), QStringLiteral("chkEmail"), QStringLiteral("Export Now"),
                    QStringLiteral("cmdExport"), [this] { ExportNow(); }});
  SizeToBody(kWidth);
}

// Defined here, where EventTickList is a complete type, so the unique_ptr can destroy it.
ExportEventsWindow::~ExportEventsWindow() = default;

exchange::ExportSelection ExportEventsWindow::Choose() {
  ShowModal();
  return result_;
}

void ExportEventsWindow::ExportNow() {
  // A refusal leaves result_ untouched and the window open.
  if (auto refusal = ticks_->Refusal()) {
    Tell(*this, *refusal);
    return;
  }
  // result_ keeps its default unless this line runs, and that default is what Cancel and the close
  // button hand back.
  result_ = {ticks_->TickedIDs(), list_->checkBox()->isChecked()};
  CloseSoon();
}

}  // namespace brindale::app
