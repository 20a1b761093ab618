#pragma once
// The face the suite's small controls share: a square in the colour of
// what the control is doing, with a white letter ("S" for mail, "T" for
// the clock), so a user reads every such square the same way.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace brindale::controls {

class StatusSquare : public QWidget {
  Q_OBJECT

 public:
  enum class State { Idle, Working, Succeeded, Failed };

  StatusSquare(QString letter, QFont letterFont, QWidget* parent = nullptr);

  State state() const { return state_; }
  void SetState(State state);

  // Black, dark blue, green, red.
  static QColor Color(State state);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QString letter_;
  const QFont letterFont_;
  State state_ = State::Idle;
};

}  // namespace brindale::controls
