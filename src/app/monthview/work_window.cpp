/*
 * Builds the logged-in user's hidden services in its constructor. These are a time synchroniser
 * pointed at the configured main and backup servers, a mail sender on port 25, and a watch polling
 * the new-themes marker every 500 ms. Synchronisation outcomes reach SyncComplete and SyncFailed.
 * Those report to the user only while tag_ is "force", which ForceTimeSync sets, so login and
 * scheduled synchronisations end silently.
 */
#include "app/monthview/work_window.h"

#include "app/base/message_boxes.h"
#include "controls/timesync/tickwell_control.h"
#include "core/alarms/mail_test.h"
#include "core/mail/postrider_mail.h"
#include "core/skins/new_themes_watch.h"
#include "core/skins/skin_locations.h"
#include "core/timesync/time_servers.h"

namespace brindale::app {
namespace {

const QString kForce = QStringLiteral("force");
constexpr int kTimeOutSeconds = 10;
constexpr int kNewThemesIntervalMs = 500;

}  // namespace

WorkWindow::WorkWindow(const WindowContext& context, const ProgramSettings& settings, bool syncAtLogin, QObject* parent)
    : QObject(parent), context_(context) {
  setObjectName(QStringLiteral("frmGraphics"));
  // The synchroniser is owned through unique_ptr. The mail sender and theme watch are QObject
  // children and are deleted with this object.
  timeSynchronizer_ = std::make_unique<controls::TickwellControl>(*context_.services.systemClock);
  timeSynchronizer_->setObjectName(QStringLiteral("timeSynchronizer"));
  timesync::Tickwell& sync = timeSynchronizer_->Sync();
  using timesync::ConfiguredServer;
  sync.SetTimeServer(ConfiguredServer(settings, timesync::kTimeServerSetting, timesync::kDefaultTimeServer));
  sync.SetBackupServer(ConfiguredServer(settings, timesync::kBackupTimeServerSetting, timesync::kDefaultBackupServer));
  sync.SetTimeOut(kTimeOutSeconds);
  // Both outcomes are connected before any synchronisation can start below.
  connect(&sync, &timesync::Tickwell::SyncComplete, this, &WorkWindow::SyncComplete);
  connect(&sync, &timesync::Tickwell::Error, this, &WorkWindow::SyncFailed);

  mail_ = new mail::PostriderMail(this);
  mail_->setObjectName(QStringLiteral("mailSender"));
  mail_->SetSMTPPort(25);
  mail_->SetTimeOut(alarms::kTestTimeOut);
  newThemes_ = new skins::NewThemesWatch(skins::SkinLocations{context_.paths.Root(), {}}.NewThemesMarker(), this);
  newThemes_->Start(kNewThemesIntervalMs);
  // A login synchronisation leaves tag_ empty, so its result is not shown.
  if (syncAtLogin) sync.DoSync();
}

WorkWindow::~WorkWindow() = default;

void WorkWindow::ForceTimeSync() {
  // The tag is set before the synchronisation starts so that both handlers find it.
  tag_ = kForce;
  timeSynchronizer_->DoSync();
}

void WorkWindow::SyncComplete(int secondsOff) {
  if (tag_ != kForce) return;
  // Cleared before reporting, so each forced request is told once and a later unforced
  // synchronisation stays silent.
  tag_.clear();
  context_.messages.Ask({QStringLiteral("Time Synchronized Successfully, your clock was ") +
                             QString::number(secondsOff) + QStringLiteral(" seconds off."),
                         MessageIcon::Information,
                         QStringLiteral("Time Sync Complete!"),
                         MessageButtons::Ok,
                         {}},
                        nullptr);
}

void WorkWindow::SyncFailed() {
  if (tag_ != kForce) return;
  tag_.clear();
  context_.messages.Ask({QStringLiteral("Error synchronizing time... please check your internet connection and try "
                                        "again later."),
                         MessageIcon::Critical,
                         QStringLiteral("Could not Synchronize"),
                         MessageButtons::Ok,
                         {}},
                        nullptr);
}

}  // namespace brindale::app
