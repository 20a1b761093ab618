#pragma once
// The questions the alarm and reminder windows put to the user beyond
// message boxes: a sound file to browse to, an address to type, addresses
// from the address book. Tests and the gallery hand in their own answers.
#include <QString>
#include <functional>

class QWidget;

namespace brindale::app {

struct WindowContext;

struct AlarmDialogs {
  // The chosen sound file's full path; empty when cancelled.
  std::function<QString(QWidget* parent)> chooseSound;
  // A typed address; empty when cancelled.
  std::function<QString()> askAddress;
  // The addresses ticked in the address book, joined by ","; "" for none.
  std::function<QString()> chooseAddresses;
  // The mail set-up window, shown modally; null where there is none to show.
  std::function<void()> setUpMail;
};

inline const QString kChooseSoundTitle = QStringLiteral("Choose a sound for this alarm...");
inline const QString kSoundFilter = QStringLiteral("Sound Files (.wav) (*.wav)");

// The file dialog and the text prompt; the address chooser, which needs the
// user's database, is handed in.
AlarmDialogs DesktopAlarmDialogs(const WindowContext& context, std::function<QString()> chooseAddresses);

}  // namespace brindale::app
