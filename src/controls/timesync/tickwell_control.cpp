#include "controls/timesync/tickwell_control.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "controls/status_square_colors.h"

namespace brindale::controls {

namespace {
// Inset of the status square inside the raised face.
constexpr int kStatusInset = 4;
}  // namespace

TickwellControl::TickwellControl(platform::SystemClock& systemClock, QWidget* parent)
    : QWidget(parent), tickwell_(systemClock) {
  setFixedSize(kSide, kSide);
  setToolTip(tr("Time synchronisation"));
  connect(&tickwell_, &timesync::Tickwell::StatusChanged, this, [this] { update(); });
}

QColor TickwellControl::StatusColor(timesync::SyncStatus status) {
  switch (status) {
    case timesync::SyncStatus::Connecting: return StatusWorkingColor();
    case timesync::SyncStatus::Succeeded: return StatusSucceededColor();
    case timesync::SyncStatus::Failed: return StatusFailedColor();
    case timesync::SyncStatus::Idle: break;
  }
  return StatusIdleColor();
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

  const QRect square = face.adjusted(kStatusInset, kStatusInset, -kStatusInset + 1, -kStatusInset + 1);
  painter.fillRect(square, StatusColor(tickwell_.Status()));
  QFont letter = font();
  letter.setBold(true);
  letter.setPixelSize(13);
  painter.setFont(letter);
  painter.setPen(Qt::white);
  painter.drawText(square, Qt::AlignCenter, QStringLiteral("T"));
}

void TickwellControl::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TickwellControl::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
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
