/*
 * Shows and edits the user's options. The constructor builds the check boxes, the cache choice,
 * the buttons and two columns, then fills them from options::OpenOptions through Show. While Show
 * loads values, filling_ is set so the toggle handlers skip their confirmations. Turning automatic
 * login on, or the alarm clock off, asks first and reverts the box when declined. Save gathers
 * Form, hands it to options::SaveOptions, reports any problems and closes. Clearing the cache, or
 * saving with the cache disabled, emits CacheCleared so the month is drawn anew.
 */
#include "app/options/options_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/base/pending_control.h"
#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/util/clock.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kWindowWidth = 560;

}  // namespace

OptionsWindow::OptionsWindow(const WindowContext& context, options::OptionsSetup setup, QWidget* parent)
    : SkinnedWindow(context, parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("frmOptions"));
  SetCaption(SuiteCaption(QStringLiteral("User Options")));
  KeepSize();
  // BuildBody must run first because Show fills the widgets it creates; sizing comes after both.
  BuildBody();
  Show(options::OpenOptions(setup_));
  SizeToBody(kWindowWidth);
}

void OptionsWindow::BuildBody() {
  auto heading = [this](const QString& text) {
    auto* label = new QLabel(text, Body());
    StyleHeading(*label);
    return label;
  };
  show_ = MakeCheckBox(*this, QStringLiteral("Show Today In History"), QStringLiteral("chkShow"));
  autoSync_ = MakeCheckBox(*this, QStringLiteral("Synchronize to World Time"), QStringLiteral("chkAutoSync"));
  wallpaper_ =
      MakeCheckBox(*this, QStringLiteral("Save Brindale as    Desktop Wallpaper"), QStringLiteral("chkWallPaper"));
  startup_ = MakeCheckBox(*this, QStringLiteral("Run Brindale™ at Startup"), QStringLiteral("chkStartup"));
  autoUpdate_ = MakeCheckBox(*this, QStringLiteral("Auto-Check for Updates"), QStringLiteral("chkAutoUpdate"));
  logMeIn_ = MakeCheckBox(*this, QStringLiteral("Log Me In Automatically"), QStringLiteral("chkLogMeIn"));
  tocsin_ = MakeCheckBox(*this, QStringLiteral("Enable Alarm Clock"), QStringLiteral("chkTocsin"));
  windbreak_ = MakeCheckBox(*this, QStringLiteral("Enable Windbreaker™"), QStringLiteral("chkWindbreak"));
  autoBackup_ =
      MakeCheckBox(*this, QStringLiteral("Keep a Copy of My Data Each Day"), QStringLiteral("chkAutoBackup"));
  auto* backupsText = MakeLabel(*this, options::BackupsText(setup_), QStringLiteral("lblBackups"));
  backupsText->setWordWrap(true);
  backupsText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  cache_ = new QComboBox(Body());
  cache_->setObjectName(QStringLiteral("cmbCache"));
  cache_->addItems(options::CacheChoices());
  // These are connected before Show runs. Its setChecked calls emit toggled, which is why the
  // handlers check filling_.
  connect(logMeIn_, &QCheckBox::toggled, this, &OptionsWindow::LogMeInToggled);
  connect(tocsin_, &QCheckBox::toggled, this, &OptionsWindow::AlarmClockToggled);
  // activated fires only on a choice made by the user, not on Show's setCurrentText, so loading a
  // disabled setting gives no warning.
  connect(cache_, &QComboBox::activated, this, &OptionsWindow::CacheChosen);

  auto* skinButton = MarkIfPending(MakeButton(QStringLiteral("Skin/Theme Manager"), QStringLiteral("cmdSkin"), this,
                                              [this] { emit Requested({monthview::Request::SkinEditor}); }),
                                   monthview::Request::SkinEditor);
  auto* mailButton = MakeButton(QStringLiteral("Mail/SMTP Setup"), QStringLiteral("cmdPersonalSetup"), this,
                                [this] { emit MailSetupRequested(); });
  auto* syncButton = MakeButton(QStringLiteral("Calendar Server Sync"), QStringLiteral("cmdSync"), this,
                                [this] { emit SyncSetupRequested(); });
  auto* restoreButton = MakeButton(QStringLiteral("Restore From Backup…"), QStringLiteral("cmdRestore"), this,
                                   [this] { emit RestoreRequested(); });
  auto* clearButton = MakeButton(QStringLiteral("Clear My Graphics Cache!"), QStringLiteral("cmdClearCache"), this,
                                 &OptionsWindow::ClearCacheClicked);

  auto* left = new QVBoxLayout;
  left->addWidget(heading(QStringLiteral("On Login:")));
  left->addWidget(show_);
  left->addWidget(autoSync_);
  left->addWidget(heading(QStringLiteral("On Logout:")));
  left->addWidget(wallpaper_);
  left->addWidget(heading(QStringLiteral("Personal Options:")));
  for (QWidget* personal : {skinButton, mailButton, syncButton, clearButton}) left->addWidget(personal);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(heading(QStringLiteral("Global Options:")));
  for (QCheckBox* box : {startup_, autoUpdate_, logMeIn_, tocsin_, windbreak_}) right->addWidget(box);
  right->addWidget(heading(QStringLiteral("Graphics Cache Settings")));
  right->addWidget(cache_);
  right->addWidget(heading(QStringLiteral("Backups:")));
  right->addWidget(autoBackup_);
  right->addWidget(backupsText);
  right->addWidget(restoreButton);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addSpacing(kMargin);
  columns->addLayout(right, 1);

  const ButtonRow buttons = MakeButtonRow(*this, QStringLiteral("Save Options & Close"), QStringLiteral("cmdSave"),
                                          this, &OptionsWindow::SaveClicked);
  // The cancel button is found by its object name in the body, so it must already exist once the
  // button row is made, before it is relabelled.
  auto* cancel = Body()->findChild<moviebutton::MovieButton*>(QStringLiteral("cmdCancel"));
  SetUpButton(*cancel, QStringLiteral("Cancel Changes"));

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(columns);
  column->addLayout(buttons.row);
}

void OptionsWindow::Show(const options::OptionsForm& form) {
  // While this is true, the toggle handlers return at once, so loading saved values asks nothing.
  filling_ = true;
  show_->setChecked(form.showDayInHistory);
  autoSync_->setChecked(form.autoTimeSync);
  wallpaper_->setChecked(form.saveWallpaper);
  startup_->setChecked(form.startup);
  autoUpdate_->setChecked(form.autoUpdate);
  logMeIn_->setChecked(form.logMeIn);
  tocsin_->setChecked(form.tocsin);
  windbreak_->setChecked(form.windbreak);
  // A stored text that is no entry of the list is shown as it is.
  if (cache_->findText(form.cacheControl) < 0) cache_->addItem(form.cacheControl);
  cache_->setCurrentText(form.cacheControl);
  autoBackup_->setChecked(form.autoBackup);
  filling_ = false;
}

options::OptionsForm OptionsWindow::Form() const {
  // The values follow OptionsForm's field order, the same order Show reads them in, with the cache
  // text between windbreak and autoBackup.
  return {show_->isChecked(),    autoSync_->isChecked(),   wallpaper_->isChecked(),
          startup_->isChecked(), autoUpdate_->isChecked(), logMeIn_->isChecked(),
          tocsin_->isChecked(),  windbreak_->isChecked(),  cache_->currentText(),
          autoBackup_->isChecked()};
}

bool OptionsWindow::Confirmed(const UserMessage& question) { return AskYes(*this, question); }

void OptionsWindow::LogMeInToggled(bool on) {
  // Only switching on asks. If the user declines, the box is unchecked again; switching off never
  // asks.
  if (filling_ || !on || Confirmed(options::AutoLoginWarning())) return;
  // The blocker stops the revert from emitting toggled and calling this handler again.
  const QSignalBlocker quiet(logMeIn_);
  logMeIn_->setChecked(false);
}

void OptionsWindow::AlarmClockToggled(bool on) {
  // The mirror of LogMeInToggled: only switching the alarm clock off asks, and a declined answer
  // checks it again.
  if (filling_ || on || Confirmed(options::DisableAlarmClockWarning())) return;
  const QSignalBlocker quiet(tocsin_);
  tocsin_->setChecked(true);
}

void OptionsWindow::CacheChosen(int index) {
  // Reads the text of the item the user activated, which may differ from the list's original
  // entries when Show appended one.
  if (options::IsCacheDisabled(cache_->itemText(index))) Tell(*this, options::CacheDisabledWarning());
}

void OptionsWindow::ClearCacheClicked() {
  // Nothing is cleared unless the user confirms.
  if (!Confirmed(options::ClearCacheQuestion())) return;
  options::ClearGraphicsCache(setup_, ProgramClock().Now());
  // Emitted before the message so the month is marked for redrawing even while the message is
  // shown.
  emit CacheCleared();
  Tell(*this, options::CacheClearedMessage());
}

void OptionsWindow::SaveClicked() {
  const QStringList problems = options::SaveOptions(setup_, Form(), ProgramClock().Now());
  // A disabled cache also counts as cleared, and this is emitted whether or not saving reported
  // problems.
  if (options::IsCacheDisabled(cache_->currentText())) emit CacheCleared();
  if (!problems.isEmpty()) Tell(*this, options::NotSavedMessage(problems));
  // The window closes even when some options were not saved, after the message listing the
  // problems.
  CloseSoon();
}

}  // namespace brindale::app
