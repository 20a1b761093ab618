/*
 * Builds the About window: the logo drawn from an SVG file at its own shape, a bold version line,
 * a description and Close. The logo is a PictureButton sized exactly to the drawn image. Clicking
 * it opens the product site page through the shell service, when one is present.
 */
#include "app/help/about_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/monthview/picture_button.h"
#include "controls/moviebutton/movie_button.h"
#include "core/settings/product_site.h"
#include "platform/shell.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 12;
constexpr int kWindowWidth = 460;
// The most room the logo takes; it keeps its own shape inside.
const QSize kLogoBox{320, 150};

const QString kAboutText = QStringLiteral(
    "A calendar and organiser for one computer that several people share: a month view that follows your skin, "
    "week and day views, alarms and e-mail reminders, a journal, an address book and Vaultrix™, with the alarm clock "
    "Tocsin and the popup stopper Windbreaker™ beside it.\n\nMade with Qt and SQLite.");

// The logo at its own shape, as large as the box allows.
QImage DrawnPicture(const QString& path) {
  QSvgRenderer svg(path);
  // Example: a default size of 400 by 100 scales into the 320 by 150 box as 320 by 80. An
  // unreadable file gets the full box.
  const QSize size = svg.isValid() ? svg.defaultSize().scaled(kLogoBox, Qt::KeepAspectRatio) : kLogoBox;
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  // Filled transparent first, so an invalid file gives an empty picture and the SVG's own
  // transparency shows through.
  picture.fill(Qt::transparent);
  if (svg.isValid()) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), size));
  }
  return picture;
}

}  // namespace

AboutWindow::AboutWindow(const WindowContext& context, const ProgramSettings& settings, QWidget* parent)
    : SkinnedWindow(context, parent), settings_(settings) {
  setObjectName(QStringLiteral("frmAbout"));
  SetCaption(QStringLiteral("About Brindale™ v 2.5"));
  KeepSize();
  picture_ = new PictureButton(Body());
  picture_->setObjectName(QStringLiteral("picLogo"));
  const QImage logo = DrawnPicture(context.paths.LoginPicture());
  // Fixed to the image size, so the button never stretches or crops the logo.
  picture_->setFixedSize(logo.size());
  // The skin's background colour is handed over together with the picture.
  picture_->SetPicture(logo, skin().BackgroundColor);
  picture_->setToolTip(QStringLiteral("Click to Visit Us Online!"));
  picture_->setCursor(Qt::PointingHandCursor);
  connect(picture_, &PictureButton::Clicked, this, [this] {
    // Without a shell service, the click does nothing.
    if (platform::Shell* shell = this->context().services.shell) shell->Open(ProductSitePage(settings_));
  });

  QLabel* version = MakeLabel(*this, QStringLiteral("Brindale™ Version: 2.5"), QStringLiteral("lblVersion"));
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);
  QLabel* about = MakeLabel(*this, kAboutText, QStringLiteral("lblAbout"));
  about->setWordWrap(true);
  auto* close = MakeButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, &SkinnedWindow::CloseSoon);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  // The logo is wide and low: it heads the window above the text.
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  // The alignment centres the fixed-size logo in the column.
  column->addWidget(picture_, 0, Qt::AlignHCenter);
  column->addSpacing(kMargin);
  column->addWidget(version);
  column->addWidget(about);
  column->addLayout(buttons);
  SizeToBody(kWindowWidth);
}

}  // namespace brindale::app
