#include "app/calendarview/day_picture_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "app/base/dialogs.h"
#include "controls/moviebutton/movie_button.h"
#include "core/settings/product_site.h"
#include "platform/shell.h"

namespace brindale::app {
namespace {

using calendarview::BackgroundPicture;

constexpr int kWindowWidth = 430;
constexpr int kMargin = 10;
const QString kDownloadsPage = QStringLiteral("/downloads/downloads.php");

}  // namespace

QString DayPictureWindow::PictureFilter() {
  return QStringLiteral("Image Files (*.jpg *.bmp *.gif *.png *.tiff *.wmf *.ico *.jpeg *.emf)");
}

DayPictureWindow::DayPictureWindow(const WindowContext& context, const ProgramSettings& settings,
                                   const BackgroundPicture& current, QWidget* parent)
    : SkinnedWindow(context, parent), settings_(settings) {
  setObjectName(QStringLiteral("frmDayPic"));
  SetCaption(SuiteCaption(QStringLiteral("Select Picture")));
  KeepSize();
  auto* heading = new QLabel(QStringLiteral("Day View Background Pic:"), Body());
  StyleHeading(*heading);
  heading->setContentsMargins(6, 3, 6, 3);
  file_ = new QLabel(Body());
  file_->setObjectName(QStringLiteral("lblPicFile"));
  StyleText(*file_);
  auto* choose = MakeButton(QStringLiteral("Choose"), QStringLiteral("cmdChoose"), this, &DayPictureWindow::ChooseFile);
  auto* none =
      MakeButton(QStringLiteral("None!"), QStringLiteral("cmdNone"), this, [this] { Show(BackgroundPicture{}); });
  visibility_ = new QSlider(Qt::Horizontal, Body());
  visibility_->setObjectName(QStringLiteral("ctVisibility"));
  visibility_->setRange(0, 255);
  visibilityText_ = new QLabel(Body());
  visibilityText_->setObjectName(QStringLiteral("lblVis"));
  StyleText(*visibilityText_);
  connect(visibility_, &QSlider::valueChanged, this,
          [this](int value) { visibilityText_->setText(calendarview::VisibilityText(value)); });
  auto* getMore = MakeButton(QStringLiteral("Get More!"), QStringLiteral("cmdGetMore"), this, [this] {
    if (platform::Shell* shell = this->context().services.shell)
      shell->Open(ProductSitePage(settings_, kDownloadsPage));
  });
  auto* save = MakeButton(QStringLiteral("Save"), QStringLiteral("cmdOK"), this, &DayPictureWindow::Save);
  auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &SkinnedWindow::CloseSoon);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(heading);
  column->addWidget(file_);
  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(choose);
  fileButtons->addWidget(none);
  fileButtons->addStretch(1);
  column->addLayout(fileButtons);
  column->addWidget(visibility_);
  column->addWidget(visibilityText_);
  column->addSpacing(kMargin);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(getMore);
  bottom->addStretch(1);
  bottom->addWidget(save);
  bottom->addWidget(cancel);
  column->addLayout(bottom);
  Show(current);
  SizeToBody(kWindowWidth);
}

void DayPictureWindow::Show(const BackgroundPicture& picture) {
  ShowFile(picture.pic);
  visibility_->setValue(picture.trans);
  // Set also when the slider keeps its value, so the label is never empty.
  visibilityText_->setText(calendarview::VisibilityText(visibility_->value()));
}

void DayPictureWindow::ChooseFile() {
  const QString chosen = context().dialogs.OpenFile(
      {QStringLiteral("Select Picture"), context().paths.BackgroundsFolder(), PictureFilter()}, this);
  if (!chosen.isEmpty()) ShowFile(chosen);
}

// A long path is shortened in its middle so the window keeps its width;
// the whole path is the label's tooltip.
void DayPictureWindow::ShowFile(const QString& pic) {
  pic_ = pic;
  file_->setText(file_->fontMetrics().elidedText(pic, Qt::ElideMiddle, kWindowWidth - 4 * kMargin));
  file_->setToolTip(pic);
}

void DayPictureWindow::Save() {
  choice_ = BackgroundPicture{pic_, visibility_->value()};
  CloseSoon();
}

}  // namespace brindale::app
