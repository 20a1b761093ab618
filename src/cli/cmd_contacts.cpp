// brindale-cli contacts and export-contacts: the address book as text or
// JSON, and as vCard 4.0 for other address books.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli_user_command.h"
#include "core/calendar/calendar_text.h"
#include "core/contacts/address_book.h"
#include "core/contacts/vcard.h"
#include "core/storage/database.h"
#include "core/util/output_file.h"

namespace brindale::cli {
namespace {

namespace col = contacts::column;

// Two commands read a user's address book through ReadContacts, which opens the user's database
// and returns every entry or leaves the exit status in its second argument. contacts prints each
// entry as one tab-separated line or, with --json, as one indented document whose values
// ContactJson types by column. export-contacts turns the same entries into card text with
// ContactCards and writes it through an OutputFile rooted at the users folder. Each command takes
// its options, runs CheckShape and checks the values before the database is opened, so a usage
// error is reported without touching storage.
constexpr char kListSynopsis[] = "contacts --user NAME [--json] [--install DIR]";
constexpr char kExportSynopsis[] = "export-contacts --user NAME --out FILE.vcf [--install DIR]";

// Returns nothing once the reason is reported. status then holds the exit code: kCliFailure when
// Open gives no database, or Fail's result when reading the entries fails. Both callers return
// that status unchanged. Open(false) is the form every listing command here uses, while add-event
// and delete-event pass true.
std::optional<std::vector<entrybook::EntryFields>> ReadContacts(UserCommand& command, int& status) {
  auto db = command.Open(false);
  if (!db) {
    status = kCliFailure;
    return std::nullopt;
  }
  auto all = entrybook::ReadAllEntries(*db, contacts::AddressBookKind());
  if (!all) {
    status = command.Fail(all.error().message);
    return std::nullopt;
  }
  return std::move(*all);
}

// Each column keeps a JSON type. The birthdate becomes an ISO day, or null when the stored value
// is not a valid date. The e-mail column becomes an array of every address and the show-birthday
// column a boolean. Any other column, including one not named here, comes out as a string.
QJsonObject ContactJson(const entrybook::EntryFields& c) {
  QJsonObject o;
  for (auto it = c.begin(); it != c.end(); ++it) {
    if (it.key() == col::kBirthdate) {
      const QDate day = it.value().toDate();
      o[it.key()] = day.isValid() ? QJsonValue(day.toString(Qt::ISODate)) : QJsonValue();
    } else if (it.key() == col::kEmail) {
      o[it.key()] = QJsonArray::fromStringList(it.value().toStringList());
    } else if (it.key() == col::kShowBirthday) {
      o[it.key()] = it.value().toBool();
    } else {
      o[it.key()] = it.value().toString();
    }
  }
  return o;
}

int RunContacts(CliContext& context) {
  UserCommand command(context, "contacts", kListSynopsis);
  // Options and flags are taken before CheckShape, the order used by every command in these files.
  const bool json = command.args().TakeFlag(QStringLiteral("json"));
  if (auto bad = command.CheckShape()) return *bad;
  int status = 0;
  const auto all = ReadContacts(command, status);
  if (!all) return status;
  if (json) {
    QJsonArray list;
    for (const entrybook::EntryFields& c : *all) list.append(ContactJson(c));
    // The list is wrapped in an object under "contacts" rather than printed as a bare array.
    command.out() << QString::fromUtf8(QJsonDocument(QJsonObject{{"contacts", list}}).toJson(QJsonDocument::Indented));
    return 0;
  }
  // Plain form: display name, then the first e-mail address, then the ISO birthday or nothing.
  // value(0) on an empty address list gives an empty string, so a contact with no e-mail still
  // prints its tabs. Free text passes through TerminalLine first.
  for (const entrybook::EntryFields& c : *all) {
    const QDate birthday = c.value(col::kBirthdate).toDate();
    command.out() << calendar::TerminalLine(c.value(col::kDisplay).toString()) << '\t'
                  << calendar::TerminalLine(c.value(col::kEmail).toStringList().value(0)) << '\t'
                  << (birthday.isValid() ? birthday.toString(Qt::ISODate) : QString()) << '\n';
  }
  return 0;
}

int RunExportContacts(CliContext& context) {
  UserCommand command(context, "export-contacts", kExportSynopsis);
  const auto out = command.args().Take(QStringLiteral("out"));
  if (auto bad = command.CheckShape()) return *bad;
  // An empty --out is refused like a missing one. This check follows the shape check, so an
  // unknown option is reported first.
  if (!out || out->isEmpty()) return command.UsageError(QStringLiteral("--out FILE.vcf is required"));
  int status = 0;
  const auto all = ReadContacts(command, status);
  if (!all) return status;
  // The cards hold addresses and birthdays: readable by their owner alone.
  const OutputFile target{*out, command.paths().UsersFolder(), true};
  // ContactCards builds the text of every card at once. A failed write is reported with the
  // writer's own message, and then no count is printed.
  if (Status s = WriteOutputFile(target, contacts::ContactCards(*all)); !s) return command.Fail(s.error().message);
  // The count is of the entries read, and "contact" is singular only for exactly one.
  command.out() << "Exported " << all->size() << (all->size() == 1 ? " contact" : " contacts") << " to " << *out
                << '\n';
  return 0;
}

const CliCommandRegistration kContacts{
    {"contacts",
     QStringLiteral("%1   the address book, one line each: nick name, tab, first e-mail address, tab, birthday")
         .arg(kListSynopsis),
     RunContacts}};
const CliCommandRegistration kExportContacts{
    {"export-contacts",
     QStringLiteral("%1   writes every contact as a vCard 4.0 card (name, e-mail addresses, phones, addresses, "
                    "birthday)")
         .arg(kExportSynopsis),
     RunExportContacts}};

}  // namespace
}  // namespace brindale::cli
