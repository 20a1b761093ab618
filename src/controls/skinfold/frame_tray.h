#pragma once
// The frame's icon in the notification area. Clicks on it come back as the
// mouse messages the frame's tray events are defined by.
#include <QIcon>
#include <QObject>
#include <QString>

class QSystemTrayIcon;

namespace brindale::skinfold {

inline constexpr int kTrayMouseMove = 512;
inline constexpr int kTrayLeftButtonUp = 514;
inline constexpr int kTrayLeftDoubleClick = 515;
inline constexpr int kTrayRightButtonUp = 517;
inline constexpr int kTrayMiddleButtonUp = 520;
// The tip shows at most this many characters of the caption.
inline constexpr int kTrayTipLength = 63;

class FrameTray : public QObject {
  Q_OBJECT
 public:
  explicit FrameTray(QObject* parent);
  ~FrameTray() override;

  // False when the desktop has no notification area; nothing is added then.
  static bool Available();
  bool Add(const QIcon& icon, const QString& caption);
  void Remove();
  bool present() const { return icon_ != nullptr; }
  QSystemTrayIcon* icon() const { return icon_; }

 signals:
  void Message(int message);

 private:
  QSystemTrayIcon* icon_ = nullptr;
};

}  // namespace brindale::skinfold
