/*
 * Table-driven checks of the path and URL helpers, plus the folder and file helpers, which report
 * failure through their return values instead of stopping the test.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/util/file_helpers.h"

namespace brindale {
namespace {

TEST(FileHelpers, FileNameOfPath) {
  const std::pair<const char*, const char*> rows[] = {
      {"/opt/brindale/users/Ann.dat", "Ann.dat"},
      {"Ann.dat", "Ann.dat"},
      {"/Ann.dat", "/Ann.dat"},  // its only slash is the first character
      {"folder/", ""},
  };
  // Each failure message names the path that produced it.
  for (const auto& [path, name] : rows) EXPECT_EQ(FileNameOfPath(path), QLatin1String(name)) << path;
}

TEST(FileHelpers, DomainOfUrl) {
  const std::pair<const char*, const char*> rows[] = {
      {"http://www.example.com/page.html", "example.com"},
      {"http://example.com/", "example.com"},
      {"http://ads.cdn.example.co/x/y", "example.co"},
      {"http://www.example.com", "http://www.example.com"},  // no slash after the host
      {"http://www.example.com:8080/a", "example.com:8080"},
      {"www.example.com/a", "example.com"},
      {"https://news.example.org/today", "example.org"},
      {"http://localhost/a.b", "http://localhost/a.b"},
  };
  for (const auto& [url, domain] : rows) EXPECT_EQ(DomainOfUrl(url), QLatin1String(domain)) << url;
}

TEST(FileHelpers, FoldersAndFilesFailQuietly) {
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("a"));
  MakeFolder(existing);
  MakeFolder(existing);  // already there: no error
  EXPECT_TRUE(QFileInfo(existing).isDir());
  // MakeFolder makes one level only; "missing/child" creates nothing because "missing" does not
  // exist.
  MakeFolder(dir.filePath(QStringLiteral("missing/child")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));  // no parent made

  // Deleting a file that is not there returns false.
  EXPECT_FALSE(TryDeleteFile(dir.filePath(QStringLiteral("none.txt"))));
  // The file sits two levels inside "a", so DeleteFolderTree must remove nested folders and files,
  // not just an empty folder.
  QFile f(dir.filePath(QStringLiteral("a/b/c.txt")));
  QDir().mkpath(dir.filePath(QStringLiteral("a/b")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(DeleteFolderTree(existing).ok());
  EXPECT_FALSE(QFileInfo::exists(existing));
  EXPECT_TRUE(TempFolder().endsWith(u'/'));
  EXPECT_TRUE(InstallFolder().endsWith(u'/'));
  // Exactly one trailing slash, never two.
  EXPECT_FALSE(InstallFolder().endsWith(QStringLiteral("//")));
}

}  // namespace
}  // namespace brindale
