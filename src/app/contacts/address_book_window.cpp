/*
 * Builds the address book's tabbed form on top of EntryBookWindow, and every edit flows back as a
 * column and value pair through Edited. TextField lists each line edit in textFields_ so
 * FillFields can refill them all from one entry's fields. The birthday label, check box, e-mail
 * list and notes are filled one by one. The birthday is chosen in a date popup, which is hidden
 * whenever the tab changes or another entry is shown. E-mail addresses live in an EmailList whose
 * rows model backs the list view; each change to it is shown again and reported as the whole list.
 */
#include "app/contacts/address_book_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/base/dialog_parts.h"
#include "app/base/text_rows_view.h"
#include "app/base/user_messages.h"
#include "controls/datewheel/date_popup.h"
#include "core/contacts/address_book.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

namespace col = contacts::column;

// 9420 twips.
constexpr int kWideWidth = 628;

// Put before the picked address so the shell opens a new message to it in ComposeMessage.
const QString kMailTo = QStringLiteral("mailto:");

}  // namespace

// Builds the four pages in tab order, then the date popup. Load comes last, once picker_ and every
// listed field exist, since FillFields uses them all.
AddressBookWindow::AddressBookWindow(const WindowContext& context, storage::Database& db)
    : EntryBookWindow(context, db, contacts::AddressBookKind(), QStringLiteral("Your Addresses:"), kWideWidth) {
  SetCaption(SuiteCaption(kAddressBookTitle));
  tabs_ = new QTabWidget(Body());
  tabs_->setObjectName(QStringLiteral("msTab"));
  // The pane and every page named "page" get the skin's background colour; both %1 places take the
  // same hex value.
  tabs_->setStyleSheet(QStringLiteral("QTabWidget::pane { background: #%1; } QWidget#page { background: #%1; }")
                           .arg(render::ColorToHex(skin().BackgroundColor, skin().BackgroundColor)));
  tabs_->addTab(BuildGeneralPage(), QStringLiteral("General"));
  // Captions pair with columns by position, so the two lists need the same length. Field names
  // come from the page name and the caption without its colon, e.g. "Home" and "City:" give
  // "txtHomeCity".
  tabs_->addTab(BuildAddressPage(QStringLiteral("Home"),
                                 {col::kHomeAddress, col::kHomeCity, col::kHomeState, col::kHomeZip, col::kHomePhone,
                                  col::kHomeCell, col::kHomeFax},
                                 {"Address:", "City:", "State:", "Zip:", "Phone:", "Cellular:", "Fax:"}),
                QStringLiteral("Home"));
  tabs_->addTab(
      BuildAddressPage(QStringLiteral("Office"),
                       {col::kCompany, col::kTitle, col::kWorkAddress, col::kWorkCity, col::kWorkState, col::kWorkZip,
                        col::kWorkPhone, col::kWorkCell, col::kWorkFax},
                       {"Company:", "Title:", "Address:", "City:", "State:", "Zip:", "Phone:", "Cellular:", "Fax:"}),
      QStringLiteral("Office"));
  notes_ = new QPlainTextEdit;
  notes_->setObjectName(QStringLiteral("rtbOther"));
  connect(notes_, &QPlainTextEdit::textChanged, this, [this] { Edited(col::kNotes, notes_->toPlainText()); });
  tabs_->addTab(notes_, QStringLiteral("Notes"));
  // The lambda reads picker_ only when the signal fires, after the constructor has made it, so the
  // popup never stays over another page.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { picker_->hide(); });
  FieldsArea()->addWidget(tabs_);

  // A child of the body, so it can float over the pages; clicking a day in it sets the birthday.
  picker_ = new datewheel::DatePopup(Body());
  connect(picker_, &datewheel::QuickCalendar::DayClicked, this, &AddressBookWindow::BirthdayPicked);
  Load();
}

// Group captions take the skin's text colour, converted against the skin's background colour.
QGroupBox* AddressBookWindow::Group(const QString& title) const {
  auto* box = new QGroupBox(title);
  box->setFont(TextFont());
  box->setStyleSheet(
      QStringLiteral("QGroupBox { color: #%1; }").arg(render::ColorToHex(skin().TextColor, skin().BackgroundColor)));
  return box;
}

// Each field is capped at the contact field length and reports every text change under its column.
// Being listed in textFields_ is what lets FillFields refill it.
QLineEdit* AddressBookWindow::TextField(const QString& column, const QString& objectName) {
  auto* field = new QLineEdit;
  field->setObjectName(objectName);
  field->setMaxLength(contacts::kMaxFieldLength);
  connect(field, &QLineEdit::textChanged, this, [this, column](const QString& text) { Edited(column, text); });
  textFields_.emplace_back(column, field);
  return field;
}

QWidget* AddressBookWindow::BuildGeneralPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("page"));
  auto* names = new QFormLayout;
  names->addRow(MakeLabel(*this, QStringLiteral("First Name:")), TextField(col::kFirstName, "txtFirst"));
  names->addRow(MakeLabel(*this, QStringLiteral("Middle Name:")), TextField(col::kMiddleName, "txtMiddle"));
  names->addRow(MakeLabel(*this, QStringLiteral("Last Name:")), TextField(col::kLastName, "txtLast"));

  auto* birthdayBox = Group(QStringLiteral(" Birthday "));
  // Shows the unspecified text until an entry's birthday is filled in.
  birthday_ = MakeLabel(*this, contacts::kUnspecified, QStringLiteral("lblBday"));
  setBirthday_ = new QPushButton(QStringLiteral("&Set"));
  setBirthday_->setObjectName(QStringLiteral("cmdSetBday"));
  connect(setBirthday_, &QPushButton::clicked, this, &AddressBookWindow::ShowPicker);
  showBirthday_ = MakeCheckBox(*this, QStringLiteral("Show Birthday on Calendar"), QStringLiteral("chkShowBirthday"));
  connect(showBirthday_, &QCheckBox::toggled, this, [this](bool on) { Edited(col::kShowBirthday, on); });
  auto* birthdayRow = new QGridLayout(birthdayBox);
  birthdayRow->addWidget(birthday_, 0, 0);
  birthdayRow->addWidget(setBirthday_, 0, 1);
  birthdayRow->addWidget(showBirthday_, 1, 0, 1, 2);

  // The URL is an ordinary listed field, so FillFields fills it; the Open button stays hidden
  // until UrlEdited sees text.
  url_ = TextField(col::kHomeUrl, "txtURL");
  openUrl_ = new QPushButton(QStringLiteral("&Open"));
  openUrl_->setObjectName(QStringLiteral("cmdOpenURL"));
  openUrl_->hide();
  connect(url_, &QLineEdit::textChanged, this, &AddressBookWindow::UrlEdited);
  // The typed text is turned into an address to open by WebAddressToOpen before the shell gets it.
  connect(openUrl_, &QPushButton::clicked, this, [this] { OpenAddress(entrybook::WebAddressToOpen(url_->text())); });
  auto* urlRow = new QHBoxLayout;
  urlRow->addWidget(MakeLabel(*this, QStringLiteral("URL:")));
  urlRow->addWidget(url_, 1);
  urlRow->addWidget(openUrl_);

  auto* top = new QHBoxLayout;
  top->addLayout(names, 1);
  top->addWidget(birthdayBox);
  auto* column = new QVBoxLayout(page);
  column->addLayout(top);
  // Only the e-mail part stretches vertically on the page.
  column->addWidget(BuildEmailPart(), 1);
  column->addLayout(urlRow);
  return page;
}

QWidget* AddressBookWindow::BuildEmailPart() {
  auto* box = Group(QStringLiteral("E-Mail Addresses"));
  emailList_ = new QListView;
  emailList_->setObjectName(QStringLiteral("lstEmails"));
  // The view shows the EmailList's own rows model. Moving the current row makes that row the
  // picked one, which Del and Compose then use.
  emailList_->setModel(&emails_.rows());
  connect(emailList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emails_.Pick(current.row()); });
  // Buttons are made as children of the group box.
  auto button = [box](const QString& caption, const char* name) {
    auto* made = new QPushButton(caption, box);
    made->setObjectName(QLatin1String(name));
    return made;
  };
  auto* add = button(QStringLiteral("Add"), "cmdAddEmail");
  auto* del = button(QStringLiteral("Del"), "cmdDelEmail");
  auto* compose = button(QStringLiteral("Compose Message"), "cmdCompose");
  connect(add, &QPushButton::clicked, this, &AddressBookWindow::AddEmail);
  connect(del, &QPushButton::clicked, this, &AddressBookWindow::DeleteEmail);
  connect(compose, &QPushButton::clicked, this, &AddressBookWindow::ComposeMessage);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(del);
  buttons->addWidget(compose);
  buttons->addStretch(1);
  auto* row = new QHBoxLayout(box);
  row->addWidget(emailList_, 1);
  row->addLayout(buttons);
  return box;
}

QWidget* AddressBookWindow::BuildAddressPage(const QString& objectName, const QStringList& columns,
                                             const QStringList& captions) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("page"));
  auto* form = new QFormLayout(page);
  for (int i = 0; i < columns.size(); ++i)
    form->addRow(MakeLabel(*this, captions[i]),
                 TextField(columns[i], QStringLiteral("txt%1%2").arg(objectName, captions[i].chopped(1))));
  return page;
}

// Refills every widget from one entry's fields and hides the popup first. When the birthday is not
// a valid date, the popup still needs a date to open on, so it starts at 1 January 1900.
void AddressBookWindow::FillFields(const entrybook::EntryFields& fields) {
  picker_->hide();
  for (const auto& [column, field] : textFields_) field->setText(fields.value(column).toString());
  const QDate birthday = fields.value(col::kBirthdate).toDate();
  birthday_->setText(contacts::BirthdayLabel(birthday));
  picker_->SetDate(birthday.isValid() ? birthday : QDate(1900, 1, 1));
  showBirthday_->setChecked(fields.value(col::kShowBirthday).toBool());
  emails_.Fill(fields.value(col::kEmail).toStringList());
  // Shows the list's pick again after its rows are replaced.
  ShowPick(*emailList_, emails_.rows());
  notes_->setPlainText(fields.value(col::kNotes).toString());
}

void AddressBookWindow::ShowPicker() { picker_->ShowUnder(*setBirthday_); }

// Takes the popup's date as the new birthday: label, edit, then the popup is hidden.
void AddressBookWindow::BirthdayPicked() {
  const QDate picked = picker_->GetDate();
  birthday_->setText(contacts::BirthdayLabel(picked));
  Edited(col::kBirthdate, picked);
  picker_->hide();
}

// Runs after each change to the e-mail list. It shows the pick again and reports the whole list,
// not the single change, under the e-mail column.
void AddressBookWindow::EmailsEdited() {
  ShowPick(*emailList_, emails_.rows());
  Edited(col::kEmail, emails_.emails());
}

// Empty input adds nothing. A refusal from EmailList is shown to the user, and nothing is
// reported.
void AddressBookWindow::AddEmail() {
  const QString typed = AskForText(contacts::kEmailQuestion, contacts::kEmailTitle);
  if (typed.isEmpty()) return;
  if (const auto refusal = emails_.Add(typed)) {
    Tell(*this, *refusal);
    return;
  }
  EmailsEdited();
}

void AddressBookWindow::DeleteEmail() {
  // Only a delete that actually happened is reported.
  if (emails_.DeletePicked()) EmailsEdited();
}

void AddressBookWindow::ComposeMessage() {
  // Nothing happens when no address is picked.
  if (const QString address = emails_.PickedAddress(); !address.isEmpty()) OpenAddress(kMailTo + address);
}

void AddressBookWindow::UrlEdited(const QString& url) { openUrl_->setVisible(!url.isEmpty()); }

}  // namespace brindale::app
