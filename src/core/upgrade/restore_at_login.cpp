/*
 * Lets a user choose one of their kept copies to be restored at the next login, and carries that
 * out. ScheduleRestore checks that the copy lies in the user's backups folder and checks the
 * password, then writes the copy's file name into a note in that folder; at login
 * RestoreScheduledCopy reads the note, deletes it, restores through RestoreUserDatabase and
 * returns a notice telling how it went. The other functions give the restore window its texts,
 * columns and rows.
 */
#include "core/upgrade/restore_at_login.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/accounts/user_accounts.h"
#include "core/alarms/shown_time.h"
#include "core/upgrade/schema_steps.h"
#include "core/upgrade/user_backup.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {

const QString kTitle = QStringLiteral("Restore From Backup");

// The note's name begins with a dot, so CopyInBackups never accepts the note itself as a copy.
QString ChoiceFile(const InstallPaths& paths, const QString& user) {
  return UserBackupsFolder(paths.UserDatabase(user)) + QStringLiteral(".restore-at-next-login");
}

// Only a plain file of the user's own backups folder is ever restored at
// login, whatever the note holds.
std::optional<QString> CopyInBackups(const InstallPaths& paths, const QString& user, const QString& name) {
  // A "/" would reach outside the folder; a leading dot also refuses "..", the note and ".part"
  // files.
  if (name.isEmpty() || name.contains(u'/') || name.startsWith(u'.')) return std::nullopt;
  const QString path = UserBackupsFolder(paths.UserDatabase(user)) + name;
  const QFileInfo file(path);
  // isFile follows links, so isSymLink is tested as well to refuse a link even when it points to a
  // plain file.
  if (!file.isFile() || file.isSymLink()) return std::nullopt;
  return path;
}

UserMessage Notice(const QString& text, UserMessage::Icon icon) {
  return {text, icon, kTitle, UserMessage::Buttons::Ok, {}};
}

QString TakenText(const QString& path) { return alarms::ShownTime(QFileInfo(path).lastModified()); }

}  // namespace

Status ScheduleRestore(const UserAccounts& accounts, const QString& user, const QString& copy,
                       const QString& password) {
  const InstallPaths& paths = accounts.paths();
  const QFileInfo chosen(copy);
  // The folder is compared after cleaning, so "backups/../backups/daily-x.dat" counts as in the
  // folder; the password is only checked for a copy that passes.
  if (QDir::cleanPath(chosen.absolutePath()) != QDir::cleanPath(UserBackupsFolder(paths.UserDatabase(user))) ||
      !CopyInBackups(paths, user, chosen.fileName()))
    return MakeError(1, QStringLiteral("\"%1\" is not one of your kept copies.").arg(copy), kTitle);
  if (Status s = accounts.CheckPassword(user, password); !s) return s;
  // Only the file name is kept; at login the path is rebuilt from the user's own backups folder.
  return WritePrivateFileAtomically(ChoiceFile(paths, user), chosen.fileName().toUtf8());
}

std::optional<QString> ScheduledRestore(const InstallPaths& paths, const QString& user) {
  QFile note(ChoiceFile(paths, user));
  if (!note.open(QIODevice::ReadOnly)) return std::nullopt;
  // At most 1024 bytes are read and a trailing newline is trimmed; the name is checked again since
  // the note may have changed since it was written.
  return CopyInBackups(paths, user, QString::fromUtf8(note.read(1024)).trimmed());
}

void CancelScheduledRestore(const InstallPaths& paths, const QString& user) { TryDeleteFile(ChoiceFile(paths, user)); }

std::optional<UserMessage> RestoreScheduledCopy(const InstallPaths& paths, const QString& user, const QDateTime& now) {
  // Without a note there is nothing to tell, so no message is shown at login.
  if (!QFileInfo::exists(ChoiceFile(paths, user))) return std::nullopt;
  const std::optional<QString> copy = ScheduledRestore(paths, user);
  // Forgotten before anything else: a copy that cannot be put back must not
  // stop every later login.
  CancelScheduledRestore(paths, user);
  if (!copy)
    return Notice(QStringLiteral("The copy chosen for restoring is no longer there; your data is as it was."),
                  UserMessage::Icon::Warning);
  // The date shown is the copy file's modification time.
  const QString taken = TakenText(*copy);
  // On success this gives the name under which the data as it was before is kept, shown in the
  // notice.
  auto kept = RestoreUserDatabase(paths, user, *copy, now);
  if (!kept)
    return Notice(QStringLiteral("The copy of %1 could not be restored; your data is as it was.\n\n%2")
                      .arg(taken, kept.error().message),
                  UserMessage::Icon::Critical);
  return Notice(QStringLiteral("Your data was restored from the copy of %1. Your data as it was before is kept as "
                               "\"%2\".")
                    .arg(taken, *kept),
                UserMessage::Icon::Information);
}

QStringList KeptCopyColumns() {
  return {QStringLiteral("Taken"), QStringLiteral("Kind"), QStringLiteral("Events")};
}

std::vector<ListRow> KeptCopyRows(const std::vector<KeptCopy>& copies) {
  std::vector<ListRow> rows;
  // A row's number is its copy's place in the vector, so a chosen row maps back to copies[i].
  for (size_t i = 0; i < copies.size(); ++i) {
    const KeptCopy& copy = copies[i];
    // EventsIn gives -1 for a copy it cannot read.
    const QString events = copy.events < 0 ? QStringLiteral("(unreadable)") : QString::number(copy.events);
    rows.push_back(TextRow(static_cast<int>(i), {alarms::ShownTime(copy.taken), BackupKindText(copy.kind), events}));
  }
  return rows;
}

QString RestoreExplanation() {
  return QStringLiteral("Brindale keeps a copy of your data each day (the last 7 days and 4 weeks), and one before "
                        "each upgrade or restore. Choose the copy to go back to: it takes the place of your data "
                        "when you next log in.");
}

// Takes the copy's path and shows its modification time, whereas RestoreScheduledMessage takes the
// time itself.
QString WaitingRestoreText(const QString& copy) {
  return QStringLiteral("The copy of %1 will be restored when you next log in.").arg(TakenText(copy));
}

UserMessage NoCopyChosenMessage() {
  return Notice(QStringLiteral("Please choose the copy to restore."), UserMessage::Icon::Information);
}

UserMessage RestoreQuestion(const QDateTime& taken) {
  return YesNoQuestion(QStringLiteral("Restore your data from the copy of %1?\n\nWhen you next log in, everything "
                                      "entered since then is replaced by the copy. Your data as it is then is kept "
                                      "as a copy of its own.")
                           .arg(alarms::ShownTime(taken)),
                       kTitle, UserMessage::Icon::Question);
}

UserMessage RestoreScheduledMessage(const QDateTime& taken) {
  return Notice(QStringLiteral("The copy of %1 will be restored when you next log in.").arg(alarms::ShownTime(taken)),
                UserMessage::Icon::Information);
}

}  // namespace brindale
