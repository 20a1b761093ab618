// skinfold_demo [--skin FILE | --builtin] [--screenshot FILE] [--zoom N]
//               [--hover PART] [--maximized] [--size WxH]
// Opens a window in the skinned frame with a quick calendar inside. With
// --screenshot it saves the window (or with --screen the whole screen) as a
// PNG and quits; --menu opens the system menu first.
#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "controls/datewheel/quick_calendar.h"
#include "controls/skinfold/skin_part.h"
#include "controls/skinfold/skinfold_form.h"

using brindale::datewheel::QuickCalendar;
using brindale::skinfold::SkinButton;
using brindale::skinfold::SkinfoldForm;
using brindale::skinfold::TrayClick;

namespace {
// Passed to SetCurrentBackColor below as the frame's window colour.
constexpr int kSkinBackground = 10122061;  // the suite's default window colour

// Paints once onto the frame's surface, 14 pixels in from the left border, the same offset the
// picker uses, so the heading and calendar line up; it uses the border sizes at the time of the
// call.
void DrawHeading(SkinfoldForm& frame) {
  QPainter p(&frame.Surface());
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::white);
  QFont font("Arial", 15, QFont::Bold);
  p.setFont(font);
  p.drawText(QPoint(frame.LeftBorderSize() + 14, frame.TopBorderSize() + 30), "Quick Calendar");
}

// Flushing after each line lets a program reading the pipe see each event as it is raised.
void Print(const QByteArray& line) {
  std::fputs(line.constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// The frame's whole event interface as a host sees it: what a click on a
// part of the frame, the notification-area icon or a skin load raises.
void TellEvents(SkinfoldForm& frame) {
  // Generic over the signal's member pointer, so one helper connects every argument-less signal to
  // printing its own name.
  const auto tell = [&frame](auto signal, const char* name) {
    QObject::connect(&frame, signal, [name] { Print(name); });
  };
  tell(&SkinfoldForm::OnMinimize, "OnMinimize");
  tell(&SkinfoldForm::OnMaximize, "OnMaximize");
  tell(&SkinfoldForm::OnRestore, "OnRestore");
  tell(&SkinfoldForm::OnSysTray, "OnSysTray");
  tell(&SkinfoldForm::OnSystemMenu, "OnSystemMenu");
  tell(&SkinfoldForm::OnClose, "OnClose");
  tell(&SkinfoldForm::OnTrayLeftClick, "OnTrayLeftClick");
  tell(&SkinfoldForm::OnTrayRightClick, "OnTrayRightClick");
  tell(&SkinfoldForm::OnTrayDoubleClick, "OnTrayDoubleClick");
  tell(&SkinfoldForm::OnSkinLoadOK, "OnSkinLoadOK");
  tell(&SkinfoldForm::OnSkinLoadFail, "OnSkinLoadFail");
  // OnTrayClick carries a TrayClick, so it is connected on its own and prints the value as an
  // integer after the name.
  QObject::connect(&frame, &SkinfoldForm::OnTrayClick,
                   [](TrayClick click) { Print(QByteArray("OnTrayClick ") + QByteArray::number(int(click))); });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser args;
  args.addHelpOption();
  args.addOption({"skin", "Skin data file.", "file", QString(BRINDALE_STAGE_DIR) + "/data/brindale.csd"});
  args.addOption({"builtin", "Show the built-in skin."});
  args.addOption({"screenshot", "Save the window as a PNG and quit.", "file"});
  args.addOption({"hover", "Show a button as under the mouse (minimizeButton, closeButton, ...).", "part"});
  args.addOption({"maximized", "Start maximised."});
  args.addOption({"menu", "Open the system menu (use with --screen)."});
  args.addOption({"screen", "Take the screenshot of the whole screen."});
  args.addOption({"size", "Window size.", "WxH", "460x360"});
  args.addOption({"events", "Print every event the frame raises, one a line."});
  args.addOption({"zoom", "Scale the screenshot up, pixels kept sharp.", "factor", "1"});
  args.process(app);

  QWidget host;
  host.setWindowTitle("Quick Calendar -- Brindale v 2.5");
  SkinfoldForm frame(&host);
  // Connected before LoadSkin so the OnSkinLoadOK or OnSkinLoadFail raised by the load itself is
  // printed.
  if (args.isSet("events")) TellEvents(frame);
  // With --builtin no file is loaded and the frame keeps its built-in skin; otherwise the default
  // path lies under the stage directory.
  if (!args.isSet("builtin")) frame.LoadSkin(args.value("skin"));
  frame.SetCaption(QString::fromUtf8("Quick Calendar -- Brindale\u2122 v 2.5"));
  frame.SetCurrentBackColor(kSkinBackground);
  frame.SetTrayButton(true);
  // Closing the only top-level window ends app.exec by Qt's default quit-on-last-window rule.
  QObject::connect(&frame, &SkinfoldForm::OnClose, &host, &QWidget::close);
  QObject::connect(&frame, &SkinfoldForm::OnSkinLoadFail,
                   [] { qWarning("the skin could not be loaded; showing the built-in skin"); });
  if (args.isSet("events")) TellEvents(frame);

  // Placed 44 pixels below the top border, under the heading's baseline at 30; the label goes 10
  // pixels under the picker at its width.
  auto* picker = new QuickCalendar(&frame);
  picker->move(frame.LeftBorderSize() + 14, frame.TopBorderSize() + 44);
  auto* chosen = new QLabel(&frame);
  chosen->setStyleSheet("color: white; font: bold 10pt 'Arial';");
  chosen->setGeometry(picker->x(), picker->y() + picker->height() + 10, picker->width(), 20);
  // Called once straight away so the label shows today's choice before any click.
  auto show = [picker, chosen] { chosen->setText("Chosen: " + picker->GetDate().toString("MM/dd/yyyy")); };
  QObject::connect(picker, &QuickCalendar::DayClicked, show);
  show();

  // "460x360" splits into 460 and 360; a missing part reads as an empty string and gives 0, so
  // "800" yields 800 x 0.
  const QStringList size = args.value("size").split('x');
  host.resize(size.value(0).toInt(), size.value(1).toInt());
  DrawHeading(frame);
  if (args.isSet("maximized"))
    host.showMaximized();
  else
    host.show();

  // Matched by object name; a name with no button does nothing.
  if (args.isSet("hover")) {
    if (auto* button = frame.findChild<SkinButton*>(args.value("hover"))) button->ShowHover(true);
  }
  if (args.isSet("menu")) {
    // Timers fire only once app.exec runs, so the popup comes after the window is shown; the
    // by-reference captures stay valid because main waits in exec.
    QTimer::singleShot(100, [&] {
      frame.SystemMenu()->popup(frame.mapToGlobal(QPoint(frame.RightBorderSize(), frame.TopBorderSize())));
    });
  }
  if (args.isSet("screenshot")) {
    // Fires after the 100 ms menu timer, so an opened menu is in the picture. A zoom of 0 or
    // non-numeric text reads as 1; zoom 3 turns 460 x 360 into 1380 x 1080 with nearest-neighbour
    // pixels.
    QTimer::singleShot(400, [&] {
      QImage shot = args.isSet("screen") ? host.screen()->grabWindow(0).toImage() : host.grab().toImage();
      const int zoom = std::max(1, args.value("zoom").toInt());
      shot = shot.scaled(shot.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      shot.save(args.value("screenshot"));
      app.quit();
    });
  }
  return app.exec();
}
