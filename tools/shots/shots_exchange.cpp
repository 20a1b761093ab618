// The event manager, its export list with two events ticked and mail
// chosen, and the import list of a file holding a series and a special
// event with its icon.
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTreeView>

#include "app/exchange/exchange_window.h"
#include "app/exchange/export_events_window.h"
#include "app/exchange/import_events_window.h"
#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_import.h"
#include "core/storage/database.h"
#include "platform/mail_hand_over.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

// Starts no mail program.
class NoMail final : public platform::MailHandOver {
 public:
  bool StartMessage(const QString&, const QString&, const QString&) override { return false; }
};

BRINDALE_SHOT("exchange", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  static NoMail mail;
  return std::make_unique<app::ExchangeWindow>(f.Context(), *f.Database(), QStringLiteral("https://brindale.invalid/"),
                                               mail);
});

BRINDALE_SHOT("export_events", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = std::make_unique<app::ExportEventsWindow>(f.Context(), *f.Database(), exchange::ExportKind::Exchange);
  QAbstractItemModel* list = window->findChild<QTreeView*>(QStringLiteral("lstEvents"))->model();
  for (int i = 0; i < list->rowCount() && i < 2; ++i) list->setData(list->index(i, 0), Qt::Checked, Qt::CheckStateRole);
  window->findChild<QCheckBox*>(QStringLiteral("chkEmail"))->setChecked(true);
  return window;
});

BRINDALE_SHOT("import_events", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  // The fixture's own events, exported and offered again.
  std::vector<int> ids;
  if (auto choices = exchange::ReadEventChoices(*f.Database()))
    for (const auto& c : *choices) ids.push_back(c.eventID);
  const QString file = f.paths().Root() + QStringLiteral("shot.cxm");
  (void)exchange::ExportExchangeFile(*f.Database(), f.paths(), ids, {file, {}});
  auto loaded = exchange::LoadExchangeFile(file);
  auto window = std::make_unique<app::ImportEventsWindow>(f.Context(), *f.Database(),
                                                          loaded ? std::move(*loaded) : exchange::ExchangeFile{}, true);
  QAbstractItemModel* list = window->findChild<QTreeView*>(QStringLiteral("lstEvents"))->model();
  if (list->rowCount() > 0) list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole);
  return window;
});

}  // namespace
}  // namespace brindale::shots
