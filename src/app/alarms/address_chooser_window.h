#pragma once
// The address chooser: every contact of the address book that has an
// e-mail address, with its first address and a tick. "Done!" and the
// frame's close button both end it; the ticked addresses are the answer.
#include <QStringList>
#include <functional>

#include "app/base/skinned_window.h"
#include "core/util/tick_list_model.h"

namespace brindale::storage {
class Database;
}

namespace brindale::app {

inline const QString kAddressChooserTitle = QStringLiteral("Address Selection");

class AddressChooserWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  AddressChooserWindow(const WindowContext& context, storage::Database& db);

  // The ticked addresses in list order.
  QStringList Chosen() const;

 private:
  void BuildBody();
  void FillList(storage::Database& db);

  TickListModel choices_{{QStringLiteral("Address")}};
};

// Shows the chooser modally; the ticked addresses joined by ",", or "".
QString ChooseAddresses(const WindowContext& context, storage::Database& db);
// How a window gets addresses from the address book: the chooser above,
// or a test's answer.
using AddressPicker = std::function<QString()>;

}  // namespace brindale::app
