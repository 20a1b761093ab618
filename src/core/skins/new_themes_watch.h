#pragma once
// Whatever installs new themes or pictures leaves the marker newskins.ppp
// in the install folder; the running program consumes it so open skin
// windows can list the new files.
#include <QObject>
#include <QString>
#include <QTimer>

namespace brindale::skins {

class NewThemesWatch : public QObject {
  Q_OBJECT
 public:
  explicit NewThemesWatch(QString markerPath, QObject* parent = nullptr);
  void Start(int intervalMs = 500);
  void Stop();
  // One look: when the marker exists, emits newThemesInstalled and deletes it.
  bool CheckNow();

 signals:
  void newThemesInstalled();

 private:
  QString markerPath_;
  QTimer timer_;
};

}  // namespace brindale::skins
