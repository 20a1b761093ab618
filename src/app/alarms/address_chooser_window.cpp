/*
 * Lists the address book's contacts that have e-mail addresses as tickable rows and returns the
 * ticked ones. The constructor builds the list view over choices_, fills that model from the
 * database, then sizes the window. ChooseAddresses runs the window modally and reads Chosen only
 * after it has closed.
 */
#include "app/alarms/address_chooser_window.h"

#include <QLabel>
#include <QListView>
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
  // Filling comes after BuildBody so that the list view is already showing the model when the rows
  // arrive.
  FillList(db);
  SizeToBody();
}

void AddressChooserWindow::BuildBody() {
  auto* list = new QListView(Body());
  list->setObjectName(QStringLiteral("lstNames"));
  list->setModel(&choices_);
  list->setMinimumSize(kListSize);
  auto* done = MakeButton(QStringLiteral("Done!"), QStringLiteral("cmdDone"), this, &SkinnedWindow::CloseSoon);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(done);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(MakeLabel(*this, QStringLiteral("Select the Addresses to use:")));
  column->addWidget(list, 1);
  column->addLayout(buttons);
}

void AddressChooserWindow::FillList(storage::Database& db) {
  auto rows = alarms::AddressRows(db);
  // On a read error the user is told, and the window still opens with no rows, so the answer is
  // "".
  if (!rows) {
    TellError(*this, rows.error());
    return;
  }
  choices_.SetRows(std::move(*rows));
}

QStringList AddressChooserWindow::Chosen() const { return alarms::ChosenAddresses(choices_); }

QString ChooseAddresses(const WindowContext& context, storage::Database& db) {
  AddressChooserWindow window(context, db);
  window.ShowModal();
  return alarms::JoinedAddresses(window.Chosen());
}

}  // namespace brindale::app
