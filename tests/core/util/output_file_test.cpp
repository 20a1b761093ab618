// Writing a file the user named: links are judged by the kernel and written
// through in place, never replaced; the install's user files and databases
// are never outputs; a failure names the system's reason.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/util/file_helpers.h"
#include "core/util/output_file.h"

namespace brindale {
namespace {

// A failed open reads as a marker that matches no expected contents.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The ASSERT returns from this helper only, so a failed setup still lets the calling test run on.
void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir(dir_.path()).mkpath("install/users/bob");
    // The explicit length 26 keeps the bytes after the embedded NUL; without it the string would
    // stop at the NUL. copy.dat gets the same bytes outside the install, so it is refused for its
    // contents rather than its place.
    Put(Path("install/users/bob.dat"), QByteArray("SQLite format 3\0bob's rows", 26));
    Put(Path("install/users/bob/bob.cli"), "account");
    Put(Path("thesis.txt"), "thesis");
    QFile::copy(Path("install/users/bob.dat"), Path("copy.dat"));
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  void Link(const QString& target, const QString& name) const { ASSERT_TRUE(QFile::link(target, Path(name))); }
  // Passes the target together with the install's users folder, whose files and any path through
  // it must be refused.
  Status Write(const QString& name, const QByteArray& bytes = "cards") const {
    return WriteOutputFile({Path(name), Path("install/users/")}, bytes);
  }

  QTemporaryDir dir_;
};

TEST_F(OutputFileTest, LinksAreWrittenThroughInPlaceAndStayLinks) {
  Link(Path("thesis.txt"), "link.vcf");
  Link(Path("link.vcf"), "link to link.vcf");
  for (const char* name : {"link.vcf", "link to link.vcf"}) {
    SCOPED_TRACE(name);
    // Each write puts its own name into the file, so the final contents show which write went
    // through last.
    const Status s = Write(name, name);
    ASSERT_TRUE(s.ok()) << s.error().message.toStdString();
    EXPECT_TRUE(QFileInfo(Path(name)).isSymLink());
  }
  // Both links lead to thesis.txt, which holds the second write.
  EXPECT_EQ(Contents(Path("thesis.txt")), "link to link.vcf");

  // The third field asks for a private file, so its group and other read bits are cleared; the
  // empty second field means no users folder is checked.
  const Status made = WriteOutputFile({Path("private.vcf"), {}, true}, "x");
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(QFileInfo(Path("private.vcf")).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  ASSERT_TRUE(Write("private.vcf", "shorter").ok());
  EXPECT_EQ(Contents(Path("private.vcf")), "shorter");
}

TEST_F(OutputFileTest, RefusesUserFilesDatabasesLoopsAndSpecialFiles) {
  Link(Path("install/users/bob.dat"), "to bob.vcf");
  Link(Path("install/users/bob"), "bob folder");
  Link(Path("install/users/new.dat"), "to a new user.vcf");
  Link(Path("loop b"), "loop a");
  Link(Path("loop a"), "loop b");
  // Mode 0600; a FIFO is not a regular file, so it must be refused without blocking.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
  // `named`: what the name shows is refused before any work; else only
  // opening tells.
  const struct {
    const char* name;
    // Text the failure message must contain, after the quoted path.
    const char* why;
    // Whether CheckOutputFile refuses from the path alone. A loop, a dangling link or a missing
    // folder only show when the file is opened.
    bool named;
  } cases[] = {
      {"install/users/bob.dat", "is one of Brindale's own user files", true},
      {"install/users/bob/bob.cli", "is one of Brindale's own user files", true},
      {"install/users/bob/new.vcf", "is one of Brindale's own user files", true},
      {"to bob.vcf", "is one of Brindale's own user files", true},
      {"bob folder/bob.cli", "is one of Brindale's own user files", true},
      {"bob folder/other.vcf", "is one of Brindale's own user files", true},
      {"copy.dat", "is a database", true},
      {"pipe", "is not a regular file", true},
      {"install", "is not a regular file", true},
      {"loop a", "cannot be written: Too many levels of symbolic links", false},
      {"to a new user.vcf", "is a link to a file that does not exist", false},
      {"no folder/x.vcf", "cannot be written: No such file or directory", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status s = Write(c.name);
    ASSERT_FALSE(s.ok());
    // Every message starts with the full path in double quotes.
    EXPECT_TRUE(s.error().message.startsWith('"' + Path(c.name) + '"')) << s.error().message.toStdString();
    EXPECT_TRUE(s.error().message.contains(c.why)) << s.error().message.toStdString();
    // Checking alone succeeds exactly for the cases that only opening reveals.
    EXPECT_EQ(CheckOutputFile({Path(c.name), Path("install/users/")}).ok(), !c.named);
  }
  // Nothing refused was changed or created: the dangling link's target does not appear and the
  // looping links stay links.
  EXPECT_TRUE(Contents(Path("install/users/bob.dat")).endsWith("bob's rows"));
  EXPECT_EQ(Contents(Path("install/users/bob/bob.cli")), "account");
  EXPECT_FALSE(QFileInfo::exists(Path("install/users/bob/new.vcf")));
  EXPECT_FALSE(QFileInfo::exists(Path("install/users/new.dat")));
  EXPECT_TRUE(QFileInfo(Path("loop a")).isSymLink());
  EXPECT_TRUE(QFileInfo(Path("loop b")).isSymLink());
  EXPECT_TRUE(Contents(Path("copy.dat")).endsWith("bob's rows"));
}

// Another user's link in a sticky, world-writable folder: with
// fs.protected_symlinks on, the kernel refuses to follow it and so must we.
TEST_F(OutputFileTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  std::ifstream setting("/proc/sys/fs/protected_symlinks");
  int protectedSymlinks = 0;
  setting >> protectedSymlinks;
  // Root is needed to give a link an owner other than the writer.
  if (protectedSymlinks != 1 || ::geteuid() != 0)
    GTEST_SKIP() << "needs fs.protected_symlinks=1 and root to plant another user's link";
  const QString shared = Path("shared");
  ASSERT_TRUE(QDir().mkdir(shared));
  // 01777 makes the folder sticky and world-writable, the case the kernel setting guards.
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  Link(Path("thesis.txt"), "shared/contacts.vcf");
  // lchown changes the link itself, not thesis.txt, so the link's owner differs from both the
  // folder's owner and the writer.
  ASSERT_EQ(::lchown(QFile::encodeName(Path("shared/contacts.vcf")).constData(), 65534, 65534), 0);
  const Status s = Write("shared/contacts.vcf");
  ASSERT_FALSE(s.ok());
  EXPECT_TRUE(s.error().message.contains("is a link the system does not let this program follow"))
      << s.error().message.toStdString();
  // The target behind the refused link keeps its contents.
  EXPECT_EQ(Contents(Path("thesis.txt")), "thesis");
}

// On a full disk the message gives the system's reason and a file that was
// there is left as it was. A tiny tmpfs is
// mounted in a child that has a user and mount namespace of its own.
TEST(OutputFileFullDisk, SaysNoSpaceLeftOnDevice) {
  QTemporaryDir dir;
  const QByteArray mountPoint = QFile::encodeName(dir.path());
  // 64 KiB cannot fit in the 16 KiB tmpfs mounted below.
  const QByteArray big(64 * 1024, 'x');
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // The child does the namespace and mount work, so the test process's own namespaces are never
  // changed. Results come back as lines over the pipe.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeEnds[0]);
    const auto tell = [&](const QString& text) {
      const QByteArray line = text.toUtf8() + '\n';
      // The result of write is ignored; the parent only counts and compares the lines.
      [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], line.constData(), size_t(line.size()));
    };
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // The same ids inside, or files could not be made.
    const auto map = [](const char* file, const std::string& line) { return bool(std::ofstream(file) << line); };
    // Linux requires setgroups to be set to "deny" before an unprivileged process can write its
    // gid_map. Mapping each id to itself lets files made inside still belong to the test's user.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !map("/proc/self/setgroups", "deny") ||
        !map("/proc/self/uid_map", std::to_string(uid) + ' ' + std::to_string(uid) + " 1\n") ||
        !map("/proc/self/gid_map", std::to_string(gid) + ' ' + std::to_string(gid) + " 1\n") ||
        ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0) {
      tell(QStringLiteral("skip"));
      ::_exit(0);
    }
    // Paths reported by the child use the mount point, which is dir.path(), so the parent can
    // build the expected messages from it.
    const QString folder = QFile::decodeName(mountPoint);
    const auto told = [](const Status& s) { return s.ok() ? QStringLiteral("written") : s.error().message; };
    tell(told(WriteOutputFile({folder + "/export.vcf", {}}, big)));
    // A new file that could not be written in full must not be left behind.
    tell(QFileInfo::exists(folder + "/export.vcf") ? "left" : "gone");
    tell(told(WritePrivateFileAtomically(folder + "/account.cli", big)));
    // A file that was there keeps its bytes when the new ones do not fit.
    const QString kept = folder + "/kept.vcf";
    // An extra line here would make the count six and fail the size check with the full text
    // shown.
    if (!WriteOutputFile({kept, {}}, "old cards").ok()) tell(QStringLiteral("kept.vcf not made"));
    tell(told(WriteOutputFile({kept, {}}, big)));
    QFile keptFile(kept);
    tell(keptFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(keptFile.readAll()) : QStringLiteral("unreadable"));
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  QByteArray told;
  char buffer[1024];
  // Reads until end of file, which comes once the child has exited and its write end is closed.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) told.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  const QStringList lines = QString::fromUtf8(told).split('\n', Qt::SkipEmptyParts);
  if (lines.value(0) == "skip") GTEST_SKIP() << "no user namespace to mount a small file system in";
  // On failure, the whole of what the child sent is printed.
  ASSERT_EQ(lines.size(), 5) << told.toStdString();
  EXPECT_EQ(lines[0], '"' + dir.path() + "/export.vcf\" cannot be written: No space left on device");
  EXPECT_EQ(lines[1], "gone");
  EXPECT_EQ(lines[2], '"' + dir.path() + "/account.cli\" cannot be written: No space left on device");
  EXPECT_EQ(lines[3], '"' + dir.path() + "/kept.vcf\" cannot be written: No space left on device");
  EXPECT_EQ(lines[4], "old cards");
}

}  // namespace
}  // namespace brindale
