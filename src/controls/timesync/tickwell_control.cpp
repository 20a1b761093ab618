/*
 * Hosts a core Tickwell and shows how it is doing. Each StatusChanged signal from the Tickwell is
 * turned by SquareStateOf into a StatusSquare state, so the child square repaints in the matching
 * colour. The control itself is a fixed kSide square painted as a raised button face. The status
 * square sits inset inside it and lets the mouse through, so presses, releases, moves and double
 * clicks all arrive here and go out again as the control's own signals.
 */
#include "controls/timesync/tickwell_control.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace brindale::controls {

namespace {
// Inset of the status square inside the raised face.
constexpr int kStatusInset = 4;

// The font is forced to bold at 13 pixels, whatever size the control's font had; its family is
// kept.
QFont LetterFont(QFont font) {
  font.setBold(true);
  font.setPixelSize(13);
  return font;
}
}  // namespace

StatusSquare::State SquareStateOf(timesync::SyncStatus status) {
  switch (status) {
    case timesync::SyncStatus::Connecting:
      return StatusSquare::State::Working;
    case timesync::SyncStatus::Succeeded:
      return StatusSquare::State::Succeeded;
    case timesync::SyncStatus::Failed:
      return StatusSquare::State::Failed;
    case timesync::SyncStatus::Idle:
      break;
  }
  return StatusSquare::State::Idle;
}

TickwellControl::TickwellControl(platform::SystemClock& systemClock, QWidget* parent)
    : QWidget(parent), tickwell_(systemClock), square_(QStringLiteral("T"), LetterFont(font()), this) {
  setFixedSize(kSide, kSide);
  setToolTip(tr("Time synchronisation"));
  // With kSide 25, rect() runs from 0 to 24. The square therefore covers rows and columns 4 to 21,
  // which is 18 pixels, leaving 4 pixels of face on the top and left and 3 on the bottom and
  // right.
  square_.setGeometry(rect().adjusted(kStatusInset, kStatusInset, -kStatusInset + 1, -kStatusInset + 1));
  // Clicks on the square are the control's.
  square_.setAttribute(Qt::WA_TransparentForMouseEvents);
  // Because square_ is the context object, this connection ends when the square is destroyed.
  connect(&tickwell_, &timesync::Tickwell::StatusChanged, &square_,
          [this](timesync::SyncStatus status) { square_.SetState(SquareStateOf(status)); });
}

void TickwellControl::About() {
  QMessageBox::about(this, tr("About Tickwell"),
                     tr("Tickwell\n\nSets this computer's clock from a Time Protocol "
                        "(RFC 868) server, with a backup server when the first one fails."));
}

void TickwellControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect face = rect();
  painter.fillRect(face, palette().color(QPalette::Button));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(face.topLeft(), face.topRight());
  painter.drawLine(face.topLeft(), face.bottomLeft());
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(face.bottomLeft(), face.bottomRight());
  painter.drawLine(face.topRight(), face.bottomRight());
}

void TickwellControl::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TickwellControl::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
  // A release after the pointer has left the control still sends MouseUp, but it sends no Click.
  if (rect().contains(event->position().toPoint())) emit Click();
}

void TickwellControl::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void TickwellControl::mouseDoubleClickEvent(QMouseEvent*) {
  // The second press of a double click is the double click, not another
  // MouseDown (Qt's default would send it as a press).
  emit DblClick();
}

}  // namespace brindale::controls
