#include "support/temp_install.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "core/accounts/user_accounts.h"
#include "core/settings/program_settings.h"
#include "core/storage/template_database.h"
#include "build_paths.h"

namespace brindale::test {

QString SharedTemplatePath() {
  static QTemporaryDir* dir = new QTemporaryDir();
  static const QString path = [] {
    const QString out = dir->filePath(QStringLiteral("busr.dat"));
    auto holidays = storage::ReadHolidayList(QStringLiteral(BRINDALE_SOURCE_DIR "/data/holidays.tsv"));
    if (!holidays || !storage::BuildTemplateDatabase(out, *holidays)) ADD_FAILURE() << "template not built";
    return out;
  }();
  return path;
}

TempInstall::TempInstall()
    : dir_(std::make_unique<QTemporaryDir>()), paths_(dir_->path() + QStringLiteral("/install/")) {
  QDir().mkpath(paths_.DataFolder());
  QDir().mkpath(paths_.UsersFolder());
  QFile::copy(SharedTemplatePath(), paths_.TemplateDatabase());
  QFile::setPermissions(paths_.TemplateDatabase(), QFile::ReadOwner | QFile::WriteOwner);
}

QString TempInstall::AddUser(const QString& name, const QString& password, bool requirePassword) const {
  UserAccounts accounts(paths_, settings_keys::kDefaultAccountKey);
  const Status made =
      accounts.CreateUser({name, password, QStringLiteral("Pet"), QStringLiteral("Rex"), requirePassword});
  EXPECT_TRUE(made.ok()) << (made.ok() ? QString() : made.error().message).toStdString();
  return paths_.UserDatabase(name.trimmed());
}

}  // namespace brindale::test
