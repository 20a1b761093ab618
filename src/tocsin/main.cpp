// Tocsin, the alarm clock: an icon in the notification area that shows the
// alarms of every user of the install when they fall due and mails their
// e-mail reminders.
#include <QApplication>

#include "app/base/dialogs.h"
#include "app/base/message_boxes.h"
#include "app/tocsin/alarm_clock.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_settings.h"
#include "core/startup/single_instance.h"
#include "core/tocsin/delivery_log.h"
#include "core/tocsin/tocsin_start.h"
#include "core/util/clock.h"
#include "platform/linux/linux_services.h"
#include "platform/linux/linux_sound.h"

int main(int argc, char** argv) {
  using namespace brindale;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tocsin"));
  // Alarm windows come and go; the clock lives in the tray.
  QApplication::setQuitOnLastWindowClosed(false);

  // A second Tocsin exits at once with 0, so only the first one shows the tray clock.
  SingleInstance instance(QLatin1String(tocsin::kInstanceName));
  if (!instance.TryBecomePrimary()) return 0;
  app::QtMessageBoxes messages;
  app::DesktopDialogs dialogs;
  const ProgramSettings mainSettings;
  const CompanionInstall install = tocsin::FindInstall(mainSettings);
  // A refusal is shown and the program ends before any clock, mailer or watch is created.
  if (install.refusal) {
    messages.Ask(*install.refusal, nullptr);
    return 0;
  }
  // While an update is under way the clock never starts; the user is told and the program exits
  // with 0.
  if (const auto update = tocsin::UpdateInProgress(install.folder)) {
    messages.Ask(*update, nullptr);
    return 0;
  }

  const skins::SkinSettings skin = skins::DefaultSkin(install.folder);
  const platform::LinuxServices linuxServices;
  const platform::Services& services = linuxServices.services();
  const app::WindowContext context{InstallPaths(install.folder), skin, messages, services, dialogs};
  tocsin::DeliveryLog log(tocsin::DefaultDeliveryLogPath());
  tocsin::ReminderMailer::Options mail;
  mail.secrets = services.secrets;
  tocsin::DeliveryLoop loop(context.paths, log, *services.connectivity, ProgramClock(), mail);
  // The factory makes a new LinuxSound on each call, so the clock can get a player whenever it
  // needs one.
  app::AlarmClock clock(context, loop, [] { return std::make_unique<platform::LinuxSound>(); });
  tocsin::UpdateMarkerWatch update(install.folder);
  // An update that begins while running ends the clock. The clock's Ended signal then stops the
  // event loop through a queued connection, so quit runs only after the emitting call has
  // returned.
  QObject::connect(&update, &tocsin::UpdateMarkerWatch::UpdateBegan, &clock, &app::AlarmClock::End);
  QObject::connect(&clock, &app::AlarmClock::Ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  clock.Start();
  return app.exec();
}
