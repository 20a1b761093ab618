#pragma once
// The frame's icon in the notification area and what the user does with it.
#include <QIcon>
#include <QObject>
#include <QString>

class QSystemTrayIcon;

namespace brindale::skinfold {

// Left, Right and Middle are released buttons; Double is a left double
// click; Other is anything else the desktop reports about the icon.
enum class TrayClick { Other, Left, Double, Right, Middle };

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
  void Clicked(TrayClick click);

 private:
  QSystemTrayIcon* icon_ = nullptr;
};

}  // namespace brindale::skinfold
