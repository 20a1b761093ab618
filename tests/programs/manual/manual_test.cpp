/*
 * Tests the user's manual. One test walks the staged pages' links from index.html, and one runs
 * ManualSectionFaults and ManualFigureFaults on the real sources and the staged manual. A third
 * plants a small source tree and manual in a temporary folder, where each expected message is
 * spelled out. Folder paths come from the build macros BRINDALE_STAGE_DIR and BRINDALE_SOURCE_DIR.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/paths/install_paths.h"
#include "manual_sections.h"

namespace brindale {
namespace {

using test::ManualFigureFaults;
using test::ManualSectionFaults;

// This is the folder holding the file that InstallPaths names as the stage's manual.
QString StagedManual() { return QFileInfo(InstallPaths(QStringLiteral(BRINDALE_STAGE_DIR "/")).Manual()).path(); }

// Missing parent folders are made first. The ASSERT ends only this helper when the file cannot be
// opened.
void Write(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(text.toUtf8());
}

// Every page of the staged manual is reachable from its contents, and every
// link between pages and to the style sheet leads to a staged file.
TEST(Manual, StagedPagesLinkOnlyToStagedFiles) {
  const InstallPaths stage(QStringLiteral(BRINDALE_STAGE_DIR "/"));
  const QDir help = QFileInfo(stage.Manual()).dir();
  ASSERT_TRUE(QFileInfo::exists(stage.Manual()));
  // Targets may contain no '#' or ':', so links with a scheme are skipped. A bare "#x" has no path
  // and does not match. The optional second group is the anchor.
  const QRegularExpression link(QStringLiteral(R"((?:href|src)="([^"#:]+)(?:#([^"]*))?")"));
  // This is a breadth-first walk: `reached` grows while `i` walks it. Each page is added once, so
  // the loop ends.
  QStringList reached{QStringLiteral("index.html")};
  for (qsizetype i = 0; i < reached.size(); ++i) {
    QFile page(help.filePath(reached[i]));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << reached[i].toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << reached[i].toStdString();
    for (const auto& match : link.globalMatch(text)) {
      const QString target = match.captured(1);
      EXPECT_TRUE(QFileInfo::exists(help.filePath(target)))
          << reached[i].toStdString() << " -> " << target.toStdString();
      if (const QString anchor = match.captured(2); !anchor.isEmpty()) {
        QFile linked(help.filePath(target));
        // The anchor is found by a plain text search for id="anchor" in the linked file.
        EXPECT_TRUE(linked.open(QIODevice::ReadOnly) &&
                    QString::fromUtf8(linked.readAll()).contains(QStringLiteral("id=\"%1\"").arg(anchor)))
            << reached[i].toStdString() << " -> " << target.toStdString() << " has no place #" << anchor.toStdString();
      }
      if (target.endsWith(QStringLiteral(".html")) && !reached.contains(target)) reached << target;
    }
  }
  // Both lists are sorted so the order is ignored. A staged page no link reaches fails here, as
  // does a reached page that is missing from the folder.
  QStringList staged = help.entryList({QStringLiteral("*.html")});
  staged.sort();
  reached.sort();
  EXPECT_EQ(reached, staged);
}

// Each window class has a section the contents page links to; the message
// names the class that lacks one. Pictures are figures with alt text and a
// caption.
TEST(Manual, EveryWindowHasASectionInTheContents) {
  // "contents.html" is looked up inside the manual folder.
  const QStringList faults =
      ManualSectionFaults(QStringLiteral(BRINDALE_SOURCE_DIR "/src/app"), StagedManual(), "contents.html");
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  const QStringList figures = ManualFigureFaults(StagedManual());
  EXPECT_TRUE(figures.isEmpty()) << figures.join(u'\n').toStdString();
}

// The checks on a planted tree: windows declared over several lines and
// through a shared base, a window left out, a section the contents misses,
// a name that is no window, pictures shown wrongly.
TEST(Manual, ChecksReportEachFaultByName) {
  // Expected messages follow. ListedWindow passes. LedgerWindow is shared, because ExpensesWindow
  // derives from it through a two-line, qualified clause, so it needs no section. ForgottenWindow
  // has no section, UnlistedWindow is not in the contents and NamelessWindow's heading has no id.
  // Helper is named by a section but is no window.
  QTemporaryDir dir;
  const QString app = dir.filePath("src/app");
  // SkinnedWindow's own header is scanned too. QWidget is not a window, so the seed stays the only
  // root.
  Write(app + "/base/skinned_window.h", "class SkinnedWindow : public QWidget {};");
  Write(app + "/a/listed_window.h", "class ListedWindow final : public SkinnedWindow {};");
  Write(app + "/b/ledger.h",
        "class LedgerWindow : public SkinnedWindow, protected Host {};\n"
        "class ExpensesWindow final\n    : public app::LedgerWindow {};\n"
        "class Helper : public QObject {};");
  Write(app + "/c/forgotten_window.h", "class ForgottenWindow final : public SkinnedWindow {\n};");
  Write(app + "/d/unlisted_window.h", "class UnlistedWindow : public SkinnedWindow {};");
  Write(app + "/e/nameless_window.h", "class NamelessWindow : public SkinnedWindow {};");
  const QString manual = dir.filePath("help");
  Write(manual + "/contents.html", R"(<a href="tools.html#listed">x</a> <a href="tools.html#expenses">y</a>)");
  Write(manual + "/tools.html",
        R"(<h2 id="listed" data-window="ListedWindow">L</h2><h2 id="expenses" data-window="ExpensesWindow Helper">)"
        R"(E</h2><h2 id="unlisted" data-window="UnlistedWindow">U</h2><h2 data-window="NamelessWindow">N</h2>)"
        R"(<figure><img src="pictures/a.png" alt="The window"><figcaption>A</figcaption></figure>)"
        R"(<figure><img src="pictures/b.png" alt=""></figure><p><img src="pictures/c.png" alt="C"></p>)");

  EXPECT_EQ(ManualSectionFaults(app, manual, "contents.html"),
            (QStringList{"ForgottenWindow (app/c/forgotten_window.h) has no section in the manual: give the heading "
                         "of the section that describes it data-window=\"ForgottenWindow\" and an id, and link that "
                         "from contents.html",
                         "NamelessWindow: its section in tools.html has no id for contents.html to link to",
                         "UnlistedWindow: its section tools.html#unlisted is not linked from contents.html",
                         "Helper, named by a section in tools.html, is no window class"}));
  // a.png passes. b.png has an empty alt and no caption, which gives two messages, and c.png sits
  // in a paragraph.
  EXPECT_EQ(ManualFigureFaults(manual),
            (QStringList{"tools.html: pictures/b.png has no alt text", "tools.html: pictures/b.png has no caption",
                         "tools.html: pictures/c.png is not in a figure"}));
}

}  // namespace
}  // namespace brindale
