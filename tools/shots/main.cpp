// brindale-shots [--out FOLDER] [--only NAME]... [--stage FOLDER] [--settle MS] [--check-access]
// Opens every window registered with BRINDALE_SHOT on this screen, one at a
// time, and saves each as FOLDER/NAME-WIDTHxHEIGHT.png (the screen's size).
// Run it under Xvfb at each screen size (scripts/shots.sh does), or on the
// offscreen platform with a screen of the wanted size (the manual's
// pictures are made so at build time). With --check-access it saves no
// pictures but lists, window by window and page by page, the controls a
// screen reader could not name and the Tab stops out of reading order, and
// fails when there are any.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

#include "access_audit.h"
#include "shot_fixture.h"

namespace {

// Lets the window be laid out, shown and painted before it is grabbed.
void Settle(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The faults of the window as shown, and of each other page of its tabs
// (a page's fields are laid out and named only once it is shown).
QStringList AccessFaultsOfEveryPage(QWidget& window, int settle) {
  QStringList faults = brindale::shots::AccessFaults(window);
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    if (!tabs->isVisible()) continue;
    const int shown = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      if (page == shown) continue;
      tabs->setCurrentIndex(page);
      Settle(settle);
      for (const QString& fault : brindale::shots::AccessFaults(window))
        if (!faults.contains(fault)) faults << QStringLiteral("page %1: %2").arg(tabs->tabText(page), fault);
    }
    tabs->setCurrentIndex(shown);
  }
  return faults;
}

}  // namespace

static bool Wanted(const QString& name, const QStringList& patterns) {
  for (const QString& p : patterns)
    if (p == name || (p.endsWith(u'*') && name.startsWith(p.chopped(1)))) return true;
  return false;
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brindale"));
  QCommandLineParser args;
  args.addHelpOption();
  args.addOption({"out", "Folder for the pictures.", "folder", "shots"});
  args.addOption({"only",
                  "Only the windows of these names (repeat the option; a name ending in * takes every name it begins).",
                  "name"});
  args.addOption({"stage", "The staged install tree.", "folder", QStringLiteral(BRINDALE_STAGE_DIR)});
  args.addOption({"list", "List the window names and end."});
  args.addOption({"settle", "Milliseconds a window is given to settle before it is grabbed.", "ms", "300"});
  args.addOption({"check-access", "Save no pictures; list what a screen reader or a keyboard user would trip over."});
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
    if (std::none_of(shots.begin(), shots.end(), [&](const auto& shot) { return Wanted(shot.name, {name}); })) {
      QTextStream(stderr) << "no window is named " << name << " (--list names them)\n";
      return 1;
    }
  const int settle = args.value("settle").toInt();
  const bool checkAccess = args.isSet("check-access");
  int saved = 0, faulty = 0;
  for (const auto& shot : shots) {
    if (!only.isEmpty() && !Wanted(shot.name, only)) continue;
    std::unique_ptr<QWidget> window = shot.make(fixture);
    window->show();
    window->raise();
    window->activateWindow();
    Settle(settle);
    if (checkAccess) {
      const QStringList faults = AccessFaultsOfEveryPage(*window, settle);
      for (const QString& fault : faults) out << shot.name << ": " << fault << '\n';
      faulty += faults.isEmpty() ? 0 : 1;
      window->close();
      continue;
    }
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
  if (checkAccess) {
    out << faulty << " window(s) with faults\n";
    return faulty > 0 ? 1 : 0;
  }
  return saved > 0 ? 0 : 1;
}
