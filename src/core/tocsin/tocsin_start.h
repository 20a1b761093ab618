#pragma once
// The alarm clock's start and end: what it checks before it runs, the
// question before the user closes it, its tray menu, and the update marker
// that ends it at once.
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/startup/companion_start.h"
#include "core/util/user_message.h"

class QFileSystemWatcher;
class QTimer;

namespace brindale::tocsin {

// The name of its single-instance lock and socket.
inline constexpr char kInstanceName[] = "tocsin";

CompanionInstall FindInstall(const ProgramSettings& mainSettings);
std::optional<UserMessage> UpdateInProgress(const QString& installFolder);

// Asked before the user closes it from its menu.
UserMessage CloseQuestion();

// The tray menu: "Open &Brindale" (the default entry), a separator (an
// empty entry), "E&xit".
inline const QString kOpenBrindaleEntry = QStringLiteral("Open &Brindale");
inline const QString kExitEntry = QStringLiteral("E&xit");
QStringList TrayMenuEntries();

// Tells once when the update marker appears in the data folder. It
// watches the folder (no polling) and only looks at the marker when the
// folder changed; where the folder cannot be watched it looks every 100 ms.
class UpdateMarkerWatch : public QObject {
  Q_OBJECT

 public:
  explicit UpdateMarkerWatch(const QString& installFolder, QObject* parent = nullptr);
  ~UpdateMarkerWatch() override;

  bool Watching() const;

 signals:
  void UpdateBegan();

 private:
  void Look();

  QString marker_;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* fallback_ = nullptr;
  bool told_ = false;
};

}  // namespace brindale::tocsin
