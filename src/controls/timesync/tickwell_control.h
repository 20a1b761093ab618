#pragma once
// The Tickwell control as a window hosts it: a fixed raised square holding
// the status square with the letter "T", forwarding its mouse events. The
// synchronisation itself is the core Tickwell it owns.
#include <QPoint>
#include <QWidget>

#include "controls/status_square.h"
#include "core/timesync/tickwell.h"

namespace brindale::platform {
class SystemClock;
}

namespace brindale::controls {

StatusSquare::State SquareStateOf(timesync::SyncStatus status);

class TickwellControl : public QWidget {
  Q_OBJECT

 public:
  explicit TickwellControl(platform::SystemClock& systemClock, QWidget* parent = nullptr);

  timesync::Tickwell& Sync() { return tickwell_; }
  void DoSync() { tickwell_.DoSync(); }
  void Refresh() { update(); }
  void About();

  // 375 twips; a resize is undone.
  static constexpr int kSide = 25;

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint at);
  void Click();
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  timesync::Tickwell tickwell_;
  StatusSquare square_;
};

}  // namespace brindale::controls
