// brindale-cli-draw: the command line's companion for what draws or measures
// text with the fonts (render, and the models given with --json), so both
// use the one font set-up the windows use. brindale-cli starts it.
#include <QGuiApplication>

#include "cli_command.h"
#include "render/text_measure/qt_text_measure.h"

int main(int argc, char** argv) {
  using namespace brindale;
  cli::SilenceQtNotices();
  // Drawing needs fonts and pictures but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const render::QtTextMeasure fonts;
  return cli::RunCommandLine(app.arguments().mid(1), &fonts, {});
}
