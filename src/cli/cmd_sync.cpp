// brindale-cli sync: two-way sync of a user's events with a CalDAV server,
// for scripts and timers. The password comes from a file or the desktop's
// keyring, never from Brindale's own files.
#include "cli_args.h"
#include "cli_command.h"
#include "cli_secret.h"
#include "cli_user_command.h"
#include "core/sync/calendar_sync.h"
#include "core/sync/contact_sync.h"
#include "core/sync/sync_settings.h"
#include "core/util/clock.h"
#include "platform/linux/keychain_secret_store.h"

namespace brindale::cli {
namespace {

// The synopsis that UserCommand shows with usage errors.
constexpr char kSynopsis[] =
    "sync --user NAME [--server URL --account NAME] [--collection URL] [--password-file FILE [--store-password]] "
    "[--contacts [--address-book URL] | --no-contacts] [--timeout S] [--dry-run] [--install DIR]";

QString NoServiceText() {
  return QStringLiteral(
      "No secret service (GNOME Keyring, KWallet) answers on this desktop, so the password of the "
      "calendar server cannot be kept there; give it with --password-file FILE");
}

// The password from the option, else from the desktop's keyring.
std::optional<QString> Password(UserCommand& command, const SecretOption& option, bool store, CliContext& context) {
  platform::KeychainSecretStore keyring;
  // A password given through the option wins; the keyring is read only when no option was given.
  if (option.given()) {
    Result<QString> secret = ReadSecret(option, QStringLiteral("Password on the calendar server"), context.err);
    if (!secret) {
      command.UsageError(secret.error().message);
      return std::nullopt;
    }
    // With --store-password the secret is written under the user's PasswordKey before the sync. If
    // the keyring refuses, nothing is synced even though the password was read.
    if (store) {
      const platform::SecretOutcome kept = keyring.Write(sync::PasswordKey(command.user()), *secret);
      // noService tells a desktop with no secret service apart from a keyring that answered but
      // failed, and the two get different messages.
      if (!kept.done) {
        command.Fail(kept.noService ? NoServiceText()
                                    : QStringLiteral("the keyring did not keep the password: %1").arg(kept.reason));
        return std::nullopt;
      }
    }
    return *secret;
  }
  const platform::SecretOutcome read = keyring.Read(sync::PasswordKey(command.user()));
  if (read.done) return read.secret;
  command.Fail(read.noService ? NoServiceText()
                              : QStringLiteral("the desktop's keyring holds no password of the calendar server for %1; "
                                               "give it with --password-file FILE (--store-password keeps it there)")
                                    .arg(command.user()));
  return std::nullopt;
}

void PrintReport(QTextStream& out, const sync::CollectionKind& kind, const sync::SyncReport& r, bool dryRun) {
  QString title = kind.noun;
  // The noun's first letter is capitalised for the heading. chopped(1) drops the last character of
  // items, so an items value of "events" would read "every event compared".
  title[0] = title[0].toUpper();
  out << title << ": " << r.collection
      << (r.incremental ? QStringLiteral(" (changes since the last sync)")
                        : QStringLiteral(" (every %1 compared)").arg(kind.items.chopped(1)))
      << "\n";
  // The individual actions are listed only on a dry run; notices and the summary are always
  // printed.
  if (dryRun)
    for (const QString& a : r.actions) out << a << "\n";
  for (const QString& n : sync::NoticesOf(r)) out << n << "\n";
  out << sync::SummaryOf(r, dryRun) << "\n";
}

int RunSync(CliContext& context) {
  UserCommand command(context, "sync", kSynopsis);
  sync::AccountChange change;
  change.server = command.args().Take(QStringLiteral("server"));
  change.userName = command.args().Take(QStringLiteral("account"));
  change.collection = command.args().Take(QStringLiteral("collection"));
  const SecretOption passwordOption = TakeSecretOption(command.args(), QStringLiteral("password"));
  const bool store = command.args().TakeFlag(QStringLiteral("store-password"));
  const auto timeoutText = command.args().Take(QStringLiteral("timeout"));
  const bool dryRun = command.args().TakeFlag(QStringLiteral("dry-run"));
  const bool contactsOn = command.args().TakeFlag(QStringLiteral("contacts"));
  const bool contactsOff = command.args().TakeFlag(QStringLiteral("no-contacts"));
  const auto addressBook = command.args().Take(QStringLiteral("address-book"));
  if (auto bad = command.CheckShape()) return *bad;
  // --no-contacts is refused alongside either --contacts or --address-book.
  if (contactsOff && (contactsOn || addressBook))
    return command.UsageError(QStringLiteral("--no-contacts goes with neither --contacts nor --address-book"));
  if (store && !passwordOption.given())
    return command.UsageError(QStringLiteral("--store-password keeps the password given with --password-file"));
  sync::SyncOptions options;
  options.dryRun = dryRun;
  if (timeoutText) {
    bool ok = false;
    const double seconds = timeoutText->toDouble(&ok);
    // The accepted range is above 0 up to 3600 seconds. A value such as 0.05 passes this check and
    // becomes 100 ms through the max below; 2.5 becomes 2500 ms.
    if (!ok || seconds <= 0 || seconds > 3600)
      return command.UsageError(QStringLiteral("--timeout takes seconds from 0.1 to 3600"));
    options.timeoutMs = std::max(100, int(seconds * 1000));
  }
  // Open receives true except on a dry run. On failure it returns no message of its own here, only
  // the failure code.
  auto db = command.Open(!dryRun);
  if (!db) return kCliFailure;
  // The account is prepared before any password is read, so a bad --server or --account fails
  // before the keyring is touched.
  auto account = sync::PrepareAccount(*db, change);
  if (!account) return command.Fail(account.error().message);
  const std::optional<QString> password = Password(command, passwordOption, store, context);
  if (!password) return kCliFailure;
  // The same password and options serve both the calendar sync and the contacts sync below.
  auto report = sync::SyncCalendar(*db, *account, *password, options, ProgramClock().Now());
  if (!report) return command.Fail(report.error().message);
  PrintReport(context.out, sync::CalendarCollection(), *report, dryRun);
  // --no-contacts removes the contacts account only when this is not a dry run; a dry run removes
  // nothing.
  if (contactsOff && !dryRun)
    if (Status s = sync::RemoveAccount(*db, sync::kContactsKind); !s) return command.Fail(s.error().message);
  // Contacts are synced when --contacts or --address-book asks for it, or when the database
  // already syncs contacts. --no-contacts always ends the command here.
  if (contactsOff || !(contactsOn || addressBook || sync::SyncsContacts(*db))) return 0;
  // The address book lives on the calendar's server, under the same user.
  auto book = sync::PrepareAccount(*db, {account->server, account->userName, addressBook}, sync::kContactsKind);
  if (!book) return command.Fail(book.error().message);
  auto contacts = sync::SyncContacts(*db, *book, *password, options);
  if (!contacts) return command.Fail(contacts.error().message);
  PrintReport(context.out, sync::AddressBookCollection(), *contacts, dryRun);
  return 0;
}

// The help text comes from usage::kSync, converted from Latin-1.
const CliCommandRegistration kSync{{QStringLiteral("sync"), QString::fromLatin1(usage::kSync), RunSync}};

}  // namespace
}  // namespace brindale::cli
