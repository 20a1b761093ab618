/*
 * Builds and runs one alarm window. The constructor sets the window's look and fields, then makes
 * an AlarmSounder over the window's own Sound, with QApplication::beep given as its fallback, and
 * starts a minute timer. Each tick goes to the sounder, and the timer stops once the sounder no
 * longer nags. The button's caption holds the state: Acknowledge silences the alarm and turns the
 * button into Close, and a second click closes the window. A snooze choice writes the snoozed
 * alarm once and closes the window. Closing or destroying the window silences it.
 */
#include "app/tocsin/alarm_window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/base/user_messages.h"
#include "app/tocsin/tocsin_look.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/alarms/sound_library.h"
#include "core/tocsin/alarm_texts.h"
#include "core/tocsin/snooze.h"
#include "core/util/clock.h"
#include "platform/sound.h"

namespace brindale::app {
namespace {
constexpr int kWindowWidth = 460;
const QString kAcknowledge = QStringLiteral("Acknowledge");
const QString kClose = QStringLiteral("Close");
}  // namespace

AlarmWindow::AlarmWindow(const WindowContext& context, const QString& user, const alarms::AlarmRow& alarm,
                         std::unique_ptr<platform::Sound> sound, QWidget* parent)
    : SkinnedWindow(context, parent),
      user_(user),
      alarm_(alarm),
      soundPath_(alarms::AlarmSoundPath(context.paths, alarm.alarmSound)),
      sound_(std::move(sound)) {
  // The window deletes itself on close, which nulls the QPointer the alarm clock keeps for it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  SetBackColor(kTocsinBackColor);
  SetCaption(QStringLiteral("Brindale™ Alarm -- ") + alarm_.subject);
  Frame()->SetOwnerCaption(QStringLiteral("Brindale Alarm"));
  KeepSize();
  AnnounceAsAlert();
  BuildControls();
  SizeToBody(kWindowWidth);

  // The sounder holds a reference to *sound_. sound_ is declared before sounder_, so the sounder
  // is destroyed first.
  sounder_ = std::make_unique<tocsin::AlarmSounder>(*sound_, soundPath_, [] { QApplication::beep(); });
  // The timer's period comes from the sounder's own minute length.
  minutes_.setInterval(tocsin::AlarmSounder::kMinuteMs);
  connect(&minutes_, &QTimer::timeout, this, &AlarmWindow::MinutePassed);
  sounder_->Start();
  minutes_.start();
}

AlarmWindow::~AlarmWindow() {
  if (sounder_) sounder_->Silence();
}

void AlarmWindow::BuildControls() {
  // Value labels use plain text, so a user's subject or name shows literally and is not read as
  // rich text. The object names identify each field.
  const auto value = [this](const QString& text, const char* name) {
    auto* label = new QLabel(text, Body());
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    StyleText(*label);
    return label;
  };
  const auto caption = [this](const QString& text) {
    auto* label = new QLabel(text, Body());
    StyleText(*label);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
  };
  auto* fields = new QFormLayout;
  fields->addRow(caption(QStringLiteral("Alarm Creator:")), value(user_, "lblCreator"));
  fields->addRow(caption(QStringLiteral("Delivery Time:")),
                 value(tocsin::DeliveryTimeText(alarm_.deliverTime), "lblDTime"));
  fields->addRow(caption(QStringLiteral("Alarm Subject:")), value(alarm_.subject, "lblSubject"));

  auto* details = new QPlainTextEdit(alarm_.details, Body());
  details->setObjectName(QStringLiteral("rtbDetails"));
  details->setReadOnly(true);
  details->setMinimumHeight(110);

  snooze_ = new QComboBox(Body());
  snooze_->setObjectName(QStringLiteral("cmbSnooze"));
  // textActivated fires even when the same choice is picked again, and snoozed_ below handles that
  // case.
  snooze_->addItems(tocsin::SnoozeChoices());
  acknowledge_ = MakeButton(kAcknowledge, QStringLiteral("cmdAcknowledge"), this, &AlarmWindow::ButtonClicked,
                            ButtonLook::BuiltIn);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(caption(QStringLiteral("Snooze for:")));
  bottom->addWidget(snooze_);
  bottom->addStretch();
  bottom->addWidget(acknowledge_);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(10);
  column->addLayout(fields);
  column->addWidget(details, 1);
  column->addLayout(bottom);

  connect(snooze_, &QComboBox::textActivated, this, &AlarmWindow::SnoozeChosen);
}

QString AlarmWindow::SoundText() const { return soundPath_.isEmpty() ? QStringLiteral("No Sound") : soundPath_; }

void AlarmWindow::MinutePassed() {
  sounder_->MinutePassed();
  // Once nagging has ended, further ticks do nothing, so the timer stops.
  if (!sounder_->Nagging()) minutes_.stop();
}

void AlarmWindow::ButtonClicked() {
  // A second click, once the caption reads Close, only closes the window.
  if (acknowledge_->Caption() == kClose) {
    CloseSoon();
    return;
  }
  sounder_->Acknowledge();
  minutes_.stop();
  SetUpButton(*acknowledge_, kClose, ButtonLook::BuiltIn);
}

void AlarmWindow::SnoozeChosen(const QString& choice) {
  const int minutes = tocsin::SnoozeMinutes(choice);
  // A choice worth 0 minutes is ignored. snoozed_ makes sure the alarm is written only once, even
  // if another choice fires before the window has closed.
  if (minutes == 0 || snoozed_) return;
  snoozed_ = true;
  const auto snoozed = tocsin::Snooze(context().paths, user_, alarm_, soundPath_, minutes, ProgramClock());
  // A failed snooze is reported, but the alarm is still silenced and the window still closes.
  if (!snoozed) TellError(*this, snoozed.error(), UserMessage::Icon::Critical, QStringLiteral("Snooze"));
  sounder_->Silence();
  minutes_.stop();
  CloseSoon();
}

void AlarmWindow::changeEvent(QEvent* event) {
  // Raised above whatever the user has been doing each time it is active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) raise();
  SkinnedWindow::changeEvent(event);
}

void AlarmWindow::closeEvent(QCloseEvent* event) {
  // Every close path silences the alarm, including a close after a snooze that has already
  // silenced it.
  sounder_->Silence();
  minutes_.stop();
  SkinnedWindow::closeEvent(event);
}

}  // namespace brindale::app
