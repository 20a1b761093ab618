// brindale-cli and its companions as a whole: what each program loads, the
// help, what reaches the error output, and that the JSON model and the
// picture measure text with the same fonts whatever fontconfig says.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/temp_install.h"
#include "build_paths.h"

namespace brindale {
namespace {

using test::CliRun;
using test::RunCli;

// Sets (or, with no value, removes) an environment variable for the
// programs a test starts, and restores it afterwards.
class ScopedEnv {
 public:
  // The old value is saved only when the variable is set, so a variable that was unset is unset
  // again on destruction instead of being left empty.
  ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    // An empty optional removes the variable; otherwise it is set to the given bytes.
    value ? qputenv(name, *value) : qunsetenv(name);
  }
  ~ScopedEnv() { old_ ? qputenv(name_, *old_) : qunsetenv(name_); }
  // Copies are deleted, so a single object restores each variable once.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; every caller here passes a
  // string literal.
  const char* name_;
  std::optional<QByteArray> old_;
};

// Returns ldd's listing of the shared libraries the staged program needs. If ldd does not finish,
// a failure is recorded and the text may be empty.
QString SharedLibrariesOf(const QString& program) {
  QProcess ldd;
  // BRINDALE_STAGE_DIR comes from build_paths.h and is joined to "/" by string-literal
  // concatenation.
  ldd.start(QStringLiteral("ldd"), {QStringLiteral(BRINDALE_STAGE_DIR "/") + program});
  EXPECT_TRUE(ldd.waitForFinished()) << program.toStdString();
  return QString::fromUtf8(ldd.readAllStandardOutput());
}

TEST(CliPrograms, EachProgramLoadsOnlyWhatItsCommandsUse) {
#ifndef __OPTIMIZE__
  // An unoptimised build (the sanitizer build) keeps calls into inline
  // library code that an optimised one drops, so its programs link more;
  // only the optimised programs are the ones people run.
  GTEST_SKIP() << "measured on optimised builds only";
#endif
  // loads lists libraries that must appear in ldd's output and never lists ones that must not;
  // each is a substring match on the library name.
  const struct {
    const char* program;
    QStringList loads;
    QStringList never;
  } cases[] = {
      {"brindale-cli",
       {"libQt6Core"},
       {"libQt6Gui", "libQt6Network", "libQt6Multimedia", "libQt6DBus", "libfontconfig", "libX11", "libGL"}},
      {"brindale-cli-draw", {"libQt6Gui"}, {"libQt6Network", "libQt6Multimedia", "libQt6Widgets"}},
      {"brindale-cli-net", {"libQt6Network"}, {"libQt6Gui", "libQt6Multimedia", "libfontconfig"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const QString libraries = SharedLibrariesOf(QString::fromLatin1(c.program));
    for (const QString& lib : c.loads) EXPECT_TRUE(libraries.contains(lib)) << lib.toStdString();
    for (const QString& lib : c.never) EXPECT_FALSE(libraries.contains(lib)) << lib.toStdString();
  }
}

TEST(CliPrograms, HelpListsEveryCommandInWholeLines) {
  const CliRun help = RunCli(QStringLiteral("--help"), {});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
  EXPECT_TRUE(help.out.startsWith("usage: brindale-cli COMMAND [ARGS]\n\ncommands:\n"));
  // The output ends in exactly one newline, with no blank line at the end.
  EXPECT_TRUE(help.out.endsWith(u'\n') && !help.out.endsWith(QStringLiteral("\n\n"))) << help.out.toStdString();
  // The companions' commands are listed too, in name order.
  for (const char* command :
       {"add-user", "day", "delete-user", "holidays", "month", "render", "send-mail", "timesync", "users", "week"})
    EXPECT_TRUE(help.out.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(command)))) << command;
  // render and send-mail come from different programs, yet they are listed in name order.
  EXPECT_LT(help.out.indexOf("\n  render "), help.out.indexOf("\n  send-mail "));

  // "help" without dashes prints the same text as "--help".
  const CliRun bare = RunCli(QStringLiteral("help"), {});
  EXPECT_EQ(bare.out, help.out);
}

TEST(CliPrograms, EveryCommandPrintsItsUsageOnHelp) {
  // SkipEmptyParts removes the blank line, so mid(2) drops the usage line and the "commands:"
  // heading, leaving one line per command.
  const QStringList lines = RunCli(QStringLiteral("help"), {}).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_GT(lines.size(), 10);
  for (const QString& line : lines) {
    // The command name is the first word of the trimmed help line.
    const QString command = line.trimmed().section(u' ', 0, 0);
    SCOPED_TRACE(command.toStdString());
    // Also where other arguments stand before it, and in the companions.
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"--user", "nobody", "--help"}}) {
      const CliRun run = RunCli(command, args);
      EXPECT_EQ(run.exitCode, 0);
      // The expected usage is the help line without its indent, after "usage: brindale-cli ".
      EXPECT_EQ(run.out, "usage: brindale-cli " + line.trimmed() + "\n");
      EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
  }
}

class CliWithUser : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = storage::Database::Open(install_.AddUser(QStringLiteral("ann")));
    ASSERT_TRUE(db.ok());
    // A label long enough to be shortened in the 1024 layout.
    ASSERT_TRUE((*db)
                    ->Execute(QStringLiteral("INSERT INTO tblEvents (type, description, details, \"Time\", ForeColor, "
                                             "BackColor, showoncalendar) VALUES ('daily', 'Very long quarterly "
                                             "planning review with the whole team', ' ', '2004-03-15 14:30:00', 255, "
                                             "1, 1)"))
                    .ok());
  }
  // The user and install options go after the test's own arguments.
  QStringList With(QStringList args) const {
    return args << "--user"
                << "ann"
                << "--install" << install_.root();
  }
  // Pictures are written to a temporary folder apart from the install.
  QString OutFile(const QString& name) const { return out_.filePath(name); }

  test::TempInstall install_;
  QTemporaryDir out_;
};

TEST_F(CliWithUser, PrintOnlyWhatTheyMeanWithoutADesktopSession) {
  // With these three variables removed, each command runs as it would outside a desktop session.
  // Any warning on the error output fails the case.
  const ScopedEnv noRuntime("XDG_RUNTIME_DIR", std::nullopt);
  const ScopedEnv noDisplay("DISPLAY", std::nullopt);
  const ScopedEnv noWayland("WAYLAND_DISPLAY", std::nullopt);
  const struct {
    const char* command;
    QStringList args;
  } cases[] = {
      {"month", With({"2004-03"})},
      {"month", With({"2004-03", "--json"})},
      {"week", With({"2004-03-15", "--json"})},
      {"day", With({"2004-03-15"})},
      {"render", With({"2004-03", "--out", OutFile("march.png")})},
      {"holidays", {"2004", "--install", install_.root()}},
      {"users", {"--install", install_.root()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.command), c.args.join(u' ')).toStdString());
    const CliRun run = RunCli(QString::fromLatin1(c.command), c.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
  }
  // render also wrote its picture.
  EXPECT_TRUE(QFile::exists(OutFile("march.png")));
}

// The month's labels as JSON text: what they say, their places and sizes.
std::string LabelsOf(const CliRun& run) {
  // Collects the labels of all cells in cell order and serialises them compactly, so two runs
  // compare as one string.
  QJsonArray labels;
  for (const QJsonValue cell : QJsonDocument::fromJson(run.out.toUtf8()).object()["cells"].toArray())
    for (const QJsonValue label : cell.toObject()["labels"].toArray()) labels.append(label);
  return QJsonDocument(labels).toJson(QJsonDocument::Compact).toStdString();
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened yields empty bytes.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A font configuration that makes "Verdana", the labels' font, a monospaced
// font: without the stand-ins, labels would be measured wider than drawn.
QString VerdanaElsewhereConfig(const QString& folder) {
  const QString path = folder + QStringLiteral("/fonts.conf");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  // The system configuration is included first; the match then assigns the labels' family to a
  // monospaced family with a strong binding.
  file.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>Verdana</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Mono</string></edit>
  </match>
</fontconfig>
)");
  return path;
}

TEST_F(CliWithUser, JsonLabelsAndThePictureUseTheSameFontsWhateverFontconfigSays) {
  // In the 1024 layout the SetUp label is long enough to be shortened.
  const QStringList month = With({"2004-03", "--layout", "1024"});
  const CliRun json = RunCli(QStringLiteral("month"), month + QStringList{"--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  const std::string labels = LabelsOf(json);
  // A shortened label ends in "..." right before the closing quote of its JSON string.
  EXPECT_NE(labels.find("...\""), std::string::npos) << "the label is not shortened: " << labels;
  // This picture is drawn under the ordinary font configuration and is the reference for the
  // comparison at the end.
  ASSERT_EQ(RunCli(QStringLiteral("render"), month + QStringList{"--out", OutFile("plain.png")}).exitCode, 0);

  // Every process started while config lives reads the file written above instead of the default
  // configuration.
  const ScopedEnv config("FONTCONFIG_FILE", QFile::encodeName(VerdanaElsewhereConfig(out_.path())));
  // If fc-match is on the PATH, it confirms the remapping works; without it the check is skipped.
  if (const QString fcMatch = QStandardPaths::findExecutable(QStringLiteral("fc-match")); !fcMatch.isEmpty()) {
    QProcess match;
    match.start(fcMatch, {QStringLiteral("Verdana")});
    ASSERT_TRUE(match.waitForFinished());
    ASSERT_TRUE(match.readAllStandardOutput().contains("Liberation Mono")) << "the configuration does not take effect";
  }
  const CliRun elsewhere = RunCli(QStringLiteral("month"), month + QStringList{"--json"});
  ASSERT_EQ(elsewhere.exitCode, 0) << elsewhere.err.toStdString();
  // The labels, including their shortened text, places and sizes, must match those measured before
  // the change.
  EXPECT_EQ(LabelsOf(elsewhere), labels);
  ASSERT_EQ(RunCli(QStringLiteral("render"), month + QStringList{"--out", OutFile("elsewhere.png")}).exitCode, 0);
  // Byte-equal PNG files show the drawing did not change.
  EXPECT_TRUE(FileBytes(OutFile("elsewhere.png")) == FileBytes(OutFile("plain.png"))) << "the picture changed";
}

}  // namespace
}  // namespace brindale
