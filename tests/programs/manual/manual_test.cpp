#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "core/paths/install_paths.h"
#include "build_paths.h"

namespace brindale {
namespace {

// Every page of the staged manual is reachable from its contents, and every
// link between pages and to the style sheet leads to a staged file.
TEST(Manual, StagedPagesLinkOnlyToStagedFiles) {
  const InstallPaths stage(QStringLiteral(BRINDALE_STAGE_DIR "/"));
  const QDir help = QFileInfo(stage.Manual()).dir();
  ASSERT_TRUE(QFileInfo::exists(stage.Manual()));
  const QRegularExpression link(QStringLiteral(R"((?:href|src)="([^"#:]+)(?:#[^"]*)?")"));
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
      if (target.endsWith(QStringLiteral(".html")) && !reached.contains(target)) reached << target;
    }
  }
  QStringList staged = help.entryList({QStringLiteral("*.html")});
  staged.sort();
  reached.sort();
  EXPECT_EQ(reached, staged);
}

}  // namespace
}  // namespace brindale
