/*
 * Gives the alarm clock its start checks and messages by handing its own texts to shared helpers,
 * and its tray menu entries. UpdateMarkerWatch watches the writable root folder, or polls it every
 * 100 ms when it cannot be watched, and emits UpdateBegan once when the marker file exists.
 */
#include "core/tocsin/tocsin_start.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "core/paths/install_paths.h"

namespace brindale::tocsin {
namespace {
constexpr int kFallbackLookMs = 100;
}

CompanionInstall FindInstall(const ProgramSettings& mainSettings) {
  return FindCompanionInstall(mainSettings, QStringLiteral("Please run Brindale prior to starting the alarm clock!"));
}

std::optional<UserMessage> UpdateInProgress(const QString& installFolder) {
  return RefuseDuringUpdate(
      installFolder,
      QStringLiteral("Please run Brindale to complete the current update in progress before running the alarm clock!"));
}

UserMessage CloseQuestion() {
  return YesNoQuestion(
      QStringLiteral("Alarms and E-mail reminders will not be sent out if the Alarm Clock is closed!  Are you sure "
                     "you want to continue?"),
      QStringLiteral("Close Alarm Clock?"), UserMessage::Icon::Critical);
}

// The empty QString in the middle stands for the separator.
QStringList TrayMenuEntries() { return {kOpenBrindaleEntry, QString(), kExitEntry}; }

UpdateMarkerWatch::UpdateMarkerWatch(const QString& installFolder, QObject* parent) : QObject(parent) {
  const InstallPaths paths(installFolder);
  marker_ = paths.UpdateMarker();
  watcher_ = new QFileSystemWatcher(this);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &UpdateMarkerWatch::Look);
  // A false return means the folder is not watched; the timer then drives Look, and Watching()
  // reports false.
  if (!watcher_->addPath(paths.WritableRoot())) {
    fallback_ = new QTimer(this);
    fallback_->setInterval(kFallbackLookMs);
    connect(fallback_, &QTimer::timeout, this, &UpdateMarkerWatch::Look);
    fallback_->start();
  }
  // A marker made while this was being set up.
  QTimer::singleShot(0, this, &UpdateMarkerWatch::Look);
}

UpdateMarkerWatch::~UpdateMarkerWatch() = default;

bool UpdateMarkerWatch::Watching() const { return fallback_ == nullptr; }

void UpdateMarkerWatch::Look() {
  // told_ makes UpdateBegan fire once; later folder changes return here, and the polling timer is
  // stopped for good.
  if (told_ || !QFileInfo::exists(marker_)) return;
  told_ = true;
  if (fallback_) fallback_->stop();
  emit UpdateBegan();
}

}  // namespace brindale::tocsin
