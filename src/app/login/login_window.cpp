/*
 * Builds and drives the login window: a left column with a clickable picture, the user list, Add
 * and Delete buttons and the version, and a right pane with the clock, the last login, the info
 * text, the password box and Enter. Every choice and rule goes through presenter_, and the window
 * only mirrors the presenter's state through ShowSelected after each change. Load must follow
 * construction: it makes the scratch folder, starts the one-second clock, fills the list and, on
 * the first load, may log the auto-login user in without showing anything. Logging in calls the
 * handed-in logIn_ callback, and closing the window removes the scratch folder again.
 */
#include "app/login/login_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/base/escape_key.h"
#include "app/base/text_rows_view.h"
#include "app/login/invalid_password_window.h"
#include "app/login/new_user_window.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/settings/product_site.h"
#include "core/settings/program_settings.h"
#include "core/util/date_text.h"
#include "core/util/file_helpers.h"
#include "platform/shell.h"

namespace brindale::app {
namespace {

// The list and its buttons fill the narrow window; the pane starts where
// it ends.
constexpr int kBodyHeight = 300;
// Both the pixmap and the label are fixed to this size, so a missing picture still keeps the
// layout's space.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 72;
constexpr int kMargin = 8;
// The clock label is refreshed once a second while the timer runs.
constexpr int kNowIntervalMs = 1000;

// Renders the SVG into a transparent 320x72 pixmap. A missing file or an invalid SVG leaves the
// pixmap fully transparent rather than failing.
QPixmap LoginPicture(const QString& path) {
  QPixmap pixmap(kPictureWidth, kPictureHeight);
  pixmap.fill(Qt::transparent);
  if (!QFileInfo::exists(path)) return pixmap;
  QSvgRenderer svg(path);
  if (svg.isValid()) {
    QPainter painter(&pixmap);
    svg.render(&painter);
  }
  return pixmap;
}

// A click on the picture, seen from its window.
class ClickFilter final : public QObject {
 public:
  ClickFilter(QObject* parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}
  // Any mouse button's release counts as a click. Passing the event on to the base filter lets the
  // label still handle it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) onClick_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace

// presenter_ is built from accounts before BuildBody runs, so the list can take its row model.
LoginWindow::LoginWindow(const WindowContext& context, UserAccounts& accounts, const ProgramSettings& settings,
                         LogIn logIn)
    : SkinnedWindow(context), accounts_(accounts), settings_(settings), logIn_(std::move(logIn)), presenter_(accounts) {
  SetCaption(login::LoginCaption());
  KeepSize();
  // The program's first window: Escape does not end the program.
  KeepOpenOnEscape(*this);
  BuildBody();
  // The scratch folder is made in Load, not here, so it only exists once the window has been
  // loaded.
  connect(this, &SkinnedWindow::Closed, this, &LoginWindow::RemoveScratchFolder);
}

void LoginWindow::BuildBody() {
  // The left column is the narrow window width without the side borders. For example, borders of 4
  // and 4 make the column 8 pixels narrower than kWidthWithoutUsers.
  const int bordersWide = Frame()->LeftBorderSize() + Frame()->RightBorderSize();
  const int leftWidth = login::kWidthWithoutUsers - bordersWide;

  auto* left = new QWidget(Body());
  left->setGeometry(0, 0, leftWidth, kBodyHeight);
  auto* leftColumn = new QVBoxLayout(left);
  leftColumn->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  picture_ = new QLabel(left);
  picture_->setObjectName(QStringLiteral("picLogo"));
  picture_->setPixmap(LoginPicture(context().paths.LoginPicture()));
  picture_->setFixedSize(kPictureWidth, kPictureHeight);
  picture_->setCursor(Qt::PointingHandCursor);
  picture_->setToolTip(QStringLiteral("Click to Visit Us Online!"));
  // The filter is parented to the picture, so it is destroyed with it.
  picture_->installEventFilter(new ClickFilter(picture_, [this] { OpenWebSite(); }));
  leftColumn->addWidget(picture_);
  users_ = new QListView(left);
  users_->setAccessibleName(QStringLiteral("Users"));
  users_->setObjectName(QStringLiteral("lstUsers"));
  users_->setFont(TextFont());
  // The list shows the presenter's own row model; the presenter is a member and outlives the list.
  users_->setModel(&presenter_.userRows());
  leftColumn->addWidget(users_, 1);
  auto* buttons = new QHBoxLayout;
  auto* add = MakeButton(QStringLiteral("Add User"), QStringLiteral("fcmdAdd"), this, &LoginWindow::AddClicked,
                         ButtonLook::BuiltIn);
  auto* remove = MakeButton(QStringLiteral("Delete User"), QStringLiteral("fcmdDelete"), this,
                            &LoginWindow::DeleteClicked, ButtonLook::BuiltIn);
  buttons->addWidget(add);
  buttons->addWidget(remove);
  leftColumn->addLayout(buttons);
  version_ = new QLabel(login::VersionText(), left);
  version_->setObjectName(QStringLiteral("lblVersion"));
  StyleText(*version_);
  leftColumn->addWidget(version_);

  pane_ = new QWidget(Body());
  // The pane takes exactly the extra width of the wide window and sits right after the left
  // column; ApplyWidth hides it when the window is narrow.
  pane_->setGeometry(leftWidth, 0, login::kWidthWithUsers - login::kWidthWithoutUsers, kBodyHeight);
  auto* paneColumn = new QVBoxLayout(pane_);
  paneColumn->setContentsMargins(0, kMargin, kMargin, kMargin);
  now_ = new QLabel(pane_);
  now_->setObjectName(QStringLiteral("lblNow"));
  last_ = new QLabel(pane_);
  last_->setObjectName(QStringLiteral("lblLast"));
  info_ = new QLabel(pane_);
  info_->setObjectName(QStringLiteral("lblInfo"));
  info_->setWordWrap(true);
  info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QLabel* label : {now_, last_, info_}) StyleText(*label);
  password_ = new QLineEdit(pane_);
  password_->setObjectName(QStringLiteral("txtPassword"));
  password_->setEchoMode(QLineEdit::Password);
  password_->setAccessibleName(QStringLiteral("Password"));
  auto* enter = MakeButton(QStringLiteral("Enter Brindale\u2122"), QStringLiteral("fcmdEnter"), this,
                           &LoginWindow::EnterClicked, ButtonLook::BuiltIn);
  // Parenting Enter to the pane makes it hide along with the pane.
  enter->setParent(pane_);
  paneColumn->addWidget(now_);
  paneColumn->addSpacing(kMargin);
  paneColumn->addWidget(last_);
  paneColumn->addSpacing(kMargin);
  paneColumn->addWidget(info_, 1);
  paneColumn->addWidget(password_);
  paneColumn->addSpacing(kMargin);
  paneColumn->addWidget(enter);
  moviebutton::ClickOnEnter(password_, enter);
  // A user without a password logs in by Enter in the list itself.
  moviebutton::ClickOnEnter(users_, enter);

  // These are kept so SetButtonsVisible can hide all three while a session starts.
  add_ = add;
  delete_ = remove;
  enter_ = enter;
  // This signal also fires when ShowPick moves the highlight to the presenter's choice;
  // UserClicked ignores that case.
  connect(users_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { UserClicked(current.row()); });

  nowTimer_ = new QTimer(this);
  nowTimer_->setObjectName(QStringLiteral("tmrNow"));
  nowTimer_->setInterval(kNowIntervalMs);
  connect(nowTimer_, &QTimer::timeout, this, &LoginWindow::ShowNow);

  // The window starts wide. FillUserList later calls ApplyWidth, which narrows it if the presenter
  // asks for that.
  resize(login::kWidthWithUsers, kBodyHeight + Frame()->TopBorderSize() + Frame()->BottomBorderSize());
}

bool LoginWindow::Load(bool firstLoad) {
  // The folder's status is not checked.
  MakeFolder(context().paths.LoginTempFolder());
  ShowNow();
  nowTimer_->start();
  FillUserList();
  if (firstLoad) {
    const QString name = settings_.Text(QLatin1String(settings_keys::kAutoLoginName));
    // Only a name that selects a user counts as chosen; an empty or unknown name leaves chosen
    // false.
    const bool chosen = presenter_.SelectAutoLoginUser(name).has_value();
    // Chosen or not, the presenter may now hold that user: the list shows it.
    ShowSelected();
    // If the session cannot start, the user has been told why, and the window is shown with that
    // user selected.
    if (chosen && StartSession()) {
      CloseSoon();
      // False tells the caller the window was never shown.
      return false;
    }
  }
  CentreOnScreen();
  show();
  FocusInput();
  return true;
}

// The presenter refills its rows first, then the list follows its selection, then the width
// follows whether the pane is needed.
void LoginWindow::FillUserList() {
  presenter_.FillUserList();
  ShowSelected();
  ApplyWidth(presenter_.WindowWidth());
}

void LoginWindow::ShowSelected() {
  // The highlighted row is always the user Enter and Delete act on.
  ShowPick(*users_, presenter_.userRows());
  // With no selection, the pane's labels keep whatever they last showed.
  if (!presenter_.HasSelection()) return;
  last_->setText(presenter_.LastLoginText());
  info_->setText(presenter_.InfoText());
  // The password box is hidden for users who log in without one.
  password_->setVisible(presenter_.RequiresPassword());
  FocusInput();
}

// Whoever picks a user that needs a password types it next; otherwise Enter
// in the list logs in.
void LoginWindow::FocusInput() {
  if (presenter_.HasSelection() && presenter_.RequiresPassword())
    password_->setFocus();
  else
    users_->setFocus();
}

void LoginWindow::UserClicked(int row) {
  // The list following the presenter's choice is no new choice.
  if (row == presenter_.SelectedRow() || !presenter_.SelectRow(row)) return;
  ShowSelected();
}

// The presenter decides from the typed text whether the login is refused, goes to the
// forgotten-password window, or succeeds.
void LoginWindow::EnterClicked() {
  if (!presenter_.HasSelection()) return;
  const login::EnterOutcome outcome = presenter_.Enter(password_->text());
  switch (outcome.kind) {
    case login::EnterOutcome::Kind::Refused:
      Tell(*this, outcome.message);
      password_->setFocus();
      return;
    case login::EnterOutcome::Kind::ForgotPassword: {
      InvalidPasswordWindow forgotten(context(), accounts_, outcome.forgotten);
      forgotten.ShowModal();
      // The password may have been set anew.
      presenter_.Select(presenter_.selected());
      password_->setFocus();
      return;
    }
    case login::EnterOutcome::Kind::LogIn:
      if (StartSession()) CloseSoon();
      return;
  }
}

// The buttons stay hidden while logIn_ runs, so they cannot be pressed again mid-start. They come
// back only on failure.
bool LoginWindow::StartSession() {
  SetButtonsVisible(false);
  const QString name = presenter_.selected();
  const Status started = logIn_(name, presenter_.account());
  if (started) return true;
  Tell(*this, login::LoginFailedMessage(name, started.error()));
  SetButtonsVisible(true);
  return false;
}

// The list is refilled whether or not a user was added.
void LoginWindow::AddClicked() {
  NewUserWindow window(context(), accounts_);
  window.ShowModal();
  FillUserList();
}

void LoginWindow::DeleteClicked() {
  if (!presenter_.HasSelection()) return;
  // The box is shown even for users who log in without a password, because the delete check reads
  // what was typed there.
  password_->show();
  const QString typed = password_->text();
  // The refusal is checked first, then the user is asked to confirm, then the delete runs. A
  // refusal or a "no" deletes nothing.
  if (const auto refusal = presenter_.DeleteRefusal(typed)) {
    Tell(*this, *refusal);
    password_->setFocus();
    return;
  }
  if (!AskYes(*this, login::LoginPresenter::DeleteQuestion())) return;
  if (const auto failed = presenter_.DeleteSelected(typed)) {
    Tell(*this, *failed);
    return;
  }
  FillUserList();
  // The password is cleared only after a successful delete.
  password_->clear();
}

void LoginWindow::SetButtonsVisible(bool visible) {
  for (QWidget* button : {add_, delete_, enter_}) button->setVisible(visible);
}

void LoginWindow::ApplyWidth(int width) {
  // The pane shows only at the wide width.
  pane_->setVisible(width == login::kWidthWithUsers);
  // An unchanged width neither resizes nor moves the window.
  if (this->width() == width) return;
  resize(width, height());
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // The window is re-centred across the screen but keeps its height position. For example, a
    // screen area at x 0 and 1920 wide, with a width of 600, puts the window at x 660.
    move(area.x() + (area.width() - width) / 2, y());
  }
}

void LoginWindow::ShowNow() { now_->setText(GeneralDateTimeText(ProgramClock().Now())); }

void LoginWindow::OpenWebSite() {
  // Without a shell service, clicking the picture does nothing.
  if (context().services.shell) context().services.shell->Open(ProductSitePage(settings_));
}

void LoginWindow::RemoveScratchFolder() {
  // Account files are read in memory, so the folder never holds anything
  // to protect; one left behind is used again next time.
  [[maybe_unused]] const Status removed = DeleteFolderTree(context().paths.LoginTempFolder());
}

}  // namespace brindale::app
