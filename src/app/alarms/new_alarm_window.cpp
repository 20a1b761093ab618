#include "app/alarms/new_alarm_window.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/alarms/schedule_when.h"
#include "app/login/dialog_parts.h"
#include "app/session/user_messages.h"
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

}  // namespace

NewAlarmWindow::NewAlarmWindow(const WindowContext& context, storage::Database& db, const QString& user,
                               ProgramSettings& settings, AlarmDialogs dialogs)
    : SkinnedWindow(context), db_(db), user_(user), settings_(settings), dialogs_(std::move(dialogs)) {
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

  const ButtonRow buttons = MakeButtonRow(*this, QStringLiteral("Save"), QStringLiteral("cmdSave"));
  connect(buttons.accept, &moviebutton::MovieButton::clicked, this, &NewAlarmWindow::SaveClicked);
  moviebutton::ClickOnEnter(subject_, buttons.accept);
  moviebutton::ClickOnEnter(count_, buttons.accept);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(outline);
  column->addLayout(buttons.row);
}

QWidget* NewAlarmWindow::BuildWhenPart() {
  auto* part = new QWidget(Body());
  when_ = new ScheduleWhen(*this, QStringLiteral("Alarm Date"), QStringLiteral("alarms"));
  auto* grid = new QGridLayout(part);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Date:")), 0, 0);
  grid->addLayout(when_->DateRow(), 0, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Time:")), 1, 0);
  grid->addLayout(when_->TimeRow(), 1, 1);

  repeat_ = new QComboBox(part);
  repeat_->setObjectName(QStringLiteral("cmbRepeat"));
  repeat_->addItems(alarms::RepeatChoices());
  count_ = new QLineEdit(QStringLiteral("0"), part);
  count_->setObjectName(QStringLiteral("txtRepeat"));
  count_->setFixedWidth(50);
  count_->setEnabled(false);
  // "One Time" writes one row whatever the count says.
  connect(repeat_, &QComboBox::currentIndexChanged, this, [this](int at) { count_->setEnabled(at > 0); });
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
  sounds_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  sounds_->setMinimumContentsLength(24);
  auto button = [this](const QString& caption, const QString& name, void (NewAlarmWindow::*clicked)()) {
    auto* made = MakeButton(caption);
    made->setObjectName(name);
    connect(made, &moviebutton::MovieButton::clicked, this, clicked);
    return made;
  };
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button(QStringLiteral("Preview"), QStringLiteral("cmdPreview"), &NewAlarmWindow::PreviewClicked));
  buttons->addWidget(button(QStringLiteral("Browse"), QStringLiteral("cmdBrowse"), &NewAlarmWindow::BrowseClicked));
  buttons->addWidget(
      button(QStringLiteral("Get More!"), QStringLiteral("cmdGetMore"), &NewAlarmWindow::GetMoreClicked));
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
  sounds_->setCurrentIndex(sounds_->count() > 0 ? 0 : -1);
}

void NewAlarmWindow::SelectSound(const alarms::SoundChoice& choice) {
  int at = sounds_->findData(choice.stored);
  if (at < 0) {
    sounds_->addItem(choice.shown, choice.stored);
    at = sounds_->count() - 1;
  }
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
  const QString path = alarms::AlarmSoundPath(context().paths, sounds_->currentData().toString());
  if (platform::Sound* sound = context().services.sound; sound && !path.isEmpty()) sound->PlayOnce(path);
}

void NewAlarmWindow::BrowseClicked() {
  if (!dialogs_.chooseSound) return;
  const QString file = dialogs_.chooseSound(this);
  const alarms::SoundImportAsking asking{[this](const UserMessage& m) { return AskYes(*this, m); },
                                         [this](const UserMessage& m) { Tell(*this, m); }};
  if (const auto chosen = alarms::TakeBrowsedSound(context().paths, user_, file, asking)) SelectSound(*chosen);
}

void NewAlarmWindow::GetMoreClicked() {
  if (platform::Shell* shell = context().services.shell) shell->Open(ProductSitePage(settings_, kDownloadsPage));
}

void NewAlarmWindow::SaveClicked() {
  // A second click before the window has gone would save the alarm again.
  if (ClosingSoon()) return;
  const alarms::AlarmSaved saved = alarms::SaveNewAlarm(db_, Alarm(), user_);
  if (saved.subject) subject_->setText(*saved.subject);
  if (saved.details && details_->toPlainText() != *saved.details) details_->setPlainText(*saved.details);
  if (saved.refusal) {
    Tell(*this, *saved.refusal);
    if (saved.focusCount) {
      count_->setFocus();
      count_->selectAll();
    }
    return;
  }
  emit AlarmsChanged();
  const platform::Services& services = context().services;
  if (services.autostart && services.shell)
    alarms::EnsureTocsinRuns(context().paths, *services.autostart, *services.shell, settings_);
  CloseSoon();
}

}  // namespace brindale::app
