// brindale-shots [--out FOLDER] [--only NAME]... [--stage FOLDER] [--settle MS]
// Opens every window registered with BRINDALE_SHOT on this screen, one at a
// time, and saves each as FOLDER/NAME-WIDTHxHEIGHT.png (the screen's size).
// Run it under Xvfb at each screen size (scripts/shots.sh does), or on the
// offscreen platform with a screen of the wanted size (the manual's
// pictures are made so at build time).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

#include "shot_fixture.h"

namespace {

// Lets the window be laid out, shown and painted before it is grabbed.
void Settle(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brindale"));
  QCommandLineParser args;
  args.addHelpOption();
  args.addOption({"out", "Folder for the pictures.", "folder", "shots"});
  args.addOption({"only", "Only the window of this name (may be given several times).", "name"});
  args.addOption({"stage", "The staged install tree.", "folder", QStringLiteral(BRINDALE_STAGE_DIR)});
  args.addOption({"list", "List the window names and end."});
  args.addOption({"settle", "Milliseconds a window is given to settle before it is grabbed.", "ms", "300"});
  args.process(app);

  auto& shots = brindale::shots::Shots();
  std::sort(shots.begin(), shots.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  QTextStream out(stdout);
  if (args.isSet("list")) {
    for (const auto& shot : shots) out << shot.name << '\n';
    return 0;
  }

  brindale::shots::ShotFixture fixture(args.value("stage"));
  const QSize screen = QApplication::primaryScreen()->size();
  const QString folder = args.value("out");
  QDir().mkpath(folder);
  const QStringList only = args.values("only");
  for (const QString& name : only)
    if (std::none_of(shots.begin(), shots.end(), [&](const auto& shot) { return shot.name == name; })) {
      QTextStream(stderr) << "no window is named " << name << " (--list names them)\n";
      return 1;
    }
  const int settle = args.value("settle").toInt();
  int saved = 0;
  for (const auto& shot : shots) {
    if (!only.isEmpty() && !only.contains(shot.name)) continue;
    std::unique_ptr<QWidget> window = shot.make(fixture);
    window->show();
    window->raise();
    window->activateWindow();
    Settle(settle);
    const QString file =
        QStringLiteral("%1/%2-%3x%4.png").arg(folder, shot.name).arg(screen.width()).arg(screen.height());
    if (!window->grab().save(file)) {
      QTextStream(stderr) << "could not write " << file << '\n';
      return 1;
    }
    out << file << '\n';
    ++saved;
    window->close();
  }
  return saved > 0 ? 0 : 1;
}
