// Reading files named by skins and caches: regular files only, and nothing
// waits for a FIFO's writer.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/util/regular_file.h"

namespace brindale {
namespace {

// ReadRegularFile returns a whole file and refuses anything that is not a regular file, with a
// non-empty message.
TEST(RegularFile, ReadsRegularFilesAndRefusesEverythingElse) {
  QTemporaryDir dir;
  const QString text = dir.filePath("text.txt");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("line one\r\nline two\r\n");
  }
  const QString fifo = dir.filePath("pipe");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

  const Result<QByteArray> read = ReadRegularFile(text);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(*read, "line one\r\nline two\r\n");
  // The file is 20 bytes, so a limit of 20 passes and a limit of 19 is refused.
  EXPECT_TRUE(ReadRegularFile(text, 20).ok());  // exactly at the limit

  const struct {
    const char* name;
    QString path;
    qint64 limit;
  } refused[] = {
      {"missing", dir.filePath("none"), kNoSizeLimit},
      {"folder", dir.path(), kNoSizeLimit},
      {"fifo without a writer", fifo, kNoSizeLimit},
      {"character device", "/dev/zero", kNoSizeLimit},
      {"longer than the limit", text, 19},
  };
  for (const auto& row : refused) {
    const Result<QByteArray> r = ReadRegularFile(row.path, row.limit);
    ASSERT_FALSE(r.ok()) << row.name;
    EXPECT_FALSE(r.error().message.isEmpty()) << row.name;
  }
}

}  // namespace
}  // namespace brindale
