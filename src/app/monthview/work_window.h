#pragma once
// The month view's work service while a user is logged in (the old hidden
// work window): it holds the clock synchronisation control and the mail
// control, and watches for newly installed themes. Nothing of it is shown.
#include <QObject>
#include <QString>
#include <memory>

#include "app/base/window_context.h"

namespace brindale {
class ProgramSettings;
}
namespace brindale::controls {
class TickwellControl;
}
namespace brindale::mail {
class PostriderMail;
}
namespace brindale::skins {
class NewThemesWatch;
}

namespace brindale::app {

class WorkWindow final : public QObject {
  Q_OBJECT

 public:
  // Synchronises the clock at once when the user asked for it at every login.
  WorkWindow(const WindowContext& context, const ProgramSettings& settings, bool syncAtLogin,
             QObject* parent = nullptr);
  ~WorkWindow() override;

  controls::TickwellControl& TimeSynchronizer() const { return *timeSynchronizer_; }
  mail::PostriderMail& Mail() const { return *mail_; }
  skins::NewThemesWatch& NewThemes() const { return *newThemes_; }

  // A synchronisation the user asked for from the menu: its outcome is told.
  void ForceTimeSync();
  // "force" while a synchronisation the user asked for runs, else empty.
  const QString& TimeSyncTag() const { return tag_; }

 private:
  void SyncComplete(int secondsOff);
  void SyncFailed();

  WindowContext context_;
  // A control without a window: it is never shown.
  std::unique_ptr<controls::TickwellControl> timeSynchronizer_;
  mail::PostriderMail* mail_ = nullptr;
  skins::NewThemesWatch* newThemes_ = nullptr;
  QString tag_;
};

}  // namespace brindale::app
