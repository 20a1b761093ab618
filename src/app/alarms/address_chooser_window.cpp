#include "app/alarms/address_chooser_window.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/alarms/address_choices.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kListSize(320, 260);

}  // namespace

AddressChooserWindow::AddressChooserWindow(const WindowContext& context, storage::Database& db)
    : SkinnedWindow(context) {
  SetCaption(SuiteCaption(kAddressChooserTitle));
  KeepSize();
  BuildBody();
  FillList(db);
  SizeToBody();
}

void AddressChooserWindow::BuildBody() {
  list_ = new QListWidget(Body());
  list_->setObjectName(QStringLiteral("lstNames"));
  list_->setMinimumSize(kListSize);
  auto* done = MakeButton(QStringLiteral("Done!"), QStringLiteral("cmdDone"), this, &SkinnedWindow::CloseSoon);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(done);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(MakeLabel(*this, QStringLiteral("Select the Addresses to use:")));
  column->addWidget(list_, 1);
  column->addLayout(buttons);
}

void AddressChooserWindow::FillList(storage::Database& db) {
  const auto empty = alarms::AddressBookEmpty(db);
  const auto choices = alarms::AddressChoices(db);
  if (!empty || !choices) {
    TellError(*this, !empty ? empty.error() : choices.error());
    return;
  }
  if (*empty) {
    // Only a note: ticking it would choose no address.
    auto* note = new QListWidgetItem(alarms::kNoAddressesLine, list_);
    note->setFlags(note->flags() & ~Qt::ItemIsUserCheckable);
    return;
  }
  for (const alarms::AddressChoice& choice : *choices) {
    auto* item = new QListWidgetItem(choice.shown, list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, choice.address);
  }
}

QStringList AddressChooserWindow::Chosen() const {
  QStringList chosen;
  for (int i = 0; i < list_->count(); ++i)
    if (const QListWidgetItem* item = list_->item(i); item->checkState() == Qt::Checked)
      chosen << item->data(Qt::UserRole).toString();
  return chosen;
}

QString ChooseAddresses(const WindowContext& context, storage::Database& db) {
  AddressChooserWindow window(context, db);
  window.ShowModal();
  return alarms::JoinedAddresses(window.Chosen());
}

}  // namespace brindale::app
