#pragma once
// The small borderless progress window shown while the month's
// graphics are composed and while the font list is read. It takes its
// colours from the skin and closes by itself when the work ends.
#include <QWidget>

#include "core/skins/skin_settings.h"
#include "render/progress.h"

namespace brindale::cache_progress {

class CacheProgressWindow final : public QWidget, public render::ProgressReporter {
  Q_OBJECT

 public:
  // owner: the skin editor when it is open, else the month view, else none.
  CacheProgressWindow(QWidget* owner, const skins::SkinSettings& skin);

  void Open(const QString& status) override;
  void SetStatus(const QString& status) override;
  void SetPercent(double percent) override;
  void SetBarTwips(int twips) override;
  void Close() override;

  QString Status() const { return status_; }
  int BarWidth() const { return barWidth_; }
  int TrackWidth() const;

 signals:
  // The month view takes this as "run your first-activation steps again".
  void closed();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Repaint();

  skins::SkinSettings skin_;
  QString status_;
  int barWidth_ = 1;
};

}  // namespace brindale::cache_progress
