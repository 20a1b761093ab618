/*
 * Collects a new alarm's time, repeat, subject, text and sound, and saves it for the user.
 * BuildBody assembles the when part (date, time, repeat list and count, taken from a WhenPart),
 * the subject and text boxes, and the sound part; Alarm reads them all into a NewAlarm. Save emits
 * SaveTried and saves through SaveNewAlarm; on success it emits AlarmsChanged and calls
 * EnsureTocsinRuns. Browse imports a chosen sound and selects it, and Preview plays the selected
 * one.
 */
#include "app/alarms/new_alarm_window.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/base/dialog_parts.h"
#include "app/base/dialogs.h"
#include "app/base/save_outcome_view.h"
#include "app/base/when_part.h"
#include "core/alarms/shown_time.h"
#include "core/util/clock.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/alarms/sound_import.h"
#include "core/alarms/sound_library.h"
#include "core/alarms/tocsin_start.h"
#include "core/settings/product_site.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kDetailsHeight = 110;
constexpr int kWindowWidth = 520;
const QString kDownloadsPage = QStringLiteral("/downloads/downloads.php");
const QString kChooseSoundTitle = QStringLiteral("Choose a sound for this alarm...");
const QString kSoundFilter = QStringLiteral("Sound Files (.wav) (*.wav)");

}  // namespace

NewAlarmWindow::NewAlarmWindow(const WindowContext& context, storage::Database& db, const QString& user,
                               ProgramSettings& settings)
    : SkinnedWindow(context), db_(db), user_(user), settings_(settings) {
  SetCaption(SuiteCaption(kNewAlarmTitle));
  KeepSize();
  BuildBody();
  FillSounds();
  SizeToBody(kWindowWidth);
}

void NewAlarmWindow::BuildBody() {
  QFrame* outline = MakeOutline(*this);
  auto* grid = new QGridLayout(outline);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->addWidget(BuildWhenPart(), 0, 0, 1, 2);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Subject:")), 1, 0);
  subject_ = new QLineEdit(outline);
  subject_->setObjectName(QStringLiteral("txtSubject"));
  grid->addWidget(subject_, 1, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Alarm Text:")), 2, 0, 1, 2);
  details_ = new QPlainTextEdit(outline);
  details_->setObjectName(QStringLiteral("rtbDetails"));
  details_->setFixedHeight(kDetailsHeight);
  grid->addWidget(details_, 3, 0, 1, 2);
  grid->addWidget(BuildSoundPart(), 4, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("Save"), QStringLiteral("cmdSave"), this, &NewAlarmWindow::SaveClicked);
  // Pressing Enter in the subject box or the count box clicks Save.
  moviebutton::ClickOnEnter(subject_, buttons.accept);
  moviebutton::ClickOnEnter(count_, buttons.accept);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(outline);
  column->addLayout(buttons.row);
}

QWidget* NewAlarmWindow::BuildWhenPart() {
  auto* part = new QWidget(Body());
  // A picked day is checked by RefusePickedDay against the program clock, with the word alarms
  // passed along.
  when_ = new WhenPart(*this, {QStringLiteral("Alarm Date"), alarms::ShownDate, [](QDate day) {
                                 return alarms::RefusePickedDay(day, QStringLiteral("alarms"), ProgramClock());
                               }});
  auto* grid = new QGridLayout(part);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Date:")), 0, 0);
  grid->addLayout(when_->DateRow(), 0, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Time:")), 1, 0);
  grid->addLayout(when_->TimeRow(), 1, 1);

  // The repeat list and count box come from the WhenPart and are kept so that Alarm and
  // Enter-to-save can reach them.
  repeat_ = when_->RepeatList();
  count_ = when_->CountBox();
  auto* repeatRow = new QHBoxLayout;
  repeatRow->addWidget(repeat_);
  repeatRow->addWidget(count_);
  repeatRow->addWidget(MakeLabel(*this, QStringLiteral("times")));
  repeatRow->addStretch(1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Repeat")), 2, 0);
  grid->addLayout(repeatRow, 2, 1);
  grid->setColumnStretch(1, 1);
  return part;
}

QWidget* NewAlarmWindow::BuildSoundPart() {
  auto* part = new QWidget(Body());
  auto* grid = new QGridLayout(part);
  grid->setContentsMargins(0, 0, 0, 0);
  sounds_ = new QComboBox(part);
  sounds_->setObjectName(QStringLiteral("cmbSounds"));
  // The combo is sized to about 24 characters rather than to its longest name.
  sounds_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  sounds_->setMinimumContentsLength(24);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      MakeButton(QStringLiteral("Preview"), QStringLiteral("cmdPreview"), this, &NewAlarmWindow::PreviewClicked));
  buttons->addWidget(
      MakeButton(QStringLiteral("Browse"), QStringLiteral("cmdBrowse"), this, &NewAlarmWindow::BrowseClicked));
  buttons->addWidget(
      MakeButton(QStringLiteral("Get More!"), QStringLiteral("cmdGetMore"), this, &NewAlarmWindow::GetMoreClicked));
  buttons->addStretch(1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Alarm Sound:")), 0, 0);
  grid->addWidget(sounds_, 0, 1);
  grid->addLayout(buttons, 1, 1);
  grid->setColumnStretch(1, 1);
  return part;
}

void NewAlarmWindow::FillSounds() {
  for (const alarms::SoundChoice& choice : alarms::AlarmSoundChoices(context().paths, user_))
    sounds_->addItem(choice.shown, choice.stored);
  // With no sounds the combo has no selection, so the stored sound reads as empty.
  sounds_->setCurrentIndex(sounds_->count() > 0 ? 0 : -1);
}

void NewAlarmWindow::SelectSound(const alarms::SoundChoice& choice) {
  // Each name is listed once: an imported sound takes the place of the one
  // listed under its name.
  int at = sounds_->findText(choice.shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (at < 0) {
    sounds_->addItem(choice.shown, choice.stored);
    at = sounds_->count() - 1;
  }
  sounds_->setItemData(at, choice.stored);
  sounds_->setCurrentIndex(at);
}

alarms::NewAlarm NewAlarmWindow::Alarm() const {
  alarms::NewAlarm alarm;
  alarm.time = when_->Time();
  alarm.repeat = repeat_->currentText();
  alarm.count = count_->text();
  alarm.subject = subject_->text();
  alarm.details = details_->toPlainText();
  alarm.sound = sounds_->currentData().toString();
  return alarm;
}

void NewAlarmWindow::PreviewClicked() {
  // The stored value is turned into a path, and playing needs both a sound service and a non-empty
  // path.
  const QString path = alarms::AlarmSoundPath(context().paths, sounds_->currentData().toString());
  if (platform::Sound* sound = context().services.sound; sound && !path.isEmpty()) sound->PlayOnce(path);
}

void NewAlarmWindow::BrowseClicked() {
  // An empty name from a cancelled dialog is passed on as well; TakeBrowsedSound decides what to
  // do, asking and telling through the two callbacks, and a sound is selected only when it returns
  // a choice.
  const QString file = context().dialogs.OpenFile({kChooseSoundTitle, QDir::homePath(), kSoundFilter}, this);
  const alarms::SoundImportAsking asking{[this](const UserMessage& m) { return AskYes(*this, m); },
                                         [this](const UserMessage& m) { Tell(*this, m); }};
  if (const auto chosen = alarms::TakeBrowsedSound(context().paths, user_, file, asking)) SelectSound(*chosen);
}

void NewAlarmWindow::GetMoreClicked() {
  // Without a shell service the button does nothing.
  if (platform::Shell* shell = context().services.shell) shell->Open(ProductSitePage(settings_, kDownloadsPage));
}

void NewAlarmWindow::SaveClicked() {
  // SaveTried goes out before the save, whether or not the save succeeds.
  emit SaveTried();
  // Pairs each form field with its box so that ApplySaveOutcome can relate its outcome to these
  // boxes.
  const FormBoxes boxes{{FormField::Subject, subject_}, {FormField::Details, details_}, {FormField::Count, count_}};
  if (!ApplySaveOutcome(*this, alarms::SaveNewAlarm(db_, Alarm(), user_), boxes)) return;
  // Listeners are told only after a successful save.
  emit AlarmsChanged();
  const platform::Services& services = context().services;
  // Starting needs both the autostart and shell services; without either of them the alarm is
  // still saved.
  if (services.autostart && services.shell)
    alarms::EnsureTocsinRuns(context().paths, *services.autostart, *services.shell, settings_);
}

}  // namespace brindale::app
