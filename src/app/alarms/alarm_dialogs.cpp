/*
 * Builds the desktop's AlarmDialogs: a file dialog that starts in the home folder for sounds, the
 * text prompt for a typed address, and the chooser that was handed in. setUpMail is left empty
 * here.
 */
#include "app/alarms/alarm_dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "app/base/window_context.h"
#include "app/prompt/text_prompt_window.h"
#include "core/alarms/new_reminder.h"

namespace brindale::app {

AlarmDialogs DesktopAlarmDialogs(const WindowContext& context, std::function<QString()> chooseAddresses) {
  AlarmDialogs dialogs;
  dialogs.chooseSound = [](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, kChooseSoundTitle, QDir::homePath(), kSoundFilter);
  };
  dialogs.askAddress = [context] {
    return AskForText(context, alarms::kCustomAddressPrompt, alarms::kCustomAddressTitle);
  };
  dialogs.chooseAddresses = std::move(chooseAddresses);
  return dialogs;
}

}  // namespace brindale::app
