/*
 * Draws a square filled with the colour of its state and a white letter centred on it. SetState
 * asks for a repaint only when the state really changes, and each paint looks the colour up again
 * through Color.
 */
#include "controls/status_square.h"

#include <QPainter>

namespace brindale::controls {

StatusSquare::StatusSquare(QString letter, QFont letterFont, QWidget* parent)
    : QWidget(parent), letter_(std::move(letter)), letterFont_(std::move(letterFont)) {}

void StatusSquare::SetState(State state) {
  if (state_ == state) return;
  state_ = state;
  update();
}

QColor StatusSquare::Color(State state) {
  switch (state) {
    case State::Working:
      return QColor(0, 0, 192);
    case State::Succeeded:
      return QColor(0, 192, 0);
    case State::Failed:
      return QColor(192, 0, 0);
    case State::Idle:
      break;
  }
  // Idle, and any value outside the four named cases, falls through the switch to black.
  return QColor(0, 0, 0);
}

void StatusSquare::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Color(state_));
  painter.setFont(letterFont_);
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, letter_);
}

}  // namespace brindale::controls
