#pragma once
// A copy chosen for restoring during a session is put back at the user's
// next login: only then does nothing hold the database. The choice waits in
// the user's backups folder as the copy's name.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/paths/install_paths.h"
#include "core/upgrade/automatic_backups.h"
#include "core/util/list_rows_model.h"
#include "core/util/result.h"
#include "core/util/user_message.h"

namespace brindale {

class UserAccounts;

// Notes `copy`, one of the user's kept copies, for the next login, once the
// user's password is right. A copy from anywhere else is refused.
Status ScheduleRestore(const UserAccounts& accounts, const QString& user, const QString& copy,
                       const QString& password);

// The copy waiting for the next login, if any.
std::optional<QString> ScheduledRestore(const InstallPaths& paths, const QString& user);

// Takes back a choice not yet carried out.
void CancelScheduledRestore(const InstallPaths& paths, const QString& user);

// At login, before the database is opened: puts a waiting copy in place
// and forgets the choice, whether or not it could be carried out. What
// happened, for the user; nothing when no copy was waiting.
std::optional<UserMessage> RestoreScheduledCopy(const InstallPaths& paths, const QString& user, const QDateTime& now);

// What the restore window lists and says: a row a copy, its id the copy's
// place in `copies`.
QStringList KeptCopyColumns();
std::vector<ListRow> KeptCopyRows(const std::vector<KeptCopy>& copies);
QString RestoreExplanation();
QString WaitingRestoreText(const QString& copy);
UserMessage NoCopyChosenMessage();
UserMessage RestoreQuestion(const QDateTime& taken);
UserMessage RestoreScheduledMessage(const QDateTime& taken);

}  // namespace brindale
