// brindale-cli journal, contacts and export-contacts as processes on a
// throw-away install; the exported cards are read back by a real vCard
// parser (Debian's python3-vobject).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;

// Prints each card's fields as the parser understood them, as JSON.
constexpr char kReadCards[] = R"(
import json, sys, vobject
cards = []
for c in vobject.readComponents(open(sys.argv[1], encoding='utf-8', newline='').read()):
    def all_of(name):
        return c.contents.get(name, [])
    n = c.n.value
    cards.append({
        'version': c.version.value,
        'fn': c.fn.value,
        'n': [n.family, n.given, n.additional],
        'nickname': c.nickname.value,
        'email': [e.value for e in all_of('email')],
        'uid': c.uid.value if 'uid' in c.contents else None,
        # The type list as its values, "+" between: one quoted value keeps its ",".
        'tel': sorted('+'.join(t.params['TYPE']) + '=' + t.value for t in all_of('tel')),
        'adr': sorted(a.params['TYPE'][0] + '=' + '|'.join([a.value.street, a.value.city, a.value.region, a.value.code])
                      for a in all_of('adr')),
        'bday': c.bday.value if 'bday' in c.contents else None,
        'org': c.org.value[0] if 'org' in c.contents else None,
        'note': c.note.value if 'note' in c.contents else None,
    })
print(json.dumps(cards))
)";

// Fixture with a single user, ann, on a throw-away install.
class JournalCli : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = storage::Database::Open(install_.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    db_ = *db;
  }
  // Every run names ann and the throw-away install. The caller's arguments go between, so
  // subcommand options come after "--user ann".
  CliRun Run(const QString& subcommand, QStringList args) const {
    return test::RunCli(subcommand, QStringList{"--user", "ann"} + args << "--install" << install_.root());
  }
  // A failing ASSERT here only returns from Sql, not from the test. The error message from the
  // database is printed with the failure.
  void Sql(const QString& sql, const QVariantList& values = {}) {
    const Status s = db_->Execute(sql, values);
    ASSERT_TRUE(s.ok()) << s.error().message.toStdString();
  }

  test::TempInstall install_;
  std::shared_ptr<storage::Database> db_;
};

// The email column holds addresses separated by "/", with a trailing "/". The last name holds ";
// ", which vCard must escape. The notes hold a CRLF and 60 é; in UTF-8 each é is two bytes, so
// that line exceeds vCard's 75-octet limit and must be folded.
TEST_F(JournalCli, ExportedCardsReadBackThroughARealParser) {
  Sql("INSERT INTO tblAddresses (display, firstname, middlename, lastname, birthdate, email, homeaddress, homecity, "
      "homestate, homezip, homephone, homecell, workphone, workfax, company, notes) "
      "VALUES (?, ?, ?, ?, '2000-02-29 00:00:00', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {"Zoë", "Zoë", "Anne", "O'Brien; Smith", "zoe@example.org/z.obrien@work.example/", "1 Main St, Apt 2", "Zürich",
       "ZH", "8000", "+41 44 000 00 00", "079 000", "044 111", "044 222", "Brindale, Inc.",
       "Line one\r\nLine two with a long tail " + QString(60, QChar(0x00E9))});
  // A birthday without a year (as a card from elsewhere brings it).
  Sql("INSERT INTO tblAddresses (display, email, birthdate) VALUES ('bob', '', '1904-07-04 00:00:00')");
  QTemporaryDir out;
  const QString file = out.filePath("contacts.vcf");
  const CliRun run = Run("export-contacts", {"--out", file});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "Exported 2 contacts to " + file + "\n");
  // The exported file must carry neither group-read nor other-read permission.
  EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

  QProcess python;
  python.start("/usr/bin/python3", {"-c", kReadCards, file});
  ASSERT_TRUE(python.waitForFinished(60000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  // In the export's order, bob's card comes first and Zoë's second.
  const QJsonArray cards = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
  ASSERT_EQ(cards.size(), 2);
  const QJsonObject bob = cards[0].toObject();
  EXPECT_EQ(bob["version"].toString(), "4.0");
  EXPECT_EQ(bob["fn"].toString(), "bob");
  EXPECT_TRUE(bob["email"].toArray().isEmpty());
  // bob's birthday, stored with the year 1904, comes out with no year as "--0704".
  EXPECT_EQ(bob["bday"].toString(), "--0704");
  const QJsonObject zoe = cards[1].toObject();
  // Each card gets a urn:uuid UID, and the two differ.
  EXPECT_TRUE(bob["uid"].toString().startsWith("urn:uuid:")) << bob["uid"].toString().toStdString();
  EXPECT_TRUE(zoe["uid"].toString().startsWith("urn:uuid:")) << zoe["uid"].toString().toStdString();
  EXPECT_NE(bob["uid"], zoe["uid"]);
  // FN joins first, middle and last name with spaces, and NICKNAME comes from the display column.
  EXPECT_EQ(zoe["fn"].toString(), "Zoë Anne O'Brien; Smith");
  EXPECT_EQ(zoe["n"].toArray(), QJsonArray({"O'Brien; Smith", "Zoë", "Anne"}));
  EXPECT_EQ(zoe["nickname"].toString(), "Zoë");
  EXPECT_EQ(zoe["email"].toArray(), QJsonArray({"zoe@example.org", "z.obrien@work.example"}));
  // homephone becomes home+voice, homecell home+cell, workphone work+voice and workfax work+fax;
  // the list is sorted by the parser script.
  EXPECT_EQ(zoe["tel"].toArray(),
            QJsonArray({"home+cell=079 000", "home+voice=+41 44 000 00 00", "work+fax=044 222", "work+voice=044 111"}));
  EXPECT_EQ(zoe["adr"].toArray(), QJsonArray({"home=1 Main St, Apt 2|Zürich|ZH|8000"}));
  EXPECT_EQ(zoe["bday"].toString(), "20000229");
  EXPECT_EQ(zoe["org"].toString(), "Brindale, Inc.");
  // The CRLF in the notes reads back as a single newline, and the folded tail comes back whole.
  EXPECT_EQ(zoe["note"].toString(), "Line one\nLine two with a long tail " + QString(60, QChar(0x00E9)));
}

// BEL, ESC and NUL go in the display name, DEL in the first name, and a tab and a CRLF in the
// notes.
TEST_F(JournalCli, ExportedCardsCarryNoControlCharacters) {
  Sql("INSERT INTO tblAddresses (display, firstname, notes) VALUES (?, ?, ?)",
      {QString("Bell\aEsc\x1b[2J") + QChar(0) + "Nul", "Del\x7f", "tab\there\r\nnext"});
  QTemporaryDir out;
  const QString file = out.filePath("contacts.vcf");
  ASSERT_EQ(Run("export-contacts", {"--out", file}).exitCode, 0);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  // Copies bytes because replace() changes the array in place and bytes is const. CRLF is removed
  // because it is the only control sequence a card may hold, at line ends and folds.
  for (const char c : QByteArray(bytes).replace("\r\n", ""))
    EXPECT_FALSE(uchar(c) < 0x20 || uchar(c) == 0x7f) << "control byte " << int(c);

  QProcess python;
  python.start("/usr/bin/python3", {"-c", kReadCards, file});
  ASSERT_TRUE(python.waitForFinished(60000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QJsonObject card = QJsonDocument::fromJson(python.readAllStandardOutput()).array()[0].toObject();
  // Control characters are dropped from names ("Bell\aEsc" becomes "BellEsc"). In the notes the
  // tab becomes a space and the line break is kept.
  EXPECT_EQ(card["nickname"].toString(), "BellEsc[2JNul");
  EXPECT_EQ(card["fn"].toString(), "Del");
  EXPECT_EQ(card["note"].toString(), "tab here\nnext");
}

// Adds bob as a second user and aims export-contacts at bob's database, at a link to it, and at a
// new name in bob's folder. All three must be refused with the same message, with nothing on
// stdout.
TEST_F(JournalCli, ExportRefusesTheInstallsUserFiles) {
  // The contact goes into ann's database, so an export that was not refused would have a card to
  // write.
  Sql("INSERT INTO tblAddresses (display) VALUES ('bob')");
  install_.AddUser("bob");
  const QString database = install_.root() + "users/bob.dat";
  const QByteArray before = [&] {
    QFile f(database);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::link(database, dir.filePath("contacts.vcf")));
  for (const QString& out : {database, dir.filePath("contacts.vcf"), install_.root() + "users/bob/cards.vcf"}) {
    SCOPED_TRACE(out.toStdString());
    const CliRun run = Run("export-contacts", {"--out", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("is one of Brindale's own user files; it is left as it is")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
  QFile after(database);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before);
  EXPECT_FALSE(QFileInfo::exists(install_.root() + "users/bob/cards.vcf"));
}

// A link loop is reported and left as it is, never replaced by a file.
// Elsewhere, what a name shows is written as it is: a plain file, or the
// file at the end of links.
TEST_F(JournalCli, ExportLeavesWhatIsNoRegularFileAsItIs) {
  // cards.vcf is a plain file, link.vcf points to it, and "link to link.vcf" points to link.vcf.
  // "loop a" and "loop b" point to each other. There is also a FIFO and a folder.
  Sql("INSERT INTO tblAddresses (display) VALUES ('bob')");
  QTemporaryDir dir;
  const QString file = dir.filePath("cards.vcf");
  ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(file, dir.filePath("link.vcf")));
  ASSERT_TRUE(QFile::link(dir.filePath("link.vcf"), dir.filePath("link to link.vcf")));
  ASSERT_TRUE(QFile::link(dir.filePath("loop b"), dir.filePath("loop a")));
  ASSERT_TRUE(QFile::link(dir.filePath("loop a"), dir.filePath("loop b")));
  // A FIFO opened for writing would block until a reader appears, so it must be refused rather
  // than opened.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
  QDir(dir.path()).mkdir("folder");
  const struct {
    const char* out;
    int exit;
    QString err;
  } cases[] = {
      {"folder", 1, "is not a regular file"},
      {"pipe", 1, "is not a regular file"},
      {"link.vcf", 0, ""},
      {"link to link.vcf", 0, ""},
      {"loop a", 1, "cannot be written: Too many levels of symbolic links"},
  };
  // Both links resolve to cards.vcf and are written through with exit 0. The loop fails with the
  // system's ELOOP message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const CliRun run = Run("export-contacts", {"--out", dir.filePath(c.out)});
    EXPECT_EQ(run.exitCode, c.exit) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
  }
  EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
  EXPECT_FALSE(QFileInfo(dir.filePath("pipe")).isFile());
  // Writing through a link leaves the link in place instead of replacing it with a file.
  EXPECT_TRUE(QFileInfo(dir.filePath("link.vcf")).isSymLink());
  EXPECT_TRUE(QFileInfo(dir.filePath("link to link.vcf")).isSymLink());
  EXPECT_TRUE(QFileInfo(dir.filePath("loop a")).isSymLink());
  QFile cards(file);
  ASSERT_TRUE(cards.open(QIODevice::ReadOnly));
  // The card arrived in the file at the end of the links.
  EXPECT_TRUE(cards.readAll().startsWith("BEGIN:VCARD"));
}

TEST_F(JournalCli, ListsContactsAndJournalEntries) {
  Sql("INSERT INTO tblAddresses (display, email, birthdate) VALUES ('ann', 'a@x.example/', '1970-05-01 00:00:00')");
  Sql("INSERT INTO tblAddresses (display, email) VALUES (?, ?)", {"tab\there", "b\tc@x.example\nd/"});
  Sql("INSERT INTO tblJournal (\"Date\", description, body, event, attachments) VALUES "
      "('2004-03-01 00:00:00', 'First', 'one', 0, '/a/b c.txt;/d/é.pdf'), "
      "('2004-03-20 00:00:00', 'Second', 'two', -2, NULL)");
  const CliRun contacts = Run("contacts", {});
  ASSERT_EQ(contacts.exitCode, 0) << contacts.err.toStdString();
  EXPECT_EQ(contacts.out, "ann\ta@x.example\t1970-05-01\ntab here\tb c@x.example d\t\n");
  const CliRun json = Run("contacts", {"--json"});
  // In JSON the emails come as an array and the birthdate as a date without time.
  const QJsonObject ann = QJsonDocument::fromJson(json.out.toUtf8())["contacts"][0].toObject();
  EXPECT_EQ(ann["email"].toArray(), QJsonArray({"a@x.example"}));
  EXPECT_EQ(ann["birthdate"].toString(), "1970-05-01");

  // The span 2004-03-02 to 2004-03-31 keeps only the 03-20 entry. --from without --to, a date
  // without zero padding, and a start after the end are all usage errors (exit 2), with nothing on
  // stdout.
  const struct {
    QStringList args;
    int exit;
    QString out;
  } cases[] = {
      {{}, 0, "2004-03-01\tFirst\n2004-03-20\tSecond\n"},
      {{"--from", "2004-03-02", "--to", "2004-03-31"}, 0, "2004-03-20\tSecond\n"},
      {{"--from", "2004-03-02"}, 2, ""},
      {{"--from", "2004-3-2", "--to", "2004-03-31"}, 2, ""},
      {{"--from", "2004-03-31", "--to", "2004-03-02"}, 2, ""},
  };
  for (const auto& c : cases) {
    const CliRun run = Run("journal", c.args);
    EXPECT_EQ(run.exitCode, c.exit) << c.args.join(' ').toStdString() << run.err.toStdString();
    EXPECT_EQ(run.out, c.out);
  }
  const CliRun entries = Run("journal", {"--json"});
  const QJsonObject first = QJsonDocument::fromJson(entries.out.toUtf8())["entries"][0].toObject();
  // The attachments column is split on ";" into paths; spaces and non-ASCII letters are kept.
  EXPECT_EQ(first["attachments"].toArray(), QJsonArray({"/a/b c.txt", "/d/é.pdf"}));
  EXPECT_EQ(first["date"].toString(), "2004-03-01");
}

}  // namespace
}  // namespace brindale
