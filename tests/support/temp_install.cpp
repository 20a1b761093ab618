/*
 * Builds a throwaway installation for each test: a program folder, data and users folders, and a
 * copy of a template database. The template is built once per test program from the holiday list,
 * and every install copies it. The Packaged layout writes the marker file and has the data folder
 * chosen under a private XDG_DATA_HOME. AddUser creates an account through UserAccounts and
 * returns the path of its database.
 */
#include "support/temp_install.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "core/accounts/user_accounts.h"
#include "core/paths/data_folder.h"
#include "core/settings/program_settings.h"
#include "core/storage/template_database.h"
#include "build_paths.h"

namespace brindale::test {

QString SharedTemplatePath() {
  // The folder is never deleted, so the template lasts for the whole test program.
  static QTemporaryDir* dir = new QTemporaryDir();
  static const QString path = [] {
    const QString out = dir->filePath(QStringLiteral("busr.dat"));
    auto holidays = storage::ReadHolidayList(QStringLiteral(BRINDALE_SOURCE_DIR "/data/holidays.tsv"));
    // A failure is recorded, but the path is still returned, and later copies from it fail.
    if (!holidays || !storage::BuildTemplateDatabase(out, *holidays)) ADD_FAILURE() << "template not built";
    return out;
  }();
  return path;
}

namespace {
// The program folder, marked before its data folder is chosen.
QString ProgramFolder(const QTemporaryDir& dir, TempInstall::Layout layout) {
  const QString root = dir.path() + QStringLiteral("/install/");
  QDir().mkpath(root);
  if (layout == TempInstall::Layout::Packaged) {
    // The marker is an empty file; only its presence matters.
    QFile(root + QLatin1String(kPackagedMarker)).open(QIODevice::WriteOnly);
    // The choice is kept per program folder, so the variable may go back.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/xdg-data")));
    // Called so the data folder choice is made and kept while XDG_DATA_HOME points into the
    // temporary folder.
    DataFolderFor(root);
    qputenv("XDG_DATA_HOME", before);
  }
  return root;
}
}  // namespace

TempInstall::TempInstall(Layout layout)
    : dir_(std::make_unique<QTemporaryDir>()), paths_(ProgramFolder(*dir_, layout)) {
  QDir().mkpath(paths_.DataFolder());
  QDir().mkpath(paths_.UsersFolder());
  QFile::copy(SharedTemplatePath(), paths_.TemplateDatabase());
  // Owner read and write are set explicitly, whatever mode the copy took, so the test can change
  // its template.
  QFile::setPermissions(paths_.TemplateDatabase(), QFile::ReadOwner | QFile::WriteOwner);
}

QString TempInstall::AddUser(const QString& name, const QString& password, bool requirePassword) const {
  UserAccounts accounts(paths_, settings_keys::kDefaultAccountKey);
  const Status made =
      accounts.CreateUser({name, password, QStringLiteral("Pet"), QStringLiteral("Rex"), requirePassword});
  // On failure, the account's error message is shown with the test failure.
  EXPECT_TRUE(made.ok()) << (made.ok() ? QString() : made.error().message).toStdString();
  // The path is for the trimmed name, so "Ann " gives Ann's database.
  return paths_.UserDatabase(name.trimmed());
}

}  // namespace brindale::test
